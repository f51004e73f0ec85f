#pragma once

#include "oeefile/Felder.h"
#include "rtl/DateTime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// What a file may say about its evaluation besides the entries; a file
// without them has them empty.
struct TOeeEigenschaften {
    QString Linie;     // one line of at most 80 characters
    QString Schicht;   // one line of at most 80 characters
    QString Bemerkung; // at most 2000 characters

    bool operator==(const TOeeEigenschaften& Andere) const {
        return Linie == Andere.Linie && Schicht == Andere.Schicht && Bemerkung == Andere.Bemerkung;
    }
    bool operator!=(const TOeeEigenschaften& Andere) const { return !(*this == Andere); }
};

// What reading a file gives: the complete, checked entries and properties,
// or one German message that names the file and its problem.
struct TOeeGelesen {
    TOeeEintraege Eintraege;
    TOeeEigenschaften Eigenschaften;
    QString Fehler;

    bool Gelungen() const { return Fehler.isEmpty(); }
};

namespace OeeDatei {

// A larger file is refused before it is read.
constexpr qint64 HoechstGroesse = 1024 * 1024;

// Reads and checks the file at Pfad whole.
TOeeGelesen Lesen(const QString& Pfad);

// Checks the content Daten of the file Pfad (used in messages only).
TOeeGelesen AusDaten(const QByteArray& Daten, const QString& Pfad);

// The file's content: the properties that are not empty, the entries, and
// under "Ergebnisse" every figure the evaluation of the entries derives,
// for other programs.
QByteArray Daten(const TOeeEintraege& Eintraege, const TOeeEigenschaften& Eigenschaften = {});

// The file's content as Daten gives it, checked with the reader's own rules:
// empty, with the reader's German Problem, for entries it would refuse (a
// negative figure, say) or not give back unchanged.
QByteArray GepruefteDaten(const TOeeEintraege& Eintraege, const TOeeEigenschaften& Eigenschaften,
                          QString& Problem);

// Writes the checked content through DateiSchreiben. Entries that the reader would
// refuse are not written. Returns an empty string, or a German message
// naming the file.
QString Schreiben(const QString& Pfad, const TOeeEintraege& Eintraege,
                  const TOeeEigenschaften& Eigenschaften = {});

// "2026-12-13T06:00" and back; the reading gives false for any other text
// or a point outside 30.12.1899 00:00 to 31.12.9999 23:59.
QString Zeitpunkt(TDateTime Wert);
bool ZeitpunktLesen(const QString& Text, TDateTime& Wert);

} // namespace OeeDatei
