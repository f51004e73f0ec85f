#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TVerlauf;

// The series as a PDF file, A4 landscape, for the desk and the archive:
// every page headed "OEE-Verlauf" with the number of evaluations, the
// period of what counts, the grouping, program and version (Programm, e.g.
// "OEE-Rechner 6.1.0.7") and the date of the export, and numbered "Seite N
// von M". The first page holds the trend and the losses as the window draws
// them; then the table as the window shows it, all columns, its header row
// on every page, the sum rows bold on a light band, cells too long for
// their column cut with "…". One face throughout, embedded.
QByteArray VerlaufAlsPdf(const TVerlauf& Verlauf, const QString& Programm,
                         const QDateTime& Exportiert);
