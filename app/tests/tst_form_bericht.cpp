#include "app/tests/FormFixture.h"
#include "chart/OEEPanelUnit.h"
#include "platform/DateEdit.h"
#include "platform/TimeEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// The rows after the title and the period, for the start figures.
struct TZeile {
    const char* Caption;
    const char* Text;
    const char* Einheit;
};
const TZeile StartZeilen[] = {
    {"Kalenderzeit", "1440", "min"},
    {"Auftragszeiten", "960", "min"},
    {"Betriebszeiten", "900", "min"},
    {"Störungszeiten", "180", "min"},
    {"Geschw.verl.zeiten", "112", "min"},
    {"Leistungsverluste", "225", "min"},
    {"Auschusszeiten", "30", "min"},
    {"Zeiten Nichtprod.", "480", "min"},
    {"Unterbrechungszeiten", "60", "min"},
    {"Rüstzeiten", "200", "min"},
    {"Produktionszeiten", "520", "min"},
    {"Stockungsverl.zeiten", "113", "min"},
    {"Netto-Nutzungszeiten", "295", "min"},
    {"Gutstückzeiten", "265", "min"},
    {"gezählte Menge", "25040", "Stück"},
    {"Ausschuss vor Sensor", "1500", "Stück"},
    {"Ausschuss nach Sensor", "1200", "Stück"},
    {"Ausschussmenge", "2700", "Stück"},
    {"Gesamtmenge", "26540", "Stück"},
    {"Gutstückmenge", "23840", "Stück"},
    {"Liefermenge", "23840", "Stück"},
    {"Maschinentakt", "65", "Stück/min"},
    {"Standardtakt", "90", "Stück/min"},
    {"Durchschnittstakt", "51", "Stück/min"},
    {"Solltakt", "38", "Stück/min"},
    {"Effektivtakt", "38", "Stück/min"},
    {"Maximaltakt", "89", "Stück/min"},
    {"VF", "57,8 %", nullptr},
    {"LF", "56,7 %", nullptr},
    {"QF", "89,8 %", nullptr},
    {"OEE", "29,4 %", nullptr},
};

QStringList Zellen(const TZeile& Zeile) {
    QStringList Z{QString::fromUtf8(Zeile.Caption), QString::fromUtf8(Zeile.Text)};
    if (Zeile.Einheit)
        Z << QString::fromUtf8(Zeile.Einheit);
    return Z;
}

// The table the html of the clipboard holds, cell by cell; empty unless the
// document is exactly one table.
QList<QStringList> TabelleAus(const QString& Html) {
    QTextDocument Dokument;
    Dokument.setHtml(Html);
    QList<QTextTable*> Tabellen;
    for (QTextBlock Block = Dokument.begin(); Block.isValid(); Block = Block.next())
        if (auto* Tabelle = QTextCursor(Block).currentTable();
            Tabelle && !Tabellen.contains(Tabelle))
            Tabellen << Tabelle;
    if (Tabellen.size() != 1)
        return {};
    QList<QStringList> Zeilen;
    QTextTable* Tabelle = Tabellen.front();
    for (int R = 0; R < Tabelle->rows(); ++R) {
        QStringList Zeile;
        for (int S = 0; S < Tabelle->columns(); ++S) {
            const QTextTableCell Zelle = Tabelle->cellAt(R, S);
            if (Zelle.column() != S)
                continue; // spanned
            QTextCursor Anfang = Zelle.firstCursorPosition();
            Anfang.setPosition(Zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            Zeile << Anfang.selectedText();
        }
        while (!Zeile.isEmpty() && Zeile.back().isEmpty())
            Zeile.removeLast();
        Zeilen << Zeile;
    }
    return Zeilen;
}

QString Zeitpunkt(const QDateTimeEdit* Datum, const QDateTimeEdit* Zeit) {
    return Datum->date().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
           Zeit->time().toString(QStringLiteral("HH:mm"));
}

} // namespace

