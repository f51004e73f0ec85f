/*
 * Turns one .oee file into a series entry. OeeDatei reads the file, by path or from bytes already
 * read. Uebernehmen then fills in the file's names and, when reading succeeded, Berechnen
 * evaluates the entries. A failure at either step leaves the reason in Grund and Zaehlt false.
 */
#include "series/VerlaufAuswertung.h"

#include "rtl/Errors.h"

#include <QFileInfo>

namespace {

// Evaluates the entries the file was read with into Auswertung.
void Berechnen(TVerlaufAuswertung& Auswertung) {
    Auswertung.Eintraege.In(Auswertung.Figuren);
    try {
        // A nonzero code from Berechne, or an arithmetic error it throws, becomes the reason and
        // leaves Zaehlt false. The file then still shows but counts in no sum.
        if (const int32_t Code = Auswertung.Figuren.Berechne(); Code != 0) {
            Auswertung.Grund = QString::fromStdString(TOEE::FehlerText(Code));
            return;
        }
    } catch (const EMathError& Fehler) {
        Auswertung.Grund = QString::fromUtf8(Fehler.what());
        return;
    }
    Auswertung.Zaehlt = true;
}

TVerlaufAuswertung Uebernehmen(const QString& Pfad, const TOeeGelesen& Gelesen) {
    TVerlaufAuswertung Auswertung;
    const QFileInfo Info(Pfad);
    Auswertung.Pfad = Info.absoluteFilePath();
    Auswertung.Dateiname = Info.fileName();
    Auswertung.Kennung = Info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so the absolute path serves as
    // its identity.
    if (Auswertung.Kennung.isEmpty())
        Auswertung.Kennung = Auswertung.Pfad;
    if (!Gelesen.Gelungen()) {
        Auswertung.Grund = Gelesen.Fehler;
        return Auswertung;
    }
    Auswertung.Gelesen = true;
    Auswertung.Eintraege = Gelesen.Eintraege;
    Auswertung.Eigenschaften = Gelesen.Eigenschaften;
    Berechnen(Auswertung);
    return Auswertung;
}

} // namespace

QString TVerlaufAuswertung::Hinweis() const {
    if (!Grund.isEmpty())
        return Grund;
    QStringList Teile;
    for (const QString& Andere : Ueberschneidungen)
        Teile << QStringLiteral("überschneidet sich mit ") + Andere;
    return Teile.join(QStringLiteral("; "));
}

TVerlaufAuswertung VerlaufAuswerten(const QString& Pfad) {
    return Uebernehmen(Pfad, OeeDatei::Lesen(Pfad));
}

TVerlaufAuswertung VerlaufAuswerten(const QString& Pfad, const QByteArray& Daten) {
    return Uebernehmen(Pfad, OeeDatei::AusDaten(Daten, Pfad));
}
