/*
 * Accumulates evaluations into one sum. Hinzufuegen adds each field's figure into a double or a
 * 64-bit slot and widens the covered period. Zahl and Faktor read the sums back, and Faktor
 * recomputes the factors from the summed times.
 */
#include "series/VerlaufSumme.h"

#include "calc/OEEUnit.h"
#include "series/VerlaufAuswertung.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Yields NaN instead of dividing when the divisor is zero, so a factor without a divisor stays
// NaN.
double Quotient(double Zaehler, double Nenner) {
    return Nenner > 0 ? Zaehler / Nenner : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

const TFeld& FeldMitSchluessel(const char* Schluessel) {
    for (const TFeld& Feld : Felder)
        if (std::strcmp(Feld.Schluessel, Schluessel) == 0)
            return Feld;
    throw std::logic_error(std::string("Kein Feld mit dem Schlüssel ") + Schluessel);
}

void TVerlaufSumme::Hinzufuegen(const TVerlaufAuswertung& Auswertung) {
    const TOEE& Figuren = Auswertung.Figuren;
    for (const TFeld& Feld : Felder) {
        if (Feld.Zahl)
            FZahlen[FeldIndex(Feld)] += Figuren.*Feld.Zahl;
        else
            FMengen[FeldIndex(Feld)] += Figuren.*Feld.Anzahl;
    }
    const TOeeEintraege& E = Auswertung.Eintraege;
    // The first call takes the entry's times outright; otherwise the initial 0.0 would win the
    // min.
    FVon = FAnzahl == 0 ? E.Startzeitpunkt : std::min(FVon, E.Startzeitpunkt);
    FBis = FAnzahl == 0 ? E.Endezeitpunkt : std::max(FBis, E.Endezeitpunkt);
    ++FAnzahl;
}

double TVerlaufSumme::Zahl(const TFeld& Feld) const {
    // Factor fields ignore their slot in FZahlen, which Hinzufuegen fills with added-up factors,
    // and are recomputed instead.
    return Feld.Art == TFeldArt::Faktor ? Faktor(Feld) : FZahlen[FeldIndex(Feld)];
}

double TVerlaufSumme::Faktor(const TFeld& Feld) const {
    static const std::size_t Betrieb = FeldIndex(FeldMitSchluessel("Betriebszeit"));
    static const std::size_t Produktion = FeldIndex(FeldMitSchluessel("Produktionszeit"));
    static const std::size_t Nutzung = FeldIndex(FeldMitSchluessel("Nutzungszeit"));
    static const std::size_t Gutmenge = FeldIndex(FeldMitSchluessel("Gutmengenzeit"));
    const double VF = Quotient(FZahlen[Produktion], FZahlen[Betrieb]);
    const double LF = Quotient(FZahlen[Nutzung], FZahlen[Produktion]);
    const double QF = Quotient(FZahlen[Gutmenge], FZahlen[Nutzung]);
    if (Feld.Zahl == &TOEE::Verfuegbarkeitsfaktor)
        return VF;
    if (Feld.Zahl == &TOEE::Leistungsfaktor)
        return LF;
    if (Feld.Zahl == &TOEE::Qualitaetsfaktor)
        return QF;
    // Any other factor field gets the product, e.g. 0.9 · 0.8 · 0.95 = 0.684; a NaN in any factor
    // carries through.
    return VF * LF * QF;
}
