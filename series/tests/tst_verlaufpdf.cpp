/*
 * Exports a generated series as PDF and reads the result back with poppler's command-line tools
 * through Poppler. pdfinfo gives page size and count, pdftotext gives each page's headers, column
 * titles and the table's first cells, and pdffonts lists the fonts. blatt builds its series
 * through Verlauf, which writes sample evaluation files into the test's temporary folder, reads
 * each back with VerlaufAuswerten, adds them and sets the grouping.
 */
#include "oeefile/tests/OeeBeispiel.h"
#include "platform/tests/Poppler.h"
#include "series/Verlauf.h"
#include "series/VerlaufPdf.h"
#include "series/VerlaufTabelle.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Seite(const QString& Pdf, int Nummer) {
    const QString N = QString::number(Nummer);
    // -f and -l both N to extract one page, and - to send the text to standard output. -layout
    // keeps a table row on one text line, which the first-cell pattern in blatt relies on.
    return QString::fromUtf8(Poppler("pdftotext", {"-layout", "-f", N, "-l", N, Pdf, "-"}));
}

// A column's name whole, or broken into a first part with a hyphen and the
// rest as a word of its own.
bool Spaltenname(const QString& Text, const QString& Titel) {
    if (Text.contains(Titel))
        return true;
    // Tries every split leaving at least two characters on each side, with the rest searched as a
    // whole word. For Leistung this runs from Le- with istung to Leistu- with ng.
    for (int I = 2; I < Titel.size() - 1; ++I)
        if (Text.contains(Titel.left(I) + '-') &&
            Text.contains(QRegularExpression("\\b" + Titel.mid(I) + "\\b")))
            return true;
    return false;
}

} // namespace

// The series as PDF, read back with poppler's tools.
class TstVerlaufPdf : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;

    // Anzahl shifts of eight hours from Monday 07.12.2026 06:00 on, three
    // a day, alternating between two lines; each with its own stoppage so
    // that the rows differ.
    TVerlauf Verlauf(int Anzahl, TGruppierung Gruppierung) {
        QList<TVerlaufAuswertung> Gelesen;
        const QDateTime Beginn(QDate(2026, 12, 7), QTime(6, 0));
        for (int I = 0; I < Anzahl; ++I) {
            TOeeEintraege E = BeispielEintraege(420);
            // Shifts follow each other without gaps, so 120 shifts span 40 days.
            const QDateTime Von = Beginn.addSecs(I * 8 * 3600);
            const QDateTime Bis = Von.addSecs(8 * 3600);
            E.Startzeitpunkt = Punkt(Von.date().year(), Von.date().month(), Von.date().day(),
                                     Von.time().hour(), 0);
            E.Endezeitpunkt = Punkt(Bis.date().year(), Bis.date().month(), Bis.date().day(),
                                    Bis.time().hour(), 0);
            E.Stoerzeit = 10 + I;
            // Three-digit zero-padded names such as s007.oee match the pattern blatt searches for.
            const QString Pfad = Ordner.filePath(QString("s%1.oee").arg(I, 3, 10, QChar('0')));
            const QString Fehler =
                OeeDatei::Schreiben(Pfad, E, {QString("Linie %1").arg(I % 2 + 1), {}, {}});
            if (!Fehler.isEmpty())
                qFatal("%s", qPrintable(Fehler));
            Gelesen << VerlaufAuswerten(Pfad);
        }
        TVerlauf V;
        V.Hinzufuegen(Gelesen);
        V.SetGruppierung(Gruppierung);
        return V;
    }

