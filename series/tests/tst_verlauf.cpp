/*
 * A Qt Test suite for the series code. It writes .oee files into a temporary folder, evaluates
 * them with VerlaufAuswerten and checks the model's row order, sum rows, grouping, overlap notes,
 * unreadable files, duplicate paths, trend points and losses. It also checks file collection, the
 * background reader and the text, HTML and CSV exports. Schicht builds distinct shifts and
 * Ausgewertet evaluates them independently of the model to give expected figures. Datei writes
 * them to disk, while ErsteSpalte and Zelle read the model's cells back by column.
 */
#include "calc/OEEUnit.h"
#include "oeefile/tests/OeeBeispiel.h"
#include "platform/NumberTexts.h"
#include "series/VerlaufCsv.h"
#include "series/VerlaufDateien.h"
#include "series/VerlaufDiagrammDaten.h"
#include "series/VerlaufLeser.h"
#include "series/VerlaufModell.h"
#include "series/VerlaufTabelle.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Entries of one shift: Stunden long from the given start, with the order
// time, stoppages and counts that tell shifts apart.
TOeeEintraege Schicht(TDateTime Start, int Stunden, int Stoerzeit, int Menge, int Ausschuss) {
    // Starting from BeispielEintraege means every field not set below keeps the example's values.
    TOeeEintraege E = BeispielEintraege();
    E.Startzeitpunkt = Start;
    const TDatumZeit T = DecodeDateTime(Start);
    // The end is computed through QDateTime so that adding hours crosses midnight, month and year.
    // For example, 07.12.2026 22:00 plus 4 hours gives 08.12.2026 02:00, the Bis expected in
    // gesamtNichtGemittelt.
    const QDateTime Ende =
        QDateTime(QDate(T.Jahr, T.Monat, T.Tag), QTime(T.Stunde, T.Minute)).addSecs(Stunden * 3600);
    E.Endezeitpunkt = Punkt(Ende.date().year(), Ende.date().month(), Ende.date().day(),
                            Ende.time().hour(), Ende.time().minute());
    // The order time equals the period in minutes: 8 hours gives 480.
    E.Auftragszeit = Stunden * 60;
    E.Unterbrechungszeit = 30;
    E.Ruestzeit = 40;
    E.Stoerzeit = Stoerzeit;
    E.GezaehlteMenge = Menge;
    E.AusschussVorSensor = Ausschuss;
    // Integer division halves the scrap: 300 gives 150, and 9 gives 4.
    E.AusschussNachSensor = Ausschuss / 2;
    E.Liefermenge = 0;
    return E;
}

// The evaluation of the entries, worked out here as the window would.
TOEE Ausgewertet(const TOeeEintraege& E) {
    TOEE T;
    // E.In(T) fills the TOEE from the entries. A nonzero result from Berechne ends the whole run
    // with qFatal, since every expected figure here rests on a valid evaluation.
    E.In(T);
    if (T.Berechne() != 0)
        qFatal("Beispiel besteht die Prüfungen nicht");
    return T;
}

} // namespace

// A series of .oee files, read, sorted, grouped and summed.
class TstVerlauf : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;

    // Writes the entries to Ordner under Name, with Linie as the first of the three text fields,
    // and returns the full path. Any write error ends the run with qFatal.
    QString Datei(const QString& Name, const TOeeEintraege& E, const QString& Linie = {}) {
        const QString Pfad = Ordner.filePath(Name);
        const QString Fehler = OeeDatei::Schreiben(Pfad, E, {Linie, QString(), QString()});
        if (!Fehler.isEmpty())
            qFatal("%s", qPrintable(Fehler));
        return Pfad;
    }

    // Reads the Datei column of every row, including sum rows, whose labels such as "Gesamt"
    // appear there.
    static QStringList ErsteSpalte(const TVerlaufModell& Modell) {
        QStringList Liste;
        for (int Z = 0; Z < Modell.rowCount(); ++Z)
            Liste << Modell.index(Z, VerlaufTabelle::Datei).data().toString();
        return Liste;
    }

    static QString Zelle(const TVerlaufModell& Modell, int Zeile, const QString& Spalte) {
        // Finds the column by its title in VerlaufTabelle::Titel(), so the tests name columns as
        // the table shows them.
        const int S = static_cast<int>(VerlaufTabelle::Titel().indexOf(Spalte));
        return Modell.index(Zeile, S).data().toString();
    }

