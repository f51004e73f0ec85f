/*
 * Tests the labelled edit inside a real, active window: where its label sits, what screen readers
 * are told, and when Entered and EditingDone fire. Before each test, init builds a fresh window
 * holding the edit and a neighbouring line edit, and cleanup destroys it afterwards. The tests
 * drive the edit with simulated mouse clicks and keys and watch the signals through spies.
 * PrueftLage holds the rules for where the label must be placed.
 */
#include "platform/LabeledEdit.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QtTest>

#include <memory>

// The labelled edit in a real window: where its label sits, what it tells
// screen readers, and when it reports that the user entered or finished it.
class TstLabeledEdit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. Waiting until the window is active ensures that
    // clicks and keys can move focus.
    void init() {
        Fenster = std::make_unique<QWidget>();
        Fenster->resize(400, 200);
        Edit = new TLabeledEdit(Fenster.get());
        Edit->setGeometry(200, 48, 50, 23);
        Edit->SetLabelCaption("Auftragszeiten:");
        Edit->setText("0");
        Nachbar = new QLineEdit(Fenster.get());
        Nachbar->setGeometry(300, 48, 50, 23);
        Fenster->show();
        Fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    }
    // Resetting the window deletes Edit and Nachbar along with it, since they are its children.
    void cleanup() { Fenster.reset(); }

    void grundeinstellung() {
        // An edit without a parent shows the defaults: 50×23 and right alignment. The shown edit's
        // label lives beside it in the same parent and has the edit as its buddy.
        TLabeledEdit Frei;
        QCOMPARE(Frei.size(), QSize(50, 23));
        QVERIFY(Frei.alignment() & Qt::AlignRight);
        QCOMPARE(Edit->EditLabel()->parentWidget(), Fenster.get());
        QCOMPARE(Edit->EditLabel()->buddy(), static_cast<QWidget*>(Edit));
        QCOMPARE(Edit->LabelCaption(), QString("Auftragszeiten:"));
        QCOMPARE(Edit->property("LabelCaption").toString(), QString("Auftragszeiten:"));
    }

    void labelLinksDaneben_data() {
        QTest::addColumn<QString>("Caption");
        QTest::addColumn<QRect>("Feld");
        // The rows vary the caption width and the field position. The last row makes the field
        // taller than the text, to test vertical centring.
        QTest::newRow("kurz") << "LF:" << QRect(40, 8, 50, 23);
        QTest::newRow("lang") << "Unterbrechungszeiten:" << QRect(320, 48, 50, 23);
        QTest::newRow("Umlaut") << "Störungszeiten:" << QRect(120, 128, 50, 23);
        QTest::newRow("hoeher als der Text") << "Kalenderzeit:" << QRect(200, 10, 70, 60);
    }

    void labelLinksDaneben() {
        QFETCH(QString, Caption);
        QFETCH(QRect, Feld);
        Edit->SetLabelCaption(Caption);
        Edit->setGeometry(Feld);
        QLabel* Label = Edit->EditLabel();
        QCOMPARE(Label->text(), Caption);
        // The label is wide enough for the whole caption.
        QVERIFY(Label->width() >= Label->fontMetrics().horizontalAdvance(Caption));
        PrueftLage(Label);
    }

    // The label follows moving, resizing, hiding and disabling the edit.
    void labelFolgtDemFeld() {
        QLabel* Label = Edit->EditLabel();
        Edit->move(150, 100);
        PrueftLage(Label);
        Edit->resize(80, 40);
        PrueftLage(Label);

        Edit->hide();
        QVERIFY(Label->isHidden());
        Edit->show();
        QVERIFY(Label->isVisible());

        Edit->setEnabled(false);
        QVERIFY(!Label->isEnabled());
        Edit->setEnabled(true);
        QVERIFY(Label->isEnabled());
    }

    void labelFolgtDerSchrift() {
        QLabel* Label = Edit->EditLabel();
        const int VorherBreite = Label->width();
        QFont Gross = Fenster->font();
        // QFontInfo gives the font's real pixel size even when the font was set in points.
        // Tripling it on the window reaches the label through font propagation.
        Gross.setPixelSize(3 * QFontInfo(Gross).pixelSize());
        Fenster->setFont(Gross);
        QVERIFY(Label->width() > VorherBreite);
        PrueftLage(Label);
    }

    void labelFolgtDemNeuenParent() {
        QWidget Anderes(Fenster.get());
        Anderes.setGeometry(0, 100, 400, 100);
        Anderes.show();
        // Reparenting the edit must carry the label into the new parent.
        Edit->setParent(&Anderes);
        Edit->move(200, 10);
        Edit->show();
        QLabel* Label = Edit->EditLabel();
        QCOMPARE(Label->parentWidget(), &Anderes);
        QVERIFY(Label->isVisible());
        PrueftLage(Label);
        // The edit leaves first; its label must go with it.
        delete Edit;
        QCOMPARE(Anderes.findChildren<QLabel*>().size(), 0);
    }

    void bildschirmleserNenntDasFeld() {
        QAccessibleInterface* Schnittstelle = QAccessible::queryAccessibleInterface(Edit);
        QVERIFY(Schnittstelle);
        // The accessible name of the edit is the label's caption.
        QCOMPARE(Schnittstelle->text(QAccessible::Name), QString("Auftragszeiten:"));
    }

    void fertigMitReturn() {
        QSignalSpy Fertig(Edit, &TLabeledEdit::EditingDone);
        QTest::mouseClick(Edit, Qt::LeftButton);
        QVERIFY(Edit->hasFocus());
        // End puts the cursor after the initial "0", so typing gives "012". Typing alone finishes
        // nothing.
        QTest::keyClick(Edit, Qt::Key_End);
        QTest::keyClicks(Edit, "12");
        QCOMPARE(Fertig.size(), 0);
        QTest::keyClick(Edit, Qt::Key_Return);
        QCOMPARE(Fertig.size(), 1);
        QCOMPARE(Fertig.at(0).at(0).value<TLabeledEdit*>(), Edit);
        QCOMPARE(Edit->text(), QString("012"));
        // Keypad Enter finishes the field just as Return does.
        QTest::keyClick(Edit, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Fertig.size(), 2);
    }

    void fertigBeimVerlassen_data() {
        QTest::addColumn<bool>("MitMaus");
        QTest::newRow("Tab") << false;
        QTest::newRow("Klick ins Nachbarfeld") << true;
    }

    // Leaving by Tab or by clicking the neighbour finishes the field exactly once. The signal
    // carries the edit as its argument.
    void fertigBeimVerlassen() {
        QFETCH(bool, MitMaus);
        QSignalSpy Fertig(Edit, &TLabeledEdit::EditingDone);
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClicks(Edit, "5");
        if (MitMaus)
            QTest::mouseClick(Nachbar, Qt::LeftButton);
        else
            QTest::keyClick(Edit, Qt::Key_Tab);
        QVERIFY(Nachbar->hasFocus());
        QCOMPARE(Fertig.size(), 1);
        QCOMPARE(Fertig.at(0).at(0).value<TLabeledEdit*>(), Edit);
    }

    // Return finishes the field; leaving it afterwards finishes it again
    // only if the user has changed it since.
    void returnUndVerlassen_data() {
        QTest::addColumn<QString>("NachReturn");
        QTest::addColumn<int>("Erwartet");
        QTest::newRow("unveraendert") << "" << 1;
        QTest::newRow("weiter getippt") << "7" << 2;
    }

    // With nothing typed after Return, Tab adds no finish. With "7" typed after Return, it adds a
    // second one.
    void returnUndVerlassen() {
        QFETCH(QString, NachReturn);
        QFETCH(int, Erwartet);
        QSignalSpy Fertig(Edit, &TLabeledEdit::EditingDone);
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClicks(Edit, "3");
        QTest::keyClick(Edit, Qt::Key_Return);
        QTest::keyClicks(Edit, NachReturn);
        QTest::keyClick(Edit, Qt::Key_Tab);
        QCOMPARE(Fertig.size(), Erwartet);
    }

    // A handler that puts the old text back on Return: leaving the field
    // afterwards is no new finish.
    void handlerSetztTextZurueck() {
        // The text that the handler sets on Return does not count as a user change, so the later
        // Tab emits no further finish.
        int Aufrufe = 0;
        connect(Edit, &TLabeledEdit::EditingDone, this, [&](TLabeledEdit* Sender) {
            ++Aufrufe;
            Sender->setText("0");
        });
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClicks(Edit, "abc");
        QTest::keyClick(Edit, Qt::Key_Return);
        QCOMPARE(Edit->text(), QString("0"));
        QTest::keyClick(Edit, Qt::Key_Tab);
        QCOMPARE(Aufrufe, 1);
    }

    // Focus on the neighbour does not enter the edit. Backtab back into it enters it, and so does
    // a click after leaving.
    void betreten() {
        QSignalSpy Betreten(Edit, &TLabeledEdit::Entered);
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QCOMPARE(Betreten.size(), 0);
        QTest::keyClick(Nachbar, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(Edit->hasFocus());
        QCOMPARE(Betreten.size(), 1);
        QCOMPARE(Betreten.at(0).at(0).value<TLabeledEdit*>(), Edit);
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QTest::mouseClick(Edit, Qt::LeftButton);
        QCOMPARE(Betreten.size(), 2);
    }

    // Another window taking the focus (a message box, say) neither finishes
    // nor re-enters the field; leaving it afterwards finishes it once.
    void anderesFensterUnterbrichtNicht() {
        // Opening a session before the spies exist means they see only what follows.
        QTest::mouseClick(Nachbar, Qt::LeftButton);
        QTest::mouseClick(Edit, Qt::LeftButton);
        QSignalSpy Fertig(Edit, &TLabeledEdit::EditingDone);
        QSignalSpy Betreten(Edit, &TLabeledEdit::Entered);
        QTest::keyClicks(Edit, "9");
        {
            // A separate top-level window takes the activation. It is destroyed when the block
            // ends.
            QWidget Box;
            Box.resize(100, 50);
            Box.show();
            Box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&Box));
            QVERIFY(!Edit->hasFocus());
        }
        Fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
        // Focus returns to the edit only some time after the window is activated again, so the
        // check is retried.
        QTRY_VERIFY(Edit->hasFocus());
        QCOMPARE(Fertig.size(), 0);
        QCOMPARE(Betreten.size(), 0);
        QTest::keyClick(Edit, Qt::Key_Tab);
        QCOMPARE(Fertig.size(), 1);
    }

    // setText and clear called from code emit neither signal.
    void textAusCodeMeldetNichts() {
        QSignalSpy Fertig(Edit, &TLabeledEdit::EditingDone);
        QSignalSpy Betreten(Edit, &TLabeledEdit::Entered);
        Edit->setText("1440");
        Edit->setText("abc");
        Edit->clear();
        QCOMPARE(Fertig.size(), 0);
        QCOMPARE(Betreten.size(), 0);
        QCOMPARE(Edit->text(), QString());
    }

    // Hints keep CR LF in the text and show it as a line break.
    void hinweisMitZeilenumbruch() {
        const QString Hinweis = "Zeile eins \r\nZeile zwei";
        Edit->setToolTip(Hinweis);
        const QPoint Punkt(5, 5);
        QHelpEvent Hilfe(QEvent::ToolTip, Punkt, Edit->mapToGlobal(Punkt));
        QApplication::sendEvent(Edit, &Hilfe);
        QLabel* Tipp = nullptr;
        // The visible tool tip is found among the top-level widgets by its Qt class name,
        // QTipLabel.
        for (QWidget* Kandidat : QApplication::topLevelWidgets())
            if (Kandidat->inherits("QTipLabel") && Kandidat->isVisible())
                Tipp = qobject_cast<QLabel*>(Kandidat);
        QVERIFY(Tipp);
        QCOMPARE(Tipp->text(), Hinweis);
        const QFontMetrics Metrik(Tipp->font());
        const QSize Text = Tipp->contentsRect().size();
        // The shown text is at least two lines high and narrower than the single-line text, so the
        // CR LF broke the line.
        QVERIFY(Text.height() >= 2 * Metrik.height());
        QVERIFY(Text.width() < Metrik.horizontalAdvance("Zeile eins Zeile zwei"));
        QToolTip::hideText();
    }

    // A figure wider than the field is drawn smaller, whole; a short one
    // gets the field's font back.
    void langeZahlPasst() {
        const QFont Vorher = Edit->font();
        Edit->setText("2000000000");
        QVERIFY(Edit->font().pointSizeF() < Vorher.pointSizeF());
        QStyleOptionFrame Option;
        Option.initFrom(Edit);
        Option.lineWidth = Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Edit);
        // The width available for text is the style's contents rectangle minus 4 pixels.
        const int Platz =
            Edit->style()->subElementRect(QStyle::SE_LineEditContents, &Option, Edit).width() - 4;
        QVERIFY2(Edit->fontMetrics().horizontalAdvance(Edit->text()) <= Platz,
                 qPrintable(QString::number(Edit->fontMetrics().horizontalAdvance(Edit->text()))));
        Edit->setText("25040");
        // A short text restores exactly the font the field had before.
        QCOMPARE(Edit->font(), Vorher);
    }

private:
    // Right edge LabelAbstand pixels left of the edit, centred on it.
    void PrueftLage(QLabel* Label) {
        // QRect::right() is left + width − 1, hence the + 1. Comparing top + bottom sums checks
        // the centres without halving, and allows 1 pixel for an odd difference. The label keeps
        // its size hint.
        const QRect L = Label->geometry();
        const QRect E = Edit->geometry();
        QCOMPARE(L.right() + 1 + TLabeledEdit::LabelAbstand, E.left());
        QVERIFY(qAbs((L.top() + L.bottom()) - (E.top() + E.bottom())) <= 1);
        QCOMPARE(L.size(), Label->sizeHint());
    }

    // Owns the window. Edit and Nachbar are children it deletes.
    std::unique_ptr<QWidget> Fenster;
    TLabeledEdit* Edit = nullptr;
    QLineEdit* Nachbar = nullptr;
};

QTEST_MAIN(TstLabeledEdit)
#include "tst_labelededit.moc"
