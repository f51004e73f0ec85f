#pragma once

#include "oeefile/Felder.h"

#include <QByteArray>
#include <QString>

// What the .oee reader and writer share.
namespace OeeFormat {

// The file's "Format" and "Version".
QString Name();
constexpr int Version = 1;

// Checks Daten as the reader does: an empty string and the entries, or the
// German problem.
QString Pruefen(const QByteArray& Daten, TOeeEintraege& Eintraege);

// The messages, naming the file.
QString LeseFehler(const QString& Pfad, const QString& Problem);
QString SchreibFehler(const QString& Pfad, const QString& Problem);

} // namespace OeeFormat
