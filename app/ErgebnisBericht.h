#pragma once

#include <QList>
#include <QString>

class QMimeData;
class QWidget;

// One row of the evaluation report: a field's caption without its colon, its
// text exactly as the window shows it, and the unit of times, quantities and
// rates (empty for the factors).
struct TBerichtZeile {
    QString Caption;
    QString Text;
    QString Einheit;
};

// The evaluation as the window shows it, for the clipboard: a title line with
// the program's version, the period, then one row per figure, grouped as the
// window groups them.
struct TErgebnisBericht {
    QString Titel;
    QString Von;
    QString Bis;
    QList<TBerichtZeile> Zeilen;

    // Read from the fields of the main window Fenster. Version is the file
    // version of the running executable.
    static TErgebnisBericht AusFenster(const QWidget& Fenster, const QString& Version);

    // Tab-separated lines ending in CR LF.
    QString AlsText() const;
    // The same rows as one HTML table, one figure per cell.
    QString AlsHtml() const;
    // Both at once, ready for the clipboard.
    QMimeData* AlsMimeDaten() const;
};