private slots:
    void blatt_data() {
        QTest::addColumn<int>("Anzahl");
        QTest::addColumn<TGruppierung>("Gruppierung");
        QTest::addColumn<QString>("Auswahl");
        QTest::addColumn<int>("MindestSeiten");
        // 120 shifts over 40 days, with a sum a day: several table pages.
        QTest::newRow("nach Tag") << 120 << TGruppierung::Tag
                                  << "120 Auswertungen · 07.12.2026 06:00 bis 16.01.2027 06:00 · "
                                     "Gruppiert nach Tag"
                                  << 4;
        QTest::newRow("eine") << 1 << TGruppierung::Keine
                              << "1 Auswertung · 07.12.2026 06:00 bis 07.12.2026 14:00 · "
                                 "ohne Gruppierung"
                              << 2;
    }

    // The charts on the first page, then the table: every row once, in
    // order, under the header row; every page headed and numbered.
    void blatt() {
        QFETCH(int, Anzahl);
        QFETCH(TGruppierung, Gruppierung);
        QFETCH(QString, Auswahl);
        QFETCH(int, MindestSeiten);
        const TVerlauf V = Verlauf(Anzahl, Gruppierung);
        const QDateTime Exportiert(QDate(2026, 12, 14), QTime(10, 30));
        // Each data row writes its own file, named after its tag.
        const QString Pdf = Ordner.filePath(QString("%1.pdf").arg(QTest::currentDataTag()));
        {
            QFile Datei(Pdf);
            QVERIFY(Datei.open(QIODevice::WriteOnly));
            QVERIFY(Datei.write(VerlaufAlsPdf(V, "OEE-Rechner 6.1.0.7", Exportiert)) > 0);
        }

        const QString Info = QString::fromUtf8(Poppler("pdfinfo", {Pdf}));
        // 842 by 595 points is A4 in landscape; the fraction is optional in case pdfinfo prints
        // decimals.
        QVERIFY2(Info.contains(QRegularExpression("Page size: +842(\\.\\d+)? x 595(\\.\\d+)? pts")),
                 qPrintable(Info));
        const QRegularExpressionMatch Treffer = QRegularExpression("Pages: +(\\d+)").match(Info);
        QVERIFY2(Treffer.hasMatch(), qPrintable(Info));
        const int Seiten = Treffer.captured(1).toInt();
        QVERIFY2(Seiten >= MindestSeiten, qPrintable(Info));

        // The first cells of the table in order: file names, the sums, "Gesamt".
        QStringList Erwartet;
        // The expected order comes from the table model itself, so the PDF's rows are checked
        // against the model rather than a fixed list.
        for (const TVerlaufZeile& Zeile : V.Zeilen())
            Erwartet << VerlaufTabelle::Zelle(V, Zeile, VerlaufTabelle::Datei);
        QVERIFY(Erwartet.back() == "Gesamt");
        QVERIFY(Gruppierung == TGruppierung::Keine || Erwartet.contains("Summe 07.12.2026"));
        QStringList Gefunden;
        // A line counts as a table row when it starts, after spaces, with a file name, a sum label
        // or Gesamt followed by a space.
        const QRegularExpression Erste("^ *(s\\d{3}\\.oee|Summe \\d\\d\\.\\d\\d\\.\\d{4}|Gesamt) ");
        for (int N = 1; N <= Seiten; ++N) {
            const QString Text = Seite(Pdf, N);
            for (const QString& Teil :
                 {QString("OEE-Verlauf"), Auswahl,
                  QString("Programm: OEE-Rechner 6.1.0.7 · Exportiert am: 14.12.2026 10:30"),
                  QString("Seite %1 von %2").arg(N).arg(Seiten)})
                QVERIFY2(Text.contains(Teil),
                         qPrintable(QString("Seite %1 ohne \"%2\":\n%3").arg(N).arg(Teil, Text)));
            // Page 1 holds the charts, so its lines are not collected, and a table row printed
            // there would make Gefunden differ.
            if (N == 1) {
                for (const char* Teil : {"Verluste in Minuten", "Störungen", "Ausschuss"})
                    QVERIFY2(Text.contains(Teil), qPrintable(Text));
                continue;
            }
            for (const QString& Titel : VerlaufTabelle::Titel())
                QVERIFY2(
                    Spaltenname(Text, Titel),
                    qPrintable(QString("Seite %1 ohne Spalte %2:\n%3").arg(N).arg(Titel, Text)));
            for (const QString& Zeile : Text.split('\n')) {
                const QRegularExpressionMatch Z = Erste.match(Zeile);
                if (Z.hasMatch())
                    Gefunden << Z.captured(1);
            }
        }
        QCOMPARE(Gefunden, Erwartet);

        // One face, embedded: a second one would turn all text bold under
        // Wine.
        const QStringList Schriften =
            QString::fromUtf8(Poppler("pdffonts", {Pdf})).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(Schriften.size() > 2, qPrintable(Schriften.join('\n')));
        // pdffonts prints a header line and a rule before one line per font; the emb column's
        // position is taken from the header.
        const qsizetype Emb = Schriften.front().indexOf("emb");
        QSet<QString> Namen;
        for (const QString& Zeile : Schriften.mid(2)) {
            QVERIFY2(Zeile.mid(Emb, 3) == "yes", qPrintable(Zeile));
            // The name is the first field with the subset prefix up to + removed, so several
            // subsets of one face count as one name.
            Namen << Zeile.section(' ', 0, 0).section('+', 1);
        }
        QVERIFY2(Namen.size() == 1, qPrintable(Schriften.join('\n')));
    }
};

QTEST_MAIN(TstVerlaufPdf)
#include "tst_verlaufpdf.moc"
