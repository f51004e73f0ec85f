#pragma once

#include <QDateTime>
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

// A cell as a value, for the files a spreadsheet reads: a time or rate as
// its number (minutes, pieces per minute), a quantity as its count, a
// factor as its fraction (0.748), the period as the wall-clock time (a
// QDateTime in UTC that carries the wall clock's figures), texts as they
// are; empty where Zelle is.
struct TZellwert {
    enum class TArt { Leer, Text, Zahl, Menge, Faktor, Zeitpunkt };
    TArt Art = TArt::Leer;
    QString Text;
    double Zahl = 0.0; // Zahl, Menge and Faktor
    QDateTime Zeit;
};
TZellwert Wert(const TVerlauf& Verlauf, const TVerlaufZeile& Zeile, int Spalte);

// The OEE column's hint.
QString OeeHinweis();

// The table as shown, the header row first, for the clipboard: tab-separated
// lines ending in CR LF (a cell's line breaks and tabs as spaces), and one
// HTML table.
QString AlsText(const TVerlauf& Verlauf);
QString AlsHtml(const TVerlauf& Verlauf);

} // namespace VerlaufTabelle
