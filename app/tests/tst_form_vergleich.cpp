/*
 * Drives the real main window through the fixture to check the comparison baseline: noting it from
 * the evaluation on show, taking it from a saved file, and dropping it. Dialog hooks installed
 * once for the whole case answer every file dialog with Gewaehlt and every question with
 * Verwerfen, so each test picks a file just by setting that member. Every test starts a fresh
 * window in init and ends it in cleanup, so no baseline carries over between tests. The checks
 * read the window from outside: field texts, the change labels beside the factors, hints raised by
 * a real help event, the panel's baseline line and the clipboard copy.
 */
#include "app/tests/FormFixture.h"
#include "chart/OEEPanelUnit.h"
#include "oeefile/OeeDatei.h"
#include "oeefile/tests/OeeBeispiel.h"
#include "report/Vergleich.h"
#include "window/Dialoge.h"
#include "window/FormAktionen.h"

#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>

namespace {

// Drops the last two characters, the line break ending the copy's last line, so splitting on
// "\r\n" yields no empty last entry and line counts compare directly.
QStringList Zeilen(const QString& Text) {
    QString Ohne = Text;
    Ohne.chop(2);
    return Ohne.split("\r\n");
}

} // namespace

// The baseline on the real window: noted with Ctrl+M, taken from a file,
// shown beside the factors, in every hint, in the chart and in the copy,
// and dropped again.
class TstFormVergleich : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(Ordner.isValid());
        TDialogHooks Hooks;
        // Gewaehlt is read when the dialog would open, not when the hook is set, so a test chooses
        // a file by assigning it before triggering; an empty Gewaehlt acts as a cancelled dialog.
        Hooks.Datei = [this](const TDateiWahl&) { return Gewaehlt; };
        // Discarding without a prompt lets "Neu" and "Öffnen" proceed over unsaved entries instead
        // of blocking the test.
        Hooks.Frage = [](const QString&) { return TAntwort::Verwerfen; };
        SetDialogHooks(Hooks);
    }
    void cleanupTestCase() { SetDialogHooks({}); }
    void init() {
        QVERIFY(Starten());
        // Emptied so that a copy check can never pass on clipboard data left over from an earlier
        // test.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { Beenden(); }

    // The start figures as baseline, then 100 minutes of set-up less.
    void beispiel() {
        // The button draws its focus: it keeps the focus for both pictures.
        Knopf()->setFocus();
        // The chart before any baseline exists; the end of this test compares against it to prove
        // that dropping restores the picture pixel for pixel.
        const QImage Ohne = Panel()->grab().toImage();
        // Ctrl+M is the shortcut of "Als Vergleich merken", so the start figures become the
        // baseline.
        QTest::keyClick(Knopf(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(Fenster->Vergleich());
        // Set-up time goes from the start figure of 200 to 100 minutes, which the hint below
        // confirms as "200 min (-100 min)".
        QVERIFY(Eingeben("RueZtEdit", "100"));
        Berechnen();
        QVERIFY(Meldungen.isEmpty());

        struct TFaktor {
            const char* Feld;
            const char* Wert;
            const char* Aenderung;
            QColor Farbe;
        };
        const QColor Text = Fenster->palette().color(QPalette::WindowText);
        // VF rises from 57,8 % to 68,9 %, which is +11,1 points, shown in green; LF falls 9,1
        // points, shown in red; unchanged factors keep the window's text colour.
        const TFaktor Faktoren[] = {{"VerFaktor", "68,9 %", "+11,1 Pp", QColor(0, 128, 0)},
                                    {"LeistFaktor", "47,6 %", "-9,1 Pp", QColor(192, 0, 0)},
                                    {"QualiFaktor", "89,8 %", "±0,0 Pp", Text},
                                    {"OEE", "29,4 %", "±0,0 Pp", Text}};
        for (const TFaktor& F : Faktoren) {
            const QString Name = F.Feld;
            QCOMPARE(Feld(Name + "Edit")->text(), QString(F.Wert));
            auto* Aenderung = Feld<QLabel>(Name + "Aenderung");
            QVERIFY(Aenderung->isVisible());
            QCOMPARE(Aenderung->text(), QString(F.Aenderung));
            QCOMPARE(Aenderung->palette().color(QPalette::WindowText), F.Farbe);
            // In the box, its ink under its field, clear of every other control.
            const QWidget* Box = Aenderung->parentWidget();
            const TLabeledEdit* Unter = Feld(Name + "Edit");
            QVERIFY(Box->rect().contains(Aenderung->geometry()));
            // No other visible child of the box may overlap the label; the field above is exempt
            // because the ink checks below cover it.
            for (const QWidget* Anderes : Box->findChildren<QWidget*>())
                if (Anderes != Aenderung && Anderes != Unter && Anderes->isVisible())
                    QVERIFY2(!Anderes->geometry().intersects(Aenderung->geometry()),
                             qPrintable(Anderes->objectName()));
            const QFontMetrics Masse = Aenderung->fontMetrics();
            // The label is assumed to draw its text on a baseline one descent above its bottom
            // edge. tightBoundingRect has a negative top above that baseline, so Grundlinie +
            // Tinte.top() is the highest inked row, and it must lie below the field.
            const int Grundlinie = Aenderung->geometry().bottom() + 1 - Masse.descent();
            const QRect Tinte = Masse.tightBoundingRect(Aenderung->text());
            QVERIFY2(Grundlinie + Tinte.top() > Unter->geometry().bottom(),
                     qPrintable(QString("%1 + %2").arg(Grundlinie).arg(Tinte.top())));
            // The lowest inked row must stay inside the box, and the next line requires the whole
            // text to fit the label's width.
            QVERIFY(Grundlinie + Tinte.bottom() <= Box->height());
            QVERIFY(Masse.horizontalAdvance(Aenderung->text()) <= Aenderung->width());
        }
        // The hint keeps its own text and gains one line holding the baseline's value and the
        // change.
        QCOMPARE(Hinweis("VerFaktorEdit"),
                 QString("Verfügbarkeitsfaktor\r\nVergleich: 57,8 % (+11,1 Pp)"));
        QVERIFY(Hinweis("RueZtEdit").endsWith("der Anlage.\r\nVergleich: 200 min (-100 min)"));
        QVERIFY(Hinweis("GutMngEdit").endsWith("\r\nVergleich: 23840 Stück (±0 Stück)"));
        QVERIFY(Hinweis("SollTaktEdit").endsWith("\r\nVergleich: 38 Stück/min (±0 Stück/min)"));
        QVERIFY(Hinweis("ProdZtEdit").endsWith("\r\nVergleich: 520 min (+100 min)"));
        // Every labelled edit, whether an entry or a result, gets the baseline line.
        for (const TLabeledEdit* Edit : Fenster->findChildren<TLabeledEdit*>())
            QVERIFY2(Hinweis(Edit->objectName()).contains("\r\nVergleich: "),
                     qPrintable(Edit->objectName()));

        const QString Zeile = Panel()->VergleichZeile();
        // A baseline noted from the window is named "gemerkt" with a date and a time to the
        // minute.
        QVERIFY2(QRegularExpression("^Vergleich: gemerkt \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")
                     .match(Zeile)
                     .hasMatch(),
                 qPrintable(Zeile));
        QVERIFY(Panel()->VF()->VergleichText().endsWith("(+11,1 Pp)"));

        // Dropped: every hint and the chart as before it was set.
        Fenster->VergleichAufheben();
        QVERIFY(!Fenster->Vergleich());
        QCOMPARE(Hinweis("VerFaktorEdit"), QString("Verfügbarkeitsfaktor"));
        QVERIFY(!Hinweis("RueZtEdit").contains("Vergleich"));
        QVERIFY(!Feld<QLabel>("VerFaktorAenderung")->isVisible());
        QVERIFY(!Panel()->HatVergleich());
        // Showing the start figures again and restoring the focus recreates the state in which the
        // first picture was taken.
        Fenster->StartzahlenZeigen();
        Knopf()->setFocus();
        QCOMPARE(Panel()->grab().toImage(), Ohne);
    }

    // An entry taken over before "Berechnen" is compared as the field shows
    // it; the results keep comparing the last evaluation.
    void eingabeVorBerechnen() {
        Fenster->VergleichMerken();
        // The field now shows 30 against a baseline of 180, so the change is 30 − 180 = −150.
        QVERIFY(Eingeben("StoerZtEdit", "30"));
        QVERIFY(Hinweis("StoerZtEdit").endsWith("\r\nVergleich: 180 min (-150 min)"));
        // Production time is unchanged because no new evaluation has run since the baseline was
        // noted.
        QVERIFY(Hinweis("ProdZtEdit").endsWith("\r\nVergleich: 520 min (±0 min)"));
    }

    // An evaluation that failed a check shows figures partly from the run
    // before: it is refused as a baseline, and one already set stays.
    void fehlgeschlagenNichtMerken() {
        QVERIFY(Eingeben("RueZtEdit", "100"));
        Berechnen();
        QTest::keyClick(Knopf(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(Fenster->Vergleich());
        // An order time of 2000 fails check 2, leaving the fields partly from the previous run.
        QVERIFY(Eingeben("AuftragZtEdit", "2000"));
        Berechnen();
        QCOMPARE(Meldungen, QStringList{QString::fromStdString(TOEE::FehlerText(2))});
        // The second Ctrl+M is refused with the check's text, and the baseline keeps its set-up
        // time of 100.
        QTest::keyClick(Knopf(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(Meldungen.value(1), "Die gezeigte Auswertung taugt nicht als Vergleich:\n" +
                                         QString::fromStdString(TOEE::FehlerText(2)));
        QCOMPARE(Fenster->Vergleich()->Figuren.Ruestzeit, 100.0);
    }

    // "Neu" and "Öffnen" keep the baseline; a failed evaluation compares
    // the figures it leaves on show.
    void neuUndOeffnenBehalten() {
        Fenster->VergleichMerken();
        const QString Datei = Ordner.filePath("Woche 49.oee");
        // The sample entries are written with an order time of 900 so the opened file differs from
        // the start figures.
        QVERIFY(OeeDatei::Schreiben(Datei, BeispielEintraege(900)).isEmpty());
        Aktionen()->DateiOeffnen(Datei);
        QVERIFY(Fenster->Vergleich());
        QVERIFY(Feld<QLabel>("VerFaktorAenderung")->isVisible());
        Aktionen()->Neu()->trigger();
        QVERIFY(Fenster->Vergleich());
        // After "Neu" the window shows the start figures, the same figures the baseline was noted
        // from, so OEE changes by ±0,0.
        QCOMPARE(Feld<QLabel>("OEEAenderung")->text(), QString("±0,0 Pp"));

        Knopf()->setFocus();
        // An end time before the start makes the evaluation fail with one message; the change
        // labels must then hold no NaN from the figures left on show.
        OEEBerechnung->Endezeitpunkt = OEEBerechnung->Startzeitpunkt - 2;
        Berechnen();
        QCOMPARE(Meldungen.size(), 1);
        for (const QLabel* Aenderung :
             Fenster->findChildren<QLabel*>(QRegularExpression("Aenderung$")))
            QVERIFY2(!Aenderung->text().contains("NaN"), qPrintable(Aenderung->text()));
    }

    // From a file: its own evaluation, the window untouched; a bad file gets
    // the message opening it would get and changes nothing.
    void ausDatei() {
        const QString Gut = Ordner.filePath("Linie 3 KW 49.oee");
        QVERIFY(OeeDatei::Schreiben(Gut, BeispielEintraege(900)).isEmpty());
        // A snapshot of every field text, used to prove that loading a baseline from a file leaves
        // the window's entries untouched.
        const QMap<QString, QString> Vorher = Texte();
        Gewaehlt = Gut;
        Aktionen()->VergleichAusDatei()->trigger();
        QVERIFY(Meldungen.isEmpty());
        QVERIFY(Fenster->Vergleich());
        QCOMPARE(Fenster->Vergleich()->Herkunft, QString("Linie 3 KW 49.oee"));
        QCOMPARE(Panel()->VergleichZeile(), QString("Vergleich: Linie 3 KW 49.oee"));
        QCOMPARE(Texte(), Vorher);
        QCOMPARE(Fenster->Vergleich()->Figuren.Auftragszeit, 900.0);
        QCOMPARE(Fenster->Vergleich()->Figuren.Kalenderzeit, 1440.0);
        // The file's order time is 900 against the window's 960, so the change reads +60.
        QVERIFY(Hinweis("AuftragZtEdit").endsWith("\r\nVergleich: 900 min (+60 min)"));

        const QString Schlecht = Ordner.filePath("kaputt.oee");
        QFile Datei(Schlecht);
        QVERIFY(Datei.open(QIODevice::WriteOnly));
        Datei.write("{ kein json");
        Datei.close();
        // Opening the broken file directly records the message that taking it as a baseline must
        // repeat exactly.
        Aktionen()->DateiOeffnen(Schlecht);
        QCOMPARE(Meldungen.size(), 1);
        const QString Oeffnen = Meldungen.takeFirst();
        Gewaehlt = Schlecht;
        Aktionen()->VergleichAusDatei()->trigger();
        QCOMPARE(Meldungen, QStringList{Oeffnen});
        // After the refused file, the earlier baseline stays.
        QCOMPARE(Fenster->Vergleich()->Herkunft, QString("Linie 3 KW 49.oee"));

        // A file whose evaluation fails its first check is no baseline.
        TOeeEintraege Verkehrt = BeispielEintraege();
        // Swapping start and end makes the file's evaluation fail check 1, so the refusal names
        // the file.
        std::swap(Verkehrt.Startzeitpunkt, Verkehrt.Endezeitpunkt);
        const QString Rueckwaerts = Ordner.filePath("rückwärts.oee");
        QVERIFY(OeeDatei::Schreiben(Rueckwaerts, Verkehrt).isEmpty());
        Meldungen.clear();
        Gewaehlt = Rueckwaerts;
        Aktionen()->VergleichAusDatei()->trigger();
        QCOMPARE(Meldungen.size(), 1);
        QCOMPARE(Meldungen[0], "„rückwärts.oee“ taugt nicht als Vergleich:\n" +
                                   QString::fromStdString(TOEE::FehlerText(1)));
        QCOMPARE(Fenster->Vergleich()->Herkunft, QString("Linie 3 KW 49.oee"));

        // Cancelled: nothing happens.
        Meldungen.clear();
        // An empty choice stands for a cancelled dialog: no message and no change.
        Gewaehlt.clear();
        Aktionen()->VergleichAusDatei()->trigger();
        QVERIFY(Meldungen.isEmpty());
        QCOMPARE(Fenster->Vergleich()->Herkunft, QString("Linie 3 KW 49.oee"));
    }

    // The menu "Auswertung" lists the three commands; dropping is possible
    // only while there is a baseline.
    void menue() {
        QMenu* Auswertung = nullptr;
        // The menu is found by its text with the mnemonic ampersand.
        for (QAction* Eintrag : Fenster->findChild<QMenuBar*>()->actions())
            if (Eintrag->text() == "&Auswertung")
                Auswertung = Eintrag->menu();
        QVERIFY(Auswertung);
        QStringList Texte;
        for (const QAction* Eintrag : Auswertung->actions())
            if (!Eintrag->isSeparator())
                Texte << Eintrag->text() + '|' + Eintrag->shortcut().toString();
        QCOMPARE(Texte,
                 (QStringList{"&Berechnen|F9", "Als &Vergleich merken|Ctrl+M",
                              "Vergleich aus &Datei…|", "Vergleich &aufheben|", "Ver&lauf…|"}));
        QVERIFY(!Aktionen()->VergleichAufheben()->isEnabled());
        Aktionen()->VergleichMerken()->trigger();
        QVERIFY(Aktionen()->VergleichAufheben()->isEnabled());
        Aktionen()->VergleichAufheben()->trigger();
        QVERIFY(!Fenster->Vergleich());
        QVERIFY(!Aktionen()->VergleichAufheben()->isEnabled());
    }

    // The copy gains the baseline's line, a heading and two columns; without
    // a baseline it is as before.
    void kopie() {
        // Ctrl+Shift+C copies the evaluation; this first copy without a baseline serves as the
        // reference.
        QTest::keyClick(Knopf(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString OhneText = QGuiApplication::clipboard()->mimeData()->text();
        QVERIFY(!OhneText.contains("Vergleich"));

        Fenster->VergleichMerken();
        QVERIFY(Eingeben("RueZtEdit", "100"));
        Berechnen();
        QTest::keyClick(Knopf(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
        const QStringList Text = Zeilen(Daten->text());
        // The baseline adds two lines: its name at index 2 and the column heading at index 3.
        QCOMPARE(Text.size(), Zeilen(OhneText).size() + 2);
        QVERIFY(Text[2].startsWith("Vergleich\tgemerkt "));
        QCOMPARE(Text[3], QString("\t\t\tVergleich\tÄnderung"));
        QVERIFY(Text.contains("Rüstzeiten\t100\tmin\t200\t-100"));
        QVERIFY(Text.contains("Gutstückmenge\t23840\tStück\t23840\t±0"));
        // Factor rows have an empty unit column, hence the doubled tab.
        QVERIFY(Text.contains("VF\t68,9 %\t\t57,8 %\t+11,1 Pp"));
        QVERIFY(Text.contains("LF\t47,6 %\t\t56,7 %\t-9,1 Pp"));
        const QString Html = Daten->html();
        QVERIFY(Html.contains("<th>Vergleich</th><th>Änderung</th>"));
        QVERIFY(
            Html.contains("<td>VF</td><td>68,9 %</td><td></td><td>57,8 %</td><td>+11,1 Pp</td>"));

        Fenster->VergleichAufheben();
        QTest::keyClick(Knopf(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->text().contains("Vergleich"));
    }

private:
    // The field's hint as the pointer resting on it shows it.
    QString Hinweis(const QString& Name) const {
        TLabeledEdit* Edit = Feld(Name);
        const QPoint Mitte = Edit->rect().center();
        // A tooltip help event at the field's centre makes the field prepare its hint as a resting
        // pointer would; the tip is hidden at once and the hint text is returned.
        QHelpEvent Zeigen(QEvent::ToolTip, Mitte, Edit->mapToGlobal(Mitte));
        QApplication::sendEvent(Edit, &Zeigen);
        QToolTip::hideText();
        return Edit->toolTip();
    }

    TOEEPanel* Panel() const { return Feld<TOEEPanel>("OEEPanel1"); }
    TFormAktionen* Aktionen() const { return Fenster->findChild<TFormAktionen*>(); }

    QTemporaryDir Ordner;
    QString Gewaehlt;
};

OEE_FORM_TEST_MAIN(TstFormVergleich)
#include "tst_form_vergleich.moc"
