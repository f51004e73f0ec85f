#pragma once

#include <QByteArray>
#include <QString>

class TVerlauf;

// The series as an Excel workbook, with real numbers:
// - "Verlauf": row 1 the table's columns, then every row and sum row as
//   shown (sum rows bold); Von and Bis as dates "DD.MM.YYYY hh:mm", times and
//   quantities as numbers, the factors as fractions formatted "0.0 %",
//   Hinweis as text; row 1 held in view, a filter over the table, columns as
//   wide as their contents.
// - "Verluste": Verlust, Minuten, Anteil, Kumuliert, the five losses of
//   what counts, largest first.
// - "Nicht gelesen", only when a file could not be read: its full path and
//   the reason.
// Programm ("OEE-Rechner 6.1.0.7") goes into the workbook's properties. An
// empty array and a German message in Fehler when it cannot be made.
QByteArray VerlaufAlsXlsx(const TVerlauf& Verlauf, const QString& Programm, QString& Fehler);
