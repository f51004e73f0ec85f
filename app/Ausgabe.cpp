/*
 * Runs the program without a window. --help prints the usage, and parse errors are reported before
 * anything is read. The output file's suffix picks the format. A single .oee file written as .xlsx
 * without --verlauf becomes one evaluation workbook through EinzelneMappe. Every other case reads
 * the series synchronously through TVerlaufLeser in a local event loop and writes it as CSV, PDF
 * or XLSX. Every message goes through Melden to stderr, and the result is the exit code 0 or 1.
 */
#include "app/Ausgabe.h"

#include "app/Aufruf.h"
#include "oeefile/OeeDatei.h"
#include "platform/DateiSchreiben.h"
#include "report/AuswertungXlsx.h"
#include "report/FeldFiguren.h"
#include "series/VerlaufCsv.h"
#include "series/VerlaufLeser.h"
#include "series/VerlaufPdf.h"
#include "series/VerlaufXlsx.h"
#include "version/vinfo.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <algorithm>
#include <iostream>

namespace {

// Newlines become spaces, so a multi-line reason stays one prefixed stderr line. std::endl flushes
// it at once.
void Melden(const QString& Text) {
    QString Zeile = Text;
    Zeile.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::cerr << "oee-rechner: " << Zeile.toStdString() << std::endl;
}

// The series as the window would show it, read on every core.
TVerlauf SerieLesen(const QStringList& Pfade, TGruppierung Gruppierung) {
    TVerlauf Ergebnis;
    // The grouping is set on the empty result before it is handed to Starten together with the
    // paths.
    Ergebnis.SetGruppierung(Gruppierung);
    TVerlaufLeser Leser;
    QEventLoop Schleife;
    // Each Gelesen replaces the result as a whole, so the series returned is the last one emitted
    // before Beendet.
    QObject::connect(&Leser, &TVerlaufLeser::Gelesen,
                     [&Ergebnis](const TVerlauf& Verlauf) { Ergebnis = Verlauf; });
    QObject::connect(&Leser, &TVerlaufLeser::Beendet, &Schleife, &QEventLoop::quit);
    // Both connections exist before Starten, and exec() blocks until Beendet quits the loop.
    Leser.Starten(Pfade, Ergebnis);
    Schleife.exec();
    return Ergebnis;
}

QString Programm() {
    return QString::fromStdString(ProgrammUndVersion());
}

// One evaluation as the workbook of the main window, without the window:
// the file's entries evaluated, every figure as the window would show it.
QByteArray EinzelneMappe(const QString& Datei, QString& Fehler) {
    // On a read failure, the reader's own reason is handed back with empty data. The caller
    // decides by Fehler alone.
    const TOeeGelesen Gelesen = OeeDatei::Lesen(Datei);
    if (!Gelesen.Gelungen()) {
        Fehler = Gelesen.Fehler;
        return {};
    }
    TAuswertungsMappe Mappe;
    Gelesen.Eintraege.In(Mappe.Figuren);
    // A nonzero code from Berechne becomes its text, and nothing is built.
    if (const std::int32_t Code = Mappe.Figuren.Berechne(); Code != 0) {
        Fehler = QString::fromStdString(TOEE::FehlerText(Code));
        return {};
    }
    Mappe.Von = Gelesen.Eintraege.Startzeitpunkt;
    Mappe.Bis = Gelesen.Eintraege.Endezeitpunkt;
    TErgebnisBericht& Bericht = Mappe.Bericht;
    Bericht.Titel = Programm();
    Bericht.AngabenEintragen(Gelesen.Eigenschaften);
    // One row per entry of Felder, with the text computed from the evaluated figures.
    for (const TFeld& Feld : Felder)
        Bericht.ZeileAnfuegen(Feld, FeldText(Feld, Mappe.Figuren));
    // Mappe.Daten may also fill Fehler, and the caller checks it before writing.
    return Mappe.Daten(Fehler);
}

} // namespace

QString Verwendung() {
    return QStringLiteral(
        "Aufruf: oee-rechner [DATEI.oee] [--verlauf PFAD…] [--gruppe linie|tag|woche|monat]\n"
        "                    [--ausgabe DATEI.xlsx|.csv|.pdf]\n"
        "\n"
        "Ohne --ausgabe öffnet sich das Programm: DATEI.oee im Hauptfenster, die Dateien\n"
        "und Ordner nach --verlauf (Ordner mit ihren Unterordnern) im Fenster „OEE-Verlauf“.\n"
        "\n"
        "  --verlauf PFAD…  .oee-Dateien und Ordner einer Auswertungsreihe\n"
        "  --gruppe G       Summen je Linie, Tag, Woche oder Monat\n"
        "  --ausgabe DATEI  schreibt die Reihe (oder die eine Auswertung) in DATEI, ohne ein\n"
        "                   Fenster zu zeigen: .xlsx als Excel-Arbeitsmappe, .csv für\n"
        "                   jede Tabellenkalkulation, .pdf zum Drucken (A4 quer)\n"
        "  --help           zeigt diese Hilfe\n"
        "\n"
        "Rückgabewert: 0, wenn die Datei geschrieben wurde; 1, wenn nichts geschrieben werden\n"
        "konnte (Meldung auf der Standardfehlerausgabe).\n"
        "\n"
        "Beispiel, der Wochenbericht aller Linien mit Tagessummen:\n"
        "  oee-rechner --verlauf Auswertungen/KW50 --gruppe tag --ausgabe KW50.xlsx\n");
}

