#pragma once

#include "oeefile/Felder.h"
#include "rtl/DateTime.h"

#include <array>
#include <cstdint>

struct TVerlaufAuswertung;

// The sum of evaluations, as the evaluation of their whole span as one:
// every time and quantity summed (quantities in 64 bits), and the factors
// recalculated from the sums, never averaged:
// VF = ΣProduktionszeit / ΣBetriebszeit, LF = ΣNutzungszeit /
// ΣProduktionszeit, QF = ΣGutmengenzeit / ΣNutzungszeit, OEE = VF · LF · QF.
class TVerlaufSumme {
public:
    // Adds an evaluation that counts.
    void Hinzufuegen(const TVerlaufAuswertung& Auswertung);

    int Anzahl() const { return FAnzahl; }
    // The sum of a time or rate field (a factor: the recalculated one, NaN
    // while its divisor is zero).
    double Zahl(const TFeld& Feld) const;
    // The sum of a quantity field.
    std::int64_t Menge(const TFeld& Feld) const { return FMengen[FeldIndex(Feld)]; }
    // The earliest start and latest end of what was added (wall-clock time).
    TDateTime Von() const { return FVon; }
    TDateTime Bis() const { return FBis; }

private:
    double Faktor(const TFeld& Feld) const;

    int FAnzahl = 0;
    std::array<double, FeldAnzahl> FZahlen{};
    std::array<std::int64_t, FeldAnzahl> FMengen{};
    TDateTime FVon = 0.0;
    TDateTime FBis = 0.0;
};

// The field with the file key Schluessel (a programming error if none).
const TFeld& FeldMitSchluessel(const char* Schluessel);
