/*
 * Turns the program's arguments into a TAufruf. The program's name is skipped, and each known
 * option takes the words that follow it. A missing or unknown value adds a German line to Fehler
 * and parsing goes on, so every problem can be reported at once. Any other word is held back, and
 * it becomes Datei only if it is the single one and no unknown option appeared.
 */
#include "app/Aufruf.h"

namespace {

// Any word with a leading dash counts as an option. Such a word can't be a value of --gruppe or
// --ausgabe, and it ends the list after --verlauf.
bool IstOption(const QString& Argument) {
    return Argument.startsWith(QLatin1Char('-'));
}

} // namespace

TAufruf AufrufLesen(const QStringList& Argumente) {
    TAufruf Aufruf;
    QStringList Dateien;
    bool Fremd = false;
    // Starts at 1 because the first entry is the program's name.
    for (qsizetype I = 1; I < Argumente.size(); ++I) {
        const QString& Argument = Argumente[I];
        if (Argument == QLatin1String("--verlauf")) {
            Aufruf.MitVerlauf = true;
            const qsizetype Vorher = Aufruf.Verlauf.size();
            while (I + 1 < Argumente.size() && !IstOption(Argumente[I + 1]))
                Aufruf.Verlauf << Argumente[++I];
            // The comparison is with the size before this option, so an empty second --verlauf is
            // reported even when an earlier one named paths.
            if (Aufruf.Verlauf.size() == Vorher)
                Aufruf.Fehler << QStringLiteral("Nach --verlauf fehlt eine Datei oder ein Ordner.");
        } else if (Argument == QLatin1String("--gruppe")) {
            // When the value is missing, the next option is not consumed, so it is still parsed on
            // its own turn.
            if (I + 1 >= Argumente.size() || IstOption(Argumente[I + 1]))
                Aufruf.Fehler << QStringLiteral(
                    "Nach --gruppe fehlt die Gruppierung: linie, tag, woche oder monat.");
            else if (!GruppierungLesen(Argumente[++I], Aufruf.Gruppierung))
                Aufruf.Fehler << QStringLiteral("Unbekannte Gruppierung „%1“: erlaubt sind "
                                                "linie, tag, woche und monat.")
                                     .arg(Argumente[I]);
        } else if (Argument == QLatin1String("--ausgabe")) {
            if (I + 1 >= Argumente.size() || IstOption(Argumente[I + 1]))
                Aufruf.Fehler << QStringLiteral("Nach --ausgabe fehlt die Datei, in die "
                                                "geschrieben wird (.xlsx, .csv oder .pdf).");
            else
                Aufruf.Ausgabe = Argumente[++I];
        } else if (Argument == QLatin1String("--help")) {
            Aufruf.Hilfe = true;
        } else if (IstOption(Argument)) {
            // Unknown options are only flagged. A value that follows one lands among the plain
            // words, and the flag then keeps all of them from becoming Datei.
            Fremd = true;
        } else {
            Dateien << Argument;
        }
    }
    // One word names the file, as it always has; more are ignored, and so is
    // a word beside another's option, which may be its value ("-style
    // windows").
    if (!Fremd && Dateien.size() == 1)
        Aufruf.Datei = Dateien.front();
    return Aufruf;
}
