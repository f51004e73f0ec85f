#pragma once

#include "oeefile/Felder.h"
#include "oeefile/OeeDatei.h"

#include <QByteArray>
#include <QString>

#include <array>

// What the .oee reader and writer share.
namespace OeeFormat {

// The file's "Format" and "Version". The reader takes every version from
// 1 to its own: a later one only adds members.
QString Name();
constexpr int Version = 1;

// A property: its key, where it is kept, its length at most, and whether it
// is one line.
struct TEigenschaftFeld {
    const char* Schluessel;
    QString TOeeEigenschaften::*Wert;
    int Hoechstens;
    bool EineZeile;
};
extern const std::array<TEigenschaftFeld, 3> EigenschaftFelder;

// Checks Daten as the reader does: an empty string and the entries, or the
// German problem.
QString Pruefen(const QByteArray& Daten, TOeeEintraege& Eintraege,
                TOeeEigenschaften& Eigenschaften);

// The messages, naming the file.
QString LeseFehler(const QString& Pfad, const QString& Problem);
QString SchreibFehler(const QString& Pfad, const QString& Problem);

} // namespace OeeFormat