private slots:
    // The sum row recalculates the factors from the summed times; the
    // average of the rows' OEE would be another figure.
    void gesamtNichtGemittelt() {
        // Three shifts on consecutive periods (06-14, 14-22, 22-02) with very different stoppages
        // and counts, so that their OEE values differ widely.
        const TOeeEintraege Eintraege[] = {Schicht(Punkt(2026, 12, 7, 6, 0), 8, 20, 30000, 300),
                                           Schicht(Punkt(2026, 12, 7, 14, 0), 8, 200, 12000, 2500),
                                           Schicht(Punkt(2026, 12, 7, 22, 0), 4, 0, 15000, 100)};
        TVerlaufModell Modell;
        QList<TVerlaufAuswertung> Gelesen;
        // These totals are built from Ausgewertet, independently of the model, to give the
        // expected sum row.
        double Betrieb = 0, Produktion = 0, Nutzung = 0, Gutmenge = 0, Stoerung = 0;
        qint64 Menge = 0;
        double OeeSumme = 0;
        int Nummer = 0;
        for (const TOeeEintraege& E : Eintraege) {
            Gelesen << VerlaufAuswerten(Datei(QString("s%1.oee").arg(++Nummer), E));
            const TOEE T = Ausgewertet(E);
            Betrieb += T.Betriebszeit;
            Produktion += T.Produktionszeit;
            Nutzung += T.Nutzungszeit;
            Gutmenge += T.Gutmengenzeit;
            Stoerung += T.Stoerzeit;
            Menge += T.Gesamtmenge;
            OeeSumme += T.Gesamtanlageneffektivitaet;
        }
        Modell.Hinzufuegen(Gelesen);
        QCOMPARE(ErsteSpalte(Modell), (QStringList{"s1.oee", "s2.oee", "s3.oee", "Gesamt"}));
        // Three evaluations and one trailing sum row: row 3 is the total, row 2 is not.
        QVERIFY(Modell.IstSumme(3) && !Modell.IstSumme(2));

        // Each factor of the total is a ratio of summed times. For example, VF is total
        // Produktionszeit over total Betriebszeit, and OEE is their product.
        const double VF = Produktion / Betrieb, LF = Nutzung / Produktion, QF = Gutmenge / Nutzung;
        const double Oee = VF * LF * QF;
        const double Mittel = OeeSumme / 3;
        // This guards the test itself: it only proves anything if the mean of the rows' OEE
        // differs from the ratio-based OEE by more than 0.01.
        QVERIFY2(std::fabs(Oee - Mittel) > 0.01, qPrintable(QString("%1 %2").arg(Oee).arg(Mittel)));
        const TVerlaufSumme& Gesamt = Modell.Verlauf().Gesamt();
        QCOMPARE(Gesamt.Anzahl(), 3);
        // QCOMPARE on doubles compares fuzzily, so the model may sum in its own order.
        QCOMPARE(Gesamt.Zahl(FeldMitSchluessel("Gesamtanlageneffektivitaet")), Oee);
        QCOMPARE(Zelle(Modell, 3, "OEE"), FormatFactor(Oee));
        QCOMPARE(Zelle(Modell, 3, "VF"), FormatFactor(VF));
        QCOMPARE(Zelle(Modell, 3, "LF"), FormatFactor(LF));
        QCOMPARE(Zelle(Modell, 3, "QF"), FormatFactor(QF));
        QCOMPARE(Zelle(Modell, 3, "Störzeit"), RoundedToStr(Stoerung));
        QCOMPARE(Zelle(Modell, 3, "Gesamtmenge"), QString::number(Menge));
        // Von is the earliest start and Bis the latest end across the rows.
        QCOMPARE(Zelle(Modell, 3, "Von"), QString("07.12.2026 06:00"));
        QCOMPARE(Zelle(Modell, 3, "Bis"), QString("08.12.2026 02:00"));
        QCOMPARE(Zelle(Modell, 0, "OEE"),
                 FormatFactor(Ausgewertet(Eintraege[0]).Gesamtanlageneffektivitaet));
        // The OEE column's header tooltip carries VerlaufTabelle::OeeHinweis().
        QCOMPARE(Modell.headerData(VerlaufTabelle::Oee, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 VerlaufTabelle::OeeHinweis());
    }

    // Quantities sum in 64 bits: many shifts near the 32-bit limit.
    void mengenIn64Bit() {
        // A count of 2,000,000,000 fits in 32 bits, while three of them do not. The raised cycle
        // values must still give a counting evaluation, which A.Zaehlt asserts.
        TOeeEintraege E = Schicht(Punkt(2026, 12, 1, 0, 0), 24, 0, 2000000000, 0);
        E.Maschinentakt = 2000000;
        E.Standardtakt = 2000000;
        TVerlaufAuswertung A = VerlaufAuswerten(Datei("gross.oee", E));
        QVERIFY2(A.Zaehlt, qPrintable(A.Grund));
        TVerlaufSumme Summe;
        // The same evaluation is added three times directly to a TVerlaufSumme, bypassing the
        // model's one-row-per-file rule.
        for (int I = 0; I < 3; ++I)
            Summe.Hinzufuegen(A);
        // 3 × 2,000,000,000 = 6,000,000,000, which overflows a 32-bit sum.
        QCOMPARE(Summe.Menge(FeldMitSchluessel("Gesamtmenge")), qint64(6000000000));
    }

    void gruppen_data() {
        QTest::addColumn<QString>("Gruppe");
        QTest::addColumn<QStringList>("Zeilen");
        // An empty Gruppe leaves the grouping at Keine. Rows run by start: a (29.11.), b (30.11.),
        // c (01.12.), d (01.01.2027), then Gesamt.
        QTest::newRow("keine") << "" << QStringList{"a.oee", "b.oee", "c.oee", "d.oee", "Gesamt"};
        // Sunday 29.11. is week 48; Monday 30.11. opens week 49, Tuesday
        // 01.12. is in it too; Friday 01.01.2027 still belongs to week 53 of
        // 2026.
        QTest::newRow("woche")
            << "woche"
            << QStringList{"a.oee", "Summe KW 48/2026", "b.oee", "c.oee", "Summe KW 49/2026",
                           "d.oee", "Summe KW 53/2026", "Gesamt"};
        // "Monat" and "TAG" are spelt in mixed case, and the test expects GruppierungLesen to
        // accept them.
        QTest::newRow("monat") << "Monat"
                               << QStringList{"a.oee",
                                              "b.oee",
                                              "Summe November 2026",
                                              "c.oee",
                                              "Summe Dezember 2026",
                                              "d.oee",
                                              "Summe Januar 2027",
                                              "Gesamt"};
        QTest::newRow("tag") << "TAG" << QStringList{"a.oee", "Summe 29.11.2026",
                                                     "b.oee", "Summe 30.11.2026",
                                                     "c.oee", "Summe 01.12.2026",
                                                     "d.oee", "Summe 01.01.2027",
                                                     "Gesamt"};
        // a and c share "Linie 3" and their group comes first, since a starts earliest. Files with
        // no line are grouped under "Summe (ohne Linie)".
        QTest::newRow("linie") << "linie" << QStringList{"a.oee", "c.oee", "Summe Linie 3",
                                                         "b.oee", "d.oee", "Summe (ohne Linie)",
                                                         "Gesamt"};
    }
    // Each group's rows followed by its sum, which sums just those rows.
    void gruppen() {
        QFETCH(QString, Gruppe);
        QFETCH(QStringList, Zeilen);
        TVerlaufModell Modell;
        // The files are given out of start order, d first, so the expected rows prove the model
        // sorts them.
        Modell.Hinzufuegen(
            {VerlaufAuswerten(Datei("d.oee", Schicht(Punkt(2027, 1, 1, 6, 0), 8, 0, 9000, 40))),
             VerlaufAuswerten(
                 Datei("a.oee", Schicht(Punkt(2026, 11, 29, 22, 0), 8, 10, 10000, 10), "Linie 3")),
             VerlaufAuswerten(Datei("b.oee", Schicht(Punkt(2026, 11, 30, 6, 0), 8, 20, 11000, 20))),
             VerlaufAuswerten(
                 Datei("c.oee", Schicht(Punkt(2026, 12, 1, 6, 0), 8, 30, 12000, 30), "Linie 3"))});
        TGruppierung Gruppierung = TGruppierung::Keine;
        // A nonempty Gruppe that GruppierungLesen rejects fails here, rather than silently testing
        // Keine.
        QCOMPARE(Gruppe.isEmpty() || GruppierungLesen(Gruppe, Gruppierung), true);
        Modell.SetGruppierung(Gruppierung);
        QCOMPARE(ErsteSpalte(Modell), Zeilen);
        qint64 Gruppensumme = 0, Alle = 0;
        // Walks the rows, adding each evaluation's quantity to a group total and an overall total.
        // A sum row before the last must equal its group total, which then restarts. The last row,
        // Gesamt, must equal everything.
        for (int Z = 0; Z < Modell.rowCount(); ++Z) {
            const qint64 Menge = Zelle(Modell, Z, "Gesamtmenge").toLongLong();
            if (!Modell.IstSumme(Z)) {
                Gruppensumme += Menge;
                Alle += Menge;
            } else if (Z + 1 < Modell.rowCount()) {
                QCOMPARE(Menge, Gruppensumme);
                Gruppensumme = 0;
            } else {
                QCOMPARE(Menge, Alle);
            }
        }
        // Each file's Gesamtmenge is expected as its Menge plus its Ausschuss, for example 10000 +
        // 10 = 10010 for a.oee.
        QCOMPARE(Alle, qint64(10010 + 11020 + 12030 + 9040));
        // An unknown word such as "jahr" returns false and leaves the out value as it was, here
        // Linie.
        TGruppierung Unbekannt = TGruppierung::Linie;
        QVERIFY(!GruppierungLesen("jahr", Unbekannt));
        QCOMPARE(Unbekannt, TGruppierung::Linie);
    }

    // The trend: each counting evaluation, or each group's sum, in order of
    // start with its table row; the losses summed over what counts.
    void diagrammDaten() {
        // Three shifts given out of start order, with two on Linie 2, so both sorting and grouping
        // show in the points.
        const TOeeEintraege Spaet = Schicht(Punkt(2026, 12, 8, 14, 0), 8, 30, 12000, 30);
        const TOeeEintraege Frueh = Schicht(Punkt(2026, 12, 8, 6, 0), 8, 10, 11000, 20);
        const TOeeEintraege Montag = Schicht(Punkt(2026, 12, 7, 6, 0), 8, 20, 10000, 10);
        TVerlaufModell Modell;
        Modell.Hinzufuegen({VerlaufAuswerten(Datei("spaet.oee", Spaet, "Linie 2")),
                            VerlaufAuswerten(Datei("frueh.oee", Frueh, "Linie 1")),
                            VerlaufAuswerten(Datei("montag.oee", Montag, "Linie 2"))});
        // Without grouping there is one point per counting evaluation, in start order: montag,
        // frueh, spaet. Zeile is the point's table row, so spaet is at 2.
        QList<TTrendPunkt> Punkte = TrendPunkte(Modell.Verlauf());
        QCOMPARE(Punkte.size(), 3);
        QCOMPARE(Punkte.at(0).Name, QString("montag.oee"));
        QCOMPARE(Punkte.at(2).Zeile, 2);
        QCOMPARE(Punkte.at(1).Oee, Ausgewertet(Frueh).Gesamtanlageneffektivitaet);
        // Zeit carries the start as a UTC QDateTime.
        QCOMPARE(Punkte.at(1).Zeit, QDateTime(QDate(2026, 12, 8), QTime(6, 0), Qt::UTC));

        // Grouped by line, the points become the two group sums, and their Zeile points at the sum
        // row in the table.
        Modell.SetGruppierung(TGruppierung::Linie);
        Punkte = TrendPunkte(Modell.Verlauf());
        QCOMPARE(Punkte.size(), 2);
        // Linie 2 began first (Monday), so its sum comes first in time.
        QCOMPARE(Punkte.at(0).Name, QString("Summe Linie 2"));
        QCOMPARE(Modell.index(Punkte.at(0).Zeile, 0).data().toString(), QString("Summe Linie 2"));
        const TOEE M = Ausgewertet(Montag), S = Ausgewertet(Spaet);
        // The group's Vf is expected as the ratio of summed times, not the mean of the two shifts'
        // factors.
        const double Vf =
            (M.Produktionszeit + S.Produktionszeit) / (M.Betriebszeit + S.Betriebszeit);
        QCOMPARE(Punkte.at(0).Vf, Vf);

        // The five losses come in a fixed order. Störungen is the summed stoppage time, 30 + 10 +
        // 20 = 60 minutes.
        const QList<TVerlust> Liste = Verluste(Modell.Verlauf());
        QStringList Namen;
        for (const TVerlust& V : Liste)
            Namen << V.Name;
        QCOMPARE(Namen, (QStringList{"Störungen", "Rüsten", "Stockungen", "Geschwindigkeit",
                                     "Ausschuss"}));
        QCOMPARE(Liste.at(0).Minuten, 60.0);
        QCOMPARE(Liste.at(4).Minuten,
                 M.Ausschusszeit + S.Ausschusszeit + Ausgewertet(Frueh).Ausschusszeit);
    }

    // Periods of one line that share a minute mark both rows and still
    // count; touching periods and other lines do not.
    void ueberschneidung() {
        // frueh (06-14) and spaet (14-22) on Linie 1 only touch at 14:00. andere (07-15) crosses
        // both in time but is on Linie 2, so none of them is an overlap.
        TVerlaufModell Modell;
        Modell.Hinzufuegen(
            {VerlaufAuswerten(
                 Datei("frueh.oee", Schicht(Punkt(2026, 12, 8, 6, 0), 8, 0, 9000, 9), "Linie 1")),
             VerlaufAuswerten(
                 Datei("spaet.oee", Schicht(Punkt(2026, 12, 8, 14, 0), 8, 0, 9000, 9), "Linie 1")),
             VerlaufAuswerten(Datei("andere.oee", Schicht(Punkt(2026, 12, 8, 7, 0), 8, 0, 9000, 9),
                                    "Linie 2"))});
        QVERIFY(!Modell.Verlauf().Ueberschneidungen());
        QCOMPARE(Zelle(Modell, 0, "Hinweis"), QString());

        // Re-adding frueh.oee with an end of 14:01 replaces its row, the same path giving one row.
        // The new period now shares the minute 14:00-14:01 with spaet.
        TOeeEintraege Lang = Schicht(Punkt(2026, 12, 8, 6, 0), 8, 0, 9000, 9);
        Lang.Endezeitpunkt = Punkt(2026, 12, 8, 14, 1);
        Modell.Hinzufuegen({VerlaufAuswerten(Datei("frueh.oee", Lang, "Linie 1"))});
        QVERIFY(Modell.Verlauf().Ueberschneidungen());
        // The order is by start: frueh 06:00, andere 07:00, spaet 14:00.
        QCOMPARE(ErsteSpalte(Modell),
                 (QStringList{"frueh.oee", "andere.oee", "spaet.oee", "Gesamt"}));
        QCOMPARE(Zelle(Modell, 0, "Hinweis"), QString("überschneidet sich mit spaet.oee"));
        QCOMPARE(Zelle(Modell, 2, "Hinweis"), QString("überschneidet sich mit frueh.oee"));
        QCOMPARE(Zelle(Modell, 1, "Hinweis"), QString());
        // Overlapping rows are only marked: all three still count in the total.
        QCOMPARE(Modell.Verlauf().Gesamt().Anzahl(), 3);
    }

    // An unreadable file shows the reader's reason, a failing evaluation its
    // check's message and no figures; neither counts, both stay visible.
    void nichtZaehlend() {
        TVerlaufModell Modell;
        // An empty model still shows the Gesamt row, with an empty OEE but zero times.
        QCOMPARE(ErsteSpalte(Modell), QStringList{"Gesamt"});
        QCOMPARE(Zelle(Modell, 0, "OEE"), QString());
        QCOMPARE(Zelle(Modell, 0, "Betriebszeit"), QString("0"));

        const QString Kaputt = Ordner.filePath("kaputt.oee");
        QFile F(Kaputt);
        QVERIFY(F.open(QIODevice::WriteOnly));
        // Text that is not valid JSON makes the file unreadable.
        F.write("{ kein json");
        F.close();
        TOeeEintraege Falsch = Schicht(Punkt(2026, 12, 9, 6, 0), 8, 0, 9000, 9);
        Falsch.Auftragszeit = 600; // longer than the 480 minutes of the period
        const TOeeEintraege Gut = Schicht(Punkt(2026, 12, 9, 14, 0), 8, 0, 9000, 9);
        Modell.Hinzufuegen({VerlaufAuswerten(Kaputt), VerlaufAuswerten(Datei("falsch.oee", Falsch)),
                            VerlaufAuswerten(Datei("gut.oee", Gut))});
        // falsch and gut sort by their starts. kaputt, which has no readable start, comes after
        // them.
        QCOMPARE(ErsteSpalte(Modell),
                 (QStringList{"falsch.oee", "gut.oee", "kaputt.oee", "Gesamt"}));
        // A failing check shows TOEE's message for code 2 and keeps the start. Figures such as
        // Kalenderzeit stay empty.
        QCOMPARE(Zelle(Modell, 0, "Hinweis"), QString::fromStdString(TOEE::FehlerText(2)));
        QCOMPARE(Zelle(Modell, 0, "Von"), QString("09.12.2026 06:00"));
        QCOMPARE(Zelle(Modell, 0, "Kalenderzeit"), QString());
        // The unreadable file shows exactly the reader's error text, which must not be empty, and
        // shows no Von.
        QCOMPARE(Zelle(Modell, 2, "Hinweis"), OeeDatei::Lesen(Kaputt).Fehler);
        QVERIFY(!Zelle(Modell, 2, "Hinweis").isEmpty());
        QCOMPARE(Zelle(Modell, 2, "Von"), QString());
        // Only gut counts, so the total's OEE equals gut's own.
        QCOMPARE(Modell.Verlauf().Gesamt().Anzahl(), 1);
        QCOMPARE(Zelle(Modell, 3, "OEE"),
                 FormatFactor(Ausgewertet(Gut).Gesamtanlageneffektivitaet));
    }

    // A file named twice, however spelled, is one row; removing and
    // clearing leave the sums right.
    void einmalJeDatei() {
        const QString Pfad = Datei("einmal.oee", Schicht(Punkt(2026, 12, 10, 6, 0), 8, 0, 9000, 9));
        TVerlaufModell Modell;
        Modell.Hinzufuegen({VerlaufAuswerten(Pfad)});
        // The same file named through "/./" is recognised and does not add a second row.
        Modell.Hinzufuegen({VerlaufAuswerten(Ordner.path() + "/./einmal.oee")});
        QCOMPARE(ErsteSpalte(Modell), (QStringList{"einmal.oee", "Gesamt"}));
        // Removing the only evaluation leaves just Gesamt, with a count of 0.
        Modell.Entfernen({0});
        QCOMPARE(ErsteSpalte(Modell), QStringList{"Gesamt"});
        QCOMPARE(Modell.Verlauf().Gesamt().Anzahl(), 0);
    }

    // Folders are searched with their subfolders for ".oee" in any case;
    // a file named itself is taken whatever it is.
    void dateienSammeln() {
        QTemporaryDir Baum;
        // The tree has two top-level matches and one nested one. notiz.txt, a.oee.bak and a file
        // named just "oee" must not be collected.
        QVERIFY(QDir(Baum.path()).mkpath("Woche 50/Linie 3"));
        for (const char* Name : {"a.oee", "B.OEE", "Woche 50/Linie 3/c.Oee", "notiz.txt",
                                 "a.oee.bak", "Woche 50/oee"}) {
            QFile F(Baum.filePath(Name));
            QVERIFY(F.open(QIODevice::WriteOnly));
        }
        const QString Einzeln = Ordner.filePath("einzeln.txt");
        const QString Fehlt = Ordner.filePath("fehlt.oee");
        const QDir B(Baum.path());
        // Expected: Einzeln first, since it was named and is taken despite being .txt. Then the
        // folder's three matches, in the order listed. Then the missing Fehlt, kept because it was
        // named.
        QCOMPARE(VerlaufDateien({Einzeln, Baum.path(), Fehlt}),
                 (QStringList{Einzeln, B.filePath("B.OEE"), B.filePath("Woche 50/Linie 3/c.Oee"),
                              B.filePath("a.oee"), Fehlt}));
    }

    // The reader runs off the GUI thread and hands over every file once;
    // a cancelled run hands over nothing.
    void leser() {
        QTemporaryDir Baum;
        for (int I = 0; I < 600; ++I)
            QCOMPARE(
                OeeDatei::Schreiben(Baum.filePath(QString("s%1.oee").arg(I)),
                                    Schicht(Punkt(2026, 12, 1, 0, 0) + I, 8, I % 50, 9000 + I, 9)),
                QString());
        TVerlaufLeser Leser;
        QSignalSpy Gelesen(&Leser, &TVerlaufLeser::Gelesen);
        QSignalSpy Beendet(&Leser, &TVerlaufLeser::Beendet);
        QSignalSpy Fortschritt(&Leser, &TVerlaufLeser::Fortschritt);
        // Laeuft is true at once after Starten, so the reading runs in the background. The wait
        // allows up to 60 seconds for Beendet.
        Leser.Starten({Baum.path()});
        QVERIFY(Leser.Laeuft());
        QTRY_COMPARE_WITH_TIMEOUT(Beendet.count(), 1, 60000);
        // Gelesen is emitted once per run, with the whole series as a TVerlauf in its first
        // argument.
        QCOMPARE(Gelesen.count(), 1);
        QVERIFY(!Fortschritt.isEmpty());
        const auto Verlauf = Gelesen.front().front().value<TVerlauf>();
        QCOMPARE(Verlauf.Auswertungen().size(), 600);
        QCOMPARE(Verlauf.Gesamt().Anzahl(), 600);
        // Added to the series it was given, whose files count once.
        TVerlauf Basis;
        // The base holds s0.oee, which is also in the folder, and a missing file. 600 + 1 = 601
        // rows shows that s0.oee counts once and the missing file is kept.
        Basis.Hinzufuegen({VerlaufAuswerten(Baum.filePath("s0.oee")),
                           VerlaufAuswerten(Ordner.filePath("fehlt.oee"))});
        Leser.Starten({Baum.path()}, Basis);
        QTRY_COMPARE_WITH_TIMEOUT(Beendet.count(), 2, 60000);
        QCOMPARE(Gelesen.count(), 2);
        QCOMPARE(Gelesen.back().front().value<TVerlauf>().Auswertungen().size(), 601);

        // Abbrechen emits Beendet straight away and stops the run. After the 50 ms wait, neither a
        // late Gelesen nor a second Beendet has arrived.
        Leser.Starten({Baum.path()});
        Leser.Abbrechen();
        QCOMPARE(Beendet.count(), 3);
        QVERIFY(!Leser.Laeuft());
        QTest::qWait(50);
        QCOMPARE(Gelesen.count(), 2);
        QCOMPARE(Beendet.count(), 3);
    }

    // The copy holds the header and every row as shown, a multi-line
    // reason on one line.
    void kopie() {
        // An empty file, which the reader cannot evaluate.
        const QString Kaputt = Ordner.filePath("leer.oee");
        QFile F(Kaputt);
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.close();
        TVerlaufModell Modell;
        Modell.Hinzufuegen(
            {VerlaufAuswerten(Kaputt),
             VerlaufAuswerten(Datei("k.oee", Schicht(Punkt(2026, 12, 2, 6, 0), 8, 0, 9000, 9)))});
        Modell.SetGruppierung(TGruppierung::Tag);
        // The header, one line per row, and an empty string after the final CRLF give rowCount + 2
        // pieces.
        const QStringList Zeilen = VerlaufTabelle::AlsText(Modell.Verlauf()).split("\r\n");
        QCOMPARE(Zeilen.size(), Modell.rowCount() + 2);
        QCOMPARE(Zeilen.front(), VerlaufTabelle::Titel().join('\t'));
        QCOMPARE(Zeilen.back(), QString());
        for (int Z = 0; Z < Modell.rowCount(); ++Z) {
            const QStringList Zellen = Zeilen.at(Z + 1).split('\t');
            QCOMPARE(Zellen.size(), int(VerlaufTabelle::Anzahl));
            QCOMPARE(Zellen.front(), Modell.index(Z, 0).data().toString());
            QString Hinweis = Modell.index(Z, VerlaufTabelle::Hinweis).data().toString();
            // A multi-line Hinweis becomes one line, with each line break turned into a space.
            QCOMPARE(Zellen.back(), Hinweis.replace('\n', ' '));
        }
        // Model row 1 is the day sum that follows k.oee.
        QCOMPARE(Zeilen.at(2).section('\t', 0, 0), QString("Summe 02.12.2026"));
        const QString Html = VerlaufTabelle::AlsHtml(Modell.Verlauf());
        // One <tr> for the header plus one per row.
        QCOMPARE(Html.count("<tr>"), Modell.rowCount() + 1);
        QVERIFY(Html.contains("<th>Gutstückmenge</th>"));
    }

    // CSV: a text with the separator, a quote or a line break is quoted; one
    // a spreadsheet would take for a formula starts with an apostrophe;
    // every figure is the cell's value with at most two decimals and a
    // decimal comma, the factors in per cent.
    void csv_data() {
        QTest::addColumn<QString>("Linie");
        QTest::addColumn<QString>("Feld");
        // Each row pairs a Linie with its expected CSV field. Plain text stays as it is, a
        // separator wraps the field in quotes, and inner quotes are doubled. A leading =, - or @
        // gets an apostrophe.
        QTest::newRow("schlicht") << "Linie 3"
                                  << "Linie 3";
        QTest::newRow("Trenner") << "Linie; 3"
                                 << "\"Linie; 3\"";
        QTest::newRow("Anführung") << "Sag \"A\""
                                   << "\"Sag \"\"A\"\"\"";
        QTest::newRow("Formel") << "=SUMME(A1:A9)"
                                << "'=SUMME(A1:A9)";
        QTest::newRow("Minus") << "-3"
                               << "'-3";
        QTest::newRow("At") << "@A1"
                            << "'@A1";
    }
    void csv() {
        QFETCH(QString, Linie);
        QFETCH(QString, Feld);
        TVerlaufModell Modell;
        Modell.Hinzufuegen({VerlaufAuswerten(
            Datei("c.oee", Schicht(Punkt(2026, 12, 2, 6, 0), 8, 7, 9001, 9), Linie))});
        // Grouping by line adds a line sum row, so sum rows are checked as well.
        Modell.SetGruppierung(TGruppierung::Linie);
        const QByteArray Daten = VerlaufAlsCsv(Modell.Verlauf());
        // The data starts with the UTF-8 byte order mark, cut off with mid(3) before splitting.
        QVERIFY(Daten.startsWith("\xEF\xBB\xBF"));
        const QStringList Zeilen = QString::fromUtf8(Daten.mid(3)).split("\r\n");
        QCOMPARE(Zeilen.size(), Modell.rowCount() + 2);
        QVERIFY(Zeilen.front().startsWith("Datei;Linie;Schicht;Von;Bis;Kalenderzeit;"));
        QVERIFY(Zeilen.front().endsWith(";VF [%];LF [%];QF [%];OEE [%];Hinweis"));
        // The first data row: file, the line field, an empty Schicht, then Von and Bis.
        QVERIFY(Zeilen.at(1).startsWith("c.oee;" + Feld + ";;02.12.2026 06:00;02.12.2026 14:00;"));
        for (int Z = 0; Z < Modell.rowCount(); ++Z) {
            // The figures are the cells before the last ("Hinweis", empty here).
            const QStringList Zellen = Zeilen.at(Z + 1).split(';');
            // Figuren is the number of numeric columns from ErsteZahl to Oee. They are indexed
            // from the end of the row because a quoted "Linie; 3" splits into an extra cell at the
            // front.
            const int Figuren = VerlaufTabelle::Oee - VerlaufTabelle::ErsteZahl + 1;
            QCOMPARE(Zellen.back(), QString());
            const TVerlaufZeile& Zeile = Modell.Verlauf().Zeilen().at(Z);
            for (int S = VerlaufTabelle::ErsteZahl; S <= VerlaufTabelle::Oee; ++S) {
                const VerlaufTabelle::TZellwert W =
                    VerlaufTabelle::Wert(Modell.Verlauf(), Zeile, S);
                // Only the last four numeric columns are factors.
                QCOMPARE(W.Art == VerlaufTabelle::TZellwert::TArt::Faktor,
                         S > VerlaufTabelle::Oee - 4);
                const double Zahl =
                    W.Art == VerlaufTabelle::TZellwert::TArt::Faktor ? W.Zahl * 100 : W.Zahl;
                const QString Text =
                    Zellen.at(Zellen.size() - 1 - Figuren + S - VerlaufTabelle::ErsteZahl);
                // No decimal point and at most two digits after the comma. The value must equal
                // the cell's value rounded to two decimals, for example 87.654 as "87,65".
                QVERIFY2(!Text.contains('.') && Text.section(',', 1).size() <= 2, qPrintable(Text));
                QCOMPARE(QString(Text).replace(',', '.').toDouble(), std::round(Zahl * 100) / 100);
            }
        }
    }
};

// Runs the suite with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstVerlauf)
#include "tst_verlauf.moc"
