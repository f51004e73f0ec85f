#pragma once

#include "calc/OEEUnit.h"

#include <QDateTime>
#include <QString>

// A baseline: the figures of an evaluation kept to compare the window's
// with, and what it is ("gemerkt 13.12.2026 14:05" or a file's name). It
// lives while the program runs and is never written to a file of its own.
struct TVergleich {
    TOEE Figuren;
    QString Herkunft;

    // The evaluation the window shows, noted at Zeitpunkt.
    static TVergleich Gemerkt(const TOEE& Angezeigt, const QDateTime& Zeitpunkt);

    // The entries of the .oee file Pfad, evaluated on their own. Returns an
    // empty string and sets Vergleich, or returns the German message for a
    // bad file or an evaluation that fails a check; Vergleich then stays
    // as it was. An entry that breaks the arithmetic throws as Berechne does.
    static QString AusDatei(const QString& Pfad, TVergleich& Vergleich);
};
