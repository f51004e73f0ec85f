#pragma once

#include "calc/OEEUnit.h"
#include "oeefile/OeeDatei.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// One .oee file of a series: what it says and what its evaluation gives.
// A file that cannot be read, or whose entries fail a plausibility check,
// stays in the series with its reason and counts in no sum.
struct TVerlaufAuswertung {
    QString Pfad; // absolute, '/' between folders
    // The file's name, cut from Pfad once: the table, the trend and the
    // overlaps ask for it row by row.
    QString Dateiname;
    // The same file however it was named (links resolved): a file counts
    // once in a series.
    QString Kennung;
    TOeeEigenschaften Eigenschaften;
    TOeeEintraege Eintraege;
    TOEE Figuren; // meaningful only when Zaehlt
    bool Gelesen = false;
    bool Zaehlt = false;
    // The reader's reason, or the failed check's message.
    QString Grund;
    // The names of the files of the same line whose periods overlap this
    // one's by a minute or more.
    QStringList Ueberschneidungen;

    const QString& Name() const { return Dateiname; }
    // "Hinweis": the reason, else the overlaps ("überschneidet sich mit
    // NAME"), else nothing.
    QString Hinweis() const;
};

// Its members move in memory as they are: a list of many grows by moving
// bytes.
Q_DECLARE_TYPEINFO(TVerlaufAuswertung, Q_RELOCATABLE_TYPE);

// Reads the file at Pfad and evaluates its entries as the window does.
TVerlaufAuswertung VerlaufAuswerten(const QString& Pfad);
// The same from the file's content (for files already read).
TVerlaufAuswertung VerlaufAuswerten(const QString& Pfad, const QByteArray& Daten);
