/*
 * Data-driven test of AufrufLesen. Each row gives the arguments together with the expected file,
 * series paths, grouping and German error lines. lesen derives the expected MitVerlauf and output
 * path from the arguments themselves.
 */
#include "app/Aufruf.h"

#include <QTest>

// Needed so TGruppierung can be a test column and a QFETCH type.
Q_DECLARE_METATYPE(TGruppierung)

// The command line: a file, a series with its grouping, and the German
// line for each value that is missing or unknown.
class TstAufruf : public QObject {
    Q_OBJECT
private slots:
    void lesen_data() {
        QTest::addColumn<QStringList>("Argumente");
        QTest::addColumn<QString>("Datei");
        QTest::addColumn<QStringList>("Verlauf");
        QTest::addColumn<TGruppierung>("Gruppierung");
        QTest::addColumn<QStringList>("Fehler");
        // Keine is expected wherever no valid --gruppe value is given.
        const auto G = TGruppierung::Keine;
        QTest::newRow("nichts") << QStringList{} << "" << QStringList{} << G << QStringList{};
        QTest::newRow("datei") << QStringList{"a.oee"} << "a.oee" << QStringList{} << G
                               << QStringList{};
        // Qt's options may take a value: no word is taken for a file then.
        QTest::newRow("fremde Option")
            << QStringList{"-style", "windows"} << "" << QStringList{} << G << QStringList{};
        // The Qt option after the series ends it, and its value is taken as neither a path nor the
        // file.
        QTest::newRow("fremde Option, verlauf")
            << QStringList{"--verlauf", "b", "-reverse", "c.oee"} << "" << QStringList{"b"} << G
            << QStringList{};
        // The series collects words until the next option, and the grouping value is accepted
        // regardless of case.
        QTest::newRow("verlauf") << QStringList{"--verlauf", "Woche 50", "x.OEE", "--gruppe",
                                                "Woche"}
                                 << "" << QStringList{"Woche 50", "x.OEE"} << TGruppierung::Woche
                                 << QStringList{};
        QTest::newRow("datei und verlauf")
            << QStringList{"a.oee", "--gruppe", "linie", "--verlauf", "b"} << "a.oee"
            << QStringList{"b"} << TGruppierung::Linie << QStringList{};
        // An option directly after --verlauf produces the error line, yet MitVerlauf holds and
        // --gruppe is still read.
        QTest::newRow("verlauf leer")
            << QStringList{"--verlauf", "--gruppe", "tag"} << "" << QStringList{}
            << TGruppierung::Tag << QStringList{"Nach --verlauf fehlt eine Datei oder ein Ordner."};
        QTest::newRow("gruppe fehlt")
            << QStringList{"--verlauf", "b", "--gruppe"} << "" << QStringList{"b"} << G
            << QStringList{"Nach --gruppe fehlt die Gruppierung: linie, tag, woche oder monat."};
        // An unknown grouping leaves Keine, and the following word is still taken as the file.
        QTest::newRow("gruppe unbekannt")
            << QStringList{"--gruppe", "jahr", "c.oee"} << "c.oee" << QStringList{} << G
            << QStringList{"Unbekannte Gruppierung „jahr“: erlaubt sind linie, tag, woche und "
                           "monat."};
        QTest::newRow("ausgabe") << QStringList{"--verlauf", "KW 50",     "--gruppe",
                                                "tag",       "--ausgabe", "kw50.xlsx"}
                                 << "" << QStringList{"KW 50"} << TGruppierung::Tag
                                 << QStringList{};
        // Without its value, the output stays empty, so the call is not headless.
        QTest::newRow("ausgabe fehlt")
            << QStringList{"a.oee", "--ausgabe"} << "a.oee" << QStringList{} << G
            << QStringList{"Nach --ausgabe fehlt die Datei, in die geschrieben wird (.xlsx, .csv "
                           "oder .pdf)."};
        // Two file names: neither is taken, and no error line is produced.
        QTest::newRow("zwei dateien")
            << QStringList{"a.oee", "b.oee"} << "" << QStringList{} << G << QStringList{};
    }
    void lesen() {
        QFETCH(QStringList, Argumente);
        QFETCH(QString, Datei);
        QFETCH(QStringList, Verlauf);
        QFETCH(TGruppierung, Gruppierung);
        QFETCH(QStringList, Fehler);
        // The program name is prepended, as Befehlszeile delivers it.
        const TAufruf Aufruf = AufrufLesen(QStringList{"oee-rechner"} + Argumente);
        QCOMPARE(Aufruf.Datei, Datei);
        QCOMPARE(Aufruf.Verlauf, Verlauf);
        QCOMPARE(Aufruf.MitVerlauf, Argumente.contains("--verlauf"));
        QCOMPARE(Aufruf.Gruppierung, Gruppierung);
        QCOMPARE(Aufruf.Fehler, Fehler);
        const qsizetype Ausgabe = Argumente.indexOf("--ausgabe");
        // value() past the end returns an empty QString, which matches the rows where the output
        // path is missing.
        QCOMPARE(Aufruf.Ausgabe, Ausgabe >= 0 ? Argumente.value(Ausgabe + 1) : QString());
        QCOMPARE(Aufruf.OhneFenster(), !Aufruf.Ausgabe.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstAufruf)
#include "tst_aufruf.moc"