// Results and chart onto the real clipboard, F9, and the context menu, on
// the real window with real keys.
class TstFormBericht : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(Starten());
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { Beenden(); }

    // Ctrl+Shift+C from wherever the focus is.
    void ergebnisseKopieren_data() {
        QTest::addColumn<QString>("Fokus");
        QTest::newRow("Eingabefeld") << "RueZtEdit";
        QTest::newRow("Knopf") << "BerechneBtn";
        QTest::newRow("Zeitraum") << "BisTimeEdit";
    }
    void ergebnisseKopieren() {
        QFETCH(QString, Fokus);
        auto* Ziel = Fenster->findChild<QWidget*>(Fokus);
        QVERIFY(Ziel);
        Ziel->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        ErwarteStartbericht();
    }

    // The factors in the copy come in the order the window shows them, left
    // to right.
    void faktorenWieImFenster() {
        QTest::keyClick(Knopf(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QStringList Kopiert;
        for (const QString& Zeile : TextZeilen().mid(TextZeilen().size() - 4))
            Kopiert << Zeile.section('\t', 0, 0);
        QList<TLabeledEdit*> Faktoren;
        for (const char* Name : {"OEEEdit", "QualiFaktorEdit", "LeistFaktorEdit", "VerFaktorEdit"})
            Faktoren << Feld(Name);
        std::sort(Faktoren.begin(), Faktoren.end(), [](const QWidget* A, const QWidget* B) {
            return A->mapToGlobal(QPoint(0, 0)).x() < B->mapToGlobal(QPoint(0, 0)).x();
        });
        QStringList ImFenster;
        for (const TLabeledEdit* Edit : Faktoren)
            ImFenster << Edit->LabelCaption().remove(':');
        QCOMPARE(Kopiert, ImFenster);
        QCOMPARE(Kopiert, (QStringList{"VF", "LF", "QF", "OEE"}));
    }

    // The copy evaluates the entries on show first, as F9 does: new entries
    // never stand beside old results, and a failed check copies nothing.
    void wertetErstAus() {
        QVERIFY(Eingeben("RueZtEdit", "100"));
        QTest::keyClick(Feld("AuftragZtEdit"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Meldungen.isEmpty());
        QVERIFY2(TextZeilen().contains("Produktionszeiten\t620\tmin"),
                 qPrintable(TextZeilen().join('\n')));
    }

    void fehlgeschlagen() {
        QGuiApplication::clipboard()->setText("vorher");
        // Leaving a period field would take the period over again.
        Knopf()->setFocus();
        OEEBerechnung->Endezeitpunkt = OEEBerechnung->Startzeitpunkt - 2;
        QTest::keyClick(Knopf(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Meldungen, QStringList{QString::fromStdString(TOEE::FehlerText(1))});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("vorher"));
    }

    // The context menu of the chart panel and of a group box (reached from
    // a display field) lists the three commands; the entry fields keep
    // their own edit menu.
    void kontextmenue_data() {
        QTest::addColumn<QString>("Ziel");
        QTest::addColumn<QStringList>("Vergleich");
        const QStringList Diagramm{"Als Vergleich merken|Ctrl+M", "Vergleich aus Datei…|",
                                   "Vergleich aufheben|"};
        QTest::newRow("Diagramm") << "OEEPanel1" << Diagramm;
        QTest::newRow("Ring") << "VF" << Diagramm;
        QTest::newRow("Anzeigefeld") << "KalZtEdit" << QStringList();
        QTest::newRow("Mengen") << "MengenBox" << QStringList();
    }
    void kontextmenue() {
        QFETCH(QString, Ziel);
        auto* Widget = Fenster->findChild<QWidget*>(Ziel);
        QVERIFY(Widget);
        QStringList Eintraege;
        QTimer::singleShot(0, this, [&] {
            auto* Menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!Menue)
                return;
            for (QAction* Aktion : Menue->actions())
                if (!Aktion->isSeparator())
                    Eintraege << Aktion->text().remove('&') + '|' + Aktion->shortcut().toString();
            QAction* Kopieren = Menue->actions().value(2);
            Menue->close();
            if (Kopieren)
                Kopieren->trigger();
        });
        QContextMenuEvent Rechts(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 Widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Widget, &Rechts);
        QFETCH(QStringList, Vergleich);
        QCOMPARE(Eintraege, (QStringList{"Berechnen|F9", "Ergebnisse kopieren|Ctrl+Shift+C",
                                         "Diagramm kopieren|"} +
                             Vergleich));
        ErwarteStartbericht();
    }

    void eingabefeldBehaeltSeinMenue() {
        TLabeledEdit* Edit = Feld("RueZtEdit");
        QCOMPARE(Edit->contextMenuPolicy(), Qt::DefaultContextMenu);
        QContextMenuEvent Rechts(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 Edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Edit, &Rechts);
        // The edit menu opens without waiting for a choice.
        QWidget* Popup = QApplication::activePopupWidget();
        QVERIFY(Popup);
        QString Menue = Popup->metaObject()->className();
        QStringList Eintraege;
        for (QAction* Aktion : Popup->actions())
            Eintraege << Aktion->text();
        Popup->close();
        QVERIFY(Eintraege.size() > 3);
        QVERIFY2(!Eintraege.join('|').contains("kopieren"), qPrintable(Eintraege.join('|')));
        QCOMPARE(Menue, QString("QMenu"));
    }

    // "Diagramm kopieren": a PNG of the panel at twice the pixel density,
    // with the chart's own images drawn at that density.
    void diagrammKopieren() {
        auto* Panel = Fenster->findChild<TOEEPanel*>("OEEPanel1");
        QVERIFY(Panel);
        QAction* Aktion = nullptr;
        for (QAction* A : Panel->actions())
            if (A->text() == "&Diagramm kopieren")
                Aktion = A;
        QVERIFY(Aktion);
        Aktion->trigger();
        const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(Daten);
        QVERIFY(Daten->hasFormat("image/png"));
        const QImage Bild = QImage::fromData(Daten->data("image/png"), "PNG");
        const qreal Dichte = 2 * Panel->devicePixelRatioF();
        QCOMPARE(Bild.size(), Panel->size() * Dichte);
        const QImage& Ring = Panel->VF()->Image();
        QCOMPARE(Ring.size(), Panel->VF()->contentsRect().size() * Dichte);
        // The ring's yellow sector (57,8 %) lies in the copy where it is on screen.
        const QPoint Mitte = Panel->VF()->mapTo(
            Panel, QPoint(Panel->VF()->width() / 2, Panel->VF()->width() * 9 / 10 - 2));
        QCOMPARE(Bild.pixelColor(Mitte * Dichte), QColor(Qt::yellow));
        // The PNG says its density, 96 dpi per device-independent pixel.
        QCOMPARE(qRound(Bild.dotsPerMeterX() * 0.0254), qRound(96 * Dichte));
        QCOMPARE(qRound(Bild.dotsPerMeterY() * 0.0254), qRound(96 * Dichte));
    }

    // The chart without "Berechnen": its place has the panel's colour,
    // whether or not the button shows its focus frame.
    void diagrammOhneKnopf_data() {
        QTest::addColumn<bool>("Fokus");
        QTest::newRow("Knopf mit Fokus") << true;
        QTest::newRow("Knopf ohne Fokus") << false;
    }
    void diagrammOhneKnopf() {
        QFETCH(bool, Fokus);
        auto* Panel = Fenster->findChild<TOEEPanel*>("OEEPanel1");
        QVERIFY(Panel);
        QCOMPARE(Knopf()->parentWidget(), Panel);
        if (Fokus) {
            // By keyboard, so that the button draws its focus frame: Shift+Tab
            // from the period's first field goes round to it.
            auto* Von = Feld<QWidget>("VonDateEdit");
            QTest::mouseClick(Von, Qt::LeftButton);
            QTest::keyClick(Von, Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(Knopf()->hasFocus());
        } else {
            Feld("RueZtEdit")->setFocus();
        }
        const QColor Grund = Panel->palette().color(Panel->backgroundRole());
        // On screen the button's place is not the panel's colour.
        const QImage Schirm = Panel->grab().toImage();
        const qreal SchirmDichte = Schirm.devicePixelRatio();
        QVERIFY(Anzahl(Schirm, QRectF(Knopf()->geometry()), SchirmDichte, Grund) > 0);

        for (QAction* A : Panel->actions())
            if (QString(A->text()).remove(QLatin1Char('&')) == "Diagramm kopieren")
                A->trigger();
        const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(Daten && Daten->hasFormat("image/png"));
        const QImage Bild = QImage::fromData(Daten->data("image/png"), "PNG");
        const qreal Dichte = 2 * Panel->devicePixelRatioF();
        QCOMPARE(Bild.size(), Panel->size() * Dichte);
        QCOMPARE(Anzahl(Bild, QRectF(Knopf()->geometry()), Dichte, Grund), 0);
        // Around it the chart is drawn as before: the ring of the OEE
        // beside the button still has its black outline.
        const QRectF Ring(Panel->OEE()->mapTo(Panel, QPoint(0, 0)), Panel->OEE()->size());
        QVERIFY(Anzahl(Bild, Ring, Dichte, Grund) > 0);
        QCOMPARE(Knopf()->hasFocus(), Fokus);
    }

    // F9 while typing: the entry is taken over, then evaluated, as a click
    // on "Berechnen" does it.
    void f9_data() {
        QTest::addColumn<QString>("Feldname");
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QString>("Ergebnisfeld");
        QTest::addColumn<QString>("Erwartet");
        QTest::newRow("Rüsten") << "RueZtEdit"
                                << "100"
                                << "ProdZtEdit"
                                << "620";
        QTest::newRow("Störung") << "StoerZtEdit"
                                 << "80"
                                 << "VerFaktorEdit"
                                 << "68,9 %";
        QTest::newRow("Menge") << "GezMngEdit"
                               << "30040"
                               << "GesamtMngEdit"
                               << "31540";
    }
    void f9() {
        QFETCH(QString, Feldname);
        QFETCH(QString, Eingabe);
        QFETCH(QString, Ergebnisfeld);
        QFETCH(QString, Erwartet);
        TLabeledEdit* Edit = Feld(Feldname);
        QTest::mouseClick(Edit, Qt::LeftButton);
        QVERIFY(Edit->hasFocus());
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, Eingabe);
        QTest::keyClick(Edit, Qt::Key_F9);
        QCOMPARE(Feld(Ergebnisfeld)->text(), Erwartet);
        QCOMPARE(Edit->text(), Eingabe);
        QVERIFY(Knopf()->hasFocus());
        QVERIFY2(Meldungen.isEmpty(), qPrintable(Meldungen.join('|')));
    }

    // An entry that is no number comes back as before, and the evaluation
    // runs on the old entries, as with the mouse.
    void f9NachUngueltigerEingabe() {
        TLabeledEdit* Edit = Feld("RueZtEdit");
        QTest::mouseClick(Edit, Qt::LeftButton);
        QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit, "abc");
        QTest::keyClick(Edit, Qt::Key_F9);
        QCOMPARE(Edit->text(), QString("200"));
        QCOMPARE(Feld("ProdZtEdit")->text(), QString("520"));
    }

    // The rings' hints leave the four factor fields' own hints alone.
    void faktorHinweiseUnveraendert() {
        QCOMPARE(Feld("VerFaktorEdit")->toolTip(), QString("Verfügbarkeitsfaktor"));
        QCOMPARE(Feld("LeistFaktorEdit")->toolTip(), QString("Leistungsfaktor"));
        QCOMPARE(Feld("QualiFaktorEdit")->toolTip(), QString("Qualitätsfaktor"));
        QCOMPARE(Feld("OEEEdit")->toolTip(), QString("Gesamtanlageneffektivität"));
    }

private:
    // Pixels in the logical rectangle R of an image at density Dichte that
    // are not of colour Grund.
    static int Anzahl(const QImage& Bild, const QRectF& R, qreal Dichte, const QColor& Grund) {
        const QRect Pixel(QPointF(R.topLeft() * Dichte).toPoint(),
                          QPointF(R.bottomRight() * Dichte).toPoint() - QPoint(1, 1));
        int N = 0;
        for (int Y = Pixel.top(); Y <= Pixel.bottom(); ++Y)
            for (int X = Pixel.left(); X <= Pixel.right(); ++X)
                N += Bild.pixelColor(X, Y) != Grund;
        return N;
    }

    static QStringList TextZeilen() {
        const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
        if (!Daten || !Daten->hasText())
            return {};
        QString Text = Daten->text();
        if (!Text.endsWith("\r\n"))
            return {};
        Text.chop(2);
        return Text.split("\r\n");
    }

    void ErwarteStartbericht() {
        const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
        QVERIFY(Daten);
        QVERIFY(Daten->hasText());
        QVERIFY(Daten->hasHtml());
        QVERIFY(!Daten->text().remove("\r\n").contains('\n'));

        QList<QStringList> Erwartet;
        Erwartet << QStringList{QStringLiteral("OEE-Rechner ") + OEE_PROJECT_VERSION};
        Erwartet << QStringList{
            "Betrachtungszeitraum",
            Zeitpunkt(Feld<QDateTimeEdit>("VonDateEdit"), Feld<QDateTimeEdit>("VonTimeEdit")),
            Zeitpunkt(Feld<QDateTimeEdit>("BisDateEdit"), Feld<QDateTimeEdit>("BisTimeEdit"))};
        QCOMPARE(Erwartet[1][1].left(10), QDate::currentDate().toString("dd.MM.yyyy"));
        for (const TZeile& Zeile : StartZeilen)
            Erwartet << Zellen(Zeile);

        QList<QStringList> AlsText;
        for (const QString& Zeile : TextZeilen())
            AlsText << Zeile.split('\t');
        QCOMPARE(AlsText, Erwartet);
        QCOMPARE(TabelleAus(Daten->html()), Erwartet);
    }
};

OEE_FORM_TEST_MAIN(TstFormBericht)
#include "tst_form_bericht.moc"
