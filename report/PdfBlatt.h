#pragma once

#include "report/ErgebnisBericht.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QWidget;

// The evaluation on one A4 landscape page, for the shift board: the heading
// "OEE-Auswertung", the file's name if one is open, the period, program and
// version, the date of the export, every row of the report and the chart.
struct TPdfBlatt {
    TErgebnisBericht Bericht;
    QString DateiName;
    QDateTime Exportiert;

    // The chart controls paint into images at the density of what they draw
    // on, so the chart goes onto the page as an image of at least this
    // resolution at its printed size.
    static constexpr int MindestDpi = 300;

    // The PDF file's content, with the chart drawn from Panel.
    QByteArray Daten(QWidget& Panel) const;
};
