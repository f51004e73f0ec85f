#pragma once

#include "rtl/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>

class TOEE;

// The figures of an evaluation: the entries a .oee file keeps, and the one
// table of fields that names every figure for the window, the file, the
// copy and the PDF.

// The entries of one evaluation as a .oee file keeps them: the period to the
// minute and the whole-number entries of the window. Everything else the
// program derives from these.
struct TOeeEintraege {
    // Local wall-clock time.
    TDateTime Startzeitpunkt = 0.0;
    TDateTime Endezeitpunkt = 0.0;
    int32_t Auftragszeit = 0;
    int32_t Unterbrechungszeit = 0;
    int32_t Ruestzeit = 0;
    int32_t Stoerzeit = 0;
    int32_t GezaehlteMenge = 0;
    int32_t AusschussVorSensor = 0;
    int32_t AusschussNachSensor = 0;
    int32_t Liefermenge = 0;
    int32_t Maschinentakt = 0;
    int32_t Standardtakt = 0;

    // The entries Berechnung holds, the period as wall-clock time cut to the
    // minute (the calculation holds it in standard time). Throws
    // EConvertError for an entry that is no whole 32-bit number.
    static TOeeEintraege Aus(const TOEE& Berechnung);
    // Writes the entries into Berechnung, the period in standard time; its
    // results stay as they are.
    void In(TOEE& Berechnung) const;

    bool operator==(const TOeeEintraege& Andere) const;
    bool operator!=(const TOeeEintraege& Andere) const { return !(*this == Andere); }
};

// What a figure of an evaluation is, and so its unit and how it is written:
// times in minutes and rates in pieces per minute as rounded whole numbers,
// quantities as integers, factors in percent.
enum class TFeldArt { Zeit, Menge, Takt, Faktor };

// One figure of an evaluation, as every part of the program names it: the
// window's field and its caption, the calculation's member, the key in the
// .oee file, and for an entry its place in the file's entries.
struct TFeld {
    const char* Caption;    // the field's caption without its colon, UTF-8
    const char* Objekt;     // the window field's object name
    const char* Schluessel; // the key in the file
    TFeldArt Art;
    double TOEE::*Zahl;         // times, rates and factors
    std::int32_t TOEE::*Anzahl; // quantities
    // For what the user enters: where the file's entries keep it.
    std::int32_t TOeeEintraege::*Eintrag;
    // The field's number in the window, which writes fields 5 to 35 in
    // this order after every evaluation (1 to 4 are the period).
    int Nummer;

    QString Beschriftung() const { return QString::fromUtf8(Caption); }
    // "min", "Stück", "Stück/min"; empty for a factor.
    QString Einheit() const;
    bool IstEintrag() const { return Eintrag != nullptr; }
};

constexpr std::size_t FeldAnzahl = 31;

// Every figure in the order the window's boxes list them, the factors left
// to right: the order of the copy, the file's keys and the PDF sheet.
extern const std::array<TFeld, FeldAnzahl> Felder;

// The same fields in the window's writing order (by Nummer).
const std::array<const TFeld*, FeldAnzahl>& FelderNachNummer();

// The place of Feld in Felder.
inline std::size_t FeldIndex(const TFeld& Feld) {
    return static_cast<std::size_t>(&Feld - Felder.data());
}
