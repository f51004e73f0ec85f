#pragma once

#include <QList>
#include <QString>

class QMimeData;
class TOEE;
struct TFeld;
struct TOeeEigenschaften;

// One row of the evaluation report: a field's caption without its colon, its
// text exactly as the window shows it, and the unit of times, quantities and
// rates (empty for the factors).
// With a baseline, also the baseline's figure in the same form and the
// change ("-100", "+11,1 Pp").
struct TBerichtZeile {
    QString Caption;
    QString Text;
    QString Einheit;
    QString Vergleich;
    QString Aenderung;
    const TFeld* Feld = nullptr;
};

// A cell of a copied table: as tab-separated text, its line breaks and tabs
// as spaces; in HTML escaped, its line breaks as <br>.
QString TextZelle(QString Text);
QString HtmlZelle(const QString& Text);

// A named text about the evaluation as a whole ("Linie", "Linie 3").
struct TBerichtAngabe {
    QString Caption;
    QString Text;
};

// The evaluation as the window shows it, for the clipboard: a title line with
// the program's version, the document's line, shift and remark where it has
// them, the period, then one row per figure, grouped as the window groups
// them.
struct TErgebnisBericht {
    QString Titel;
    QList<TBerichtAngabe> Angaben;
    QString Von;
    QString Bis;
    // How Von and Bis write a point in time ("dd.MM.yyyy HH:mm"), for any
    // other date on the same sheet.
    QString ZeitpunktFormat;
    QList<TBerichtZeile> Zeilen;
    // What the baseline is; empty without one.
    QString VergleichHerkunft;

    // "Linie", "Schicht" and "Bemerkung", those that are not empty.
    void AngabenEintragen(const TOeeEigenschaften& Eigenschaften);

    // A row for Feld with its text as shown.
    void ZeileAnfuegen(const TFeld& Feld, const QString& Text);

    // Fills the baseline's columns from the figures Neu shown against Alt.
    void VergleichEintragen(const TOEE& Neu, const TOEE& Alt, const QString& Herkunft);
    bool MitVergleich() const { return !VergleichHerkunft.isEmpty(); }

    // Tab-separated lines ending in CR LF, an Angabe on one line (its line
    // breaks and tabs as spaces); with a baseline, a line naming it, a heading
    // over its two columns and every row with all five.
    QString AlsText() const;
    // The same rows as one HTML table, one figure per cell.
    QString AlsHtml() const;
    // Both at once, ready for the clipboard.
    QMimeData* AlsMimeDaten() const;
};