int OhneFensterAusfuehren(const TAufruf& Aufruf) {
    // Help wins over everything else, parse errors included. It goes to stdout and exits with 0.
    if (Aufruf.Hilfe) {
        std::cout << Verwendung().toStdString() << std::flush;
        return 0;
    }
    // All parse errors are listed, not just the first, and nothing is read or written.
    if (!Aufruf.Fehler.isEmpty()) {
        for (const QString& Fehler : Aufruf.Fehler)
            Melden(Fehler);
        return 1;
    }
    const QFileInfo Ziel(Aufruf.Ausgabe);
    // QFileInfo::suffix takes the part after the last dot, lower-cased, so "Bericht.XLSX" gives
    // "xlsx".
    const QString Art = Ziel.suffix().toLower();
    if (Art != QLatin1String("csv") && Art != QLatin1String("xlsx") &&
        Art != QLatin1String("pdf")) {
        Melden(QStringLiteral("Unbekannte Art der Ausgabe „%1“: erlaubt sind .xlsx, .csv und .pdf.")
                   .arg(Ziel.fileName()));
        return 1;
    }
    QStringList Pfade = Aufruf.Verlauf;
    // The main file goes first, so it leads the series.
    if (!Aufruf.Datei.isEmpty())
        Pfade.prepend(Aufruf.Datei);
    if (Pfade.isEmpty()) {
        Melden(QStringLiteral("Nichts zu schreiben: eine .oee-Datei oder --verlauf PFAD angeben."));
        return 1;
    }
    QString Fehler;
    // Without --verlauf, Pfade being non-empty means Datei is set. A single file written as .csv
    // or .pdf still goes through the series path below, as a one-file series.
    if (!Aufruf.MitVerlauf && Art == QLatin1String("xlsx")) {
        const QByteArray Inhalt = EinzelneMappe(Aufruf.Datei, Fehler);
        if (Fehler.isEmpty())
            Fehler = DateiSchreiben(Ziel.absoluteFilePath(), Inhalt);
        if (!Fehler.isEmpty())
            Melden(Fehler);
        return Fehler.isEmpty() ? 0 : 1;
    }
    const TVerlauf Verlauf = SerieLesen(Pfade, Aufruf.Gruppierung);
    // Empty when the paths held no .oee file at all.
    if (Verlauf.Auswertungen().isEmpty()) {
        Melden(QStringLiteral("Keine Auswertung gefunden in: %1")
                   .arg(Pfade.join(QStringLiteral(", "))));
        return 1;
    }
    // Files none of which could be read make no report: their reasons are
    // all it would hold.
    const auto& Alle = Verlauf.Auswertungen();
    // Three unreadable files give "Keine der 3 Dateien …" with the first reason. A single one
    // gives just its reason.
    if (std::none_of(Alle.cbegin(), Alle.cend(),
                     [](const TVerlaufAuswertung& A) { return A.Gelesen; })) {
        Melden(Alle.size() == 1
                   ? Alle.front().Grund
                   : QStringLiteral("Keine der %1 Dateien lässt sich lesen, zuerst: %2")
                         .arg(Alle.size())
                         .arg(Alle.front().Grund));
        return 1;
    }
    // Among the three writers, only VerlaufAlsXlsx can report an error through Fehler.
    const QByteArray Inhalt = Art == QLatin1String("csv") ? VerlaufAlsCsv(Verlauf)
                              : Art == QLatin1String("pdf")
                                  ? VerlaufAlsPdf(Verlauf, Programm(), QDateTime::currentDateTime())
                                  : VerlaufAlsXlsx(Verlauf, Programm(), Fehler);
    // The file is written only when the content was built without error. An empty result from
    // DateiSchreiben means success.
    if (Fehler.isEmpty())
        Fehler = DateiSchreiben(Ziel.absoluteFilePath(), Inhalt);
    if (!Fehler.isEmpty()) {
        Melden(Fehler);
        return 1;
    }
    // What the file lists as unread, once it is written.
    for (const TVerlaufAuswertung& A : Verlauf.Auswertungen())
        if (!A.Gelesen)
            Melden(QStringLiteral("nicht gelesen: %1: %2")
                       .arg(QDir::toNativeSeparators(A.Pfad), A.Grund));
    return 0;
}
