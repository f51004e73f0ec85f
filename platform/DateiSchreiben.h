#pragma once

#include <QByteArray>
#include <QString>

// The one way the program writes a file. Inhalt goes into a temporary file
// beside Pfad, which replaces Pfad only once every byte of it has reached the
// disk. Returns an empty string, or a German message that names the file and
// gives the system's reason; then Pfad is as it was, byte for byte, and no
// temporary file is left behind.
QString DateiSchreiben(const QString& Pfad, const QByteArray& Inhalt);
