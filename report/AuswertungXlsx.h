#pragma once

#include "calc/OEEUnit.h"
#include "report/ErgebnisBericht.h"
#include "rtl/DateTime.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One evaluation as an Excel workbook, sheet "Auswertung": the columns
// Bezeichnung, Wert, Einheit (and Vergleich, Änderung while a baseline is
// set), the document's line, shift and remark, the period's start and end as
// dates, then the rows of the copy in its order, each figure a number (the
// factors fractions formatted "0.0 %"); a figure the window leaves empty
// stays empty. The report's title (program and version) goes into the
// workbook's properties.
struct TAuswertungsMappe {
    TErgebnisBericht Bericht;
    TOEE Figuren;
    std::optional<TOEE> Vergleich;
    TDateTime Von = 0.0;
    TDateTime Bis = 0.0;

    // The workbook; an empty array and a German message in Fehler when it
    // cannot be made.
    QByteArray Daten(QString& Fehler) const;
};
