#pragma once

#include <QString>
#include <QStringList>

class TVerlauf;
struct TFeld;
struct TVerlaufZeile;

// The columns of the series table, for the window, the copy and every
// export: "Datei", "Linie", "Schicht", "Von", "Bis", eleven times, two
// quantities, the four factors and "Hinweis".
namespace VerlaufTabelle {

enum TSpalte { Datei, Linie, Schicht, Von, Bis, ErsteZahl, Oee = 21, Hinweis, Anzahl };

QStringList Titel();
// The figure a column shows; null for the text columns.
const TFeld* Feld(int Spalte);

// A cell as the main window writes its figures: times whole minutes,
// factors "0,0 %", the period "dd.MM.yyyy hh:mm". Figures of an evaluation
// that does not count, and factors without a divisor, stay empty.
QString Zelle(const TVerlauf& Verlauf, const TVerlaufZeile& Zeile, int Spalte);

// The OEE column's hint.
QString OeeHinweis();

// The table as shown, the header row first, for the clipboard: tab-separated
// lines ending in CR LF (a cell's line breaks and tabs as spaces), and one
// HTML table.
QString AlsText(const TVerlauf& Verlauf);
QString AlsHtml(const TVerlauf& Verlauf);

} // namespace VerlaufTabelle
