#pragma once

#include <QString>

#include <array>
#include <cstdint>

class TOEE;

// What a field of the main window holds, and so its unit and how it is
// written: times in minutes and rates in pieces per minute as rounded whole
// numbers, quantities as integers, factors in percent.
enum class TFeldArt { Zeit, Menge, Takt, Faktor };

// One field of the window and the figure of TOEE it shows.
struct TFeldFigur {
    const char* Name; // the field's object name
    TFeldArt Art;
    double TOEE::*Zahl;         // times, rates and factors
    std::int32_t TOEE::*Anzahl; // quantities

    // The figure as the field shows it.
    QString Text(const TOEE& Figuren) const;
    // "min", "Stück", "Stück/min"; empty for a factor.
    QString Einheit() const;
    // New against Alt in the field's own form: "-100", "+540", "+11,1 Pp".
    QString Aenderung(const TOEE& Neu, const TOEE& Alt) const;
    // The end of the field's hint while a baseline is set:
    // "Vergleich: 200 min (-100 min)", "Vergleich: 57,8 % (+11,1 Pp)".
    QString VergleichHinweis(const TOEE& Neu, const TOEE& Alt) const;
};

// Fields 5 to 35, in the order the window writes them after an evaluation.
extern const std::array<TFeldFigur, 31> FeldFiguren;

// The entry of FeldFiguren for a field's object name; null for none.
const TFeldFigur* FeldFigurNamens(const QString& Name);
