#pragma once

#include "rtl/DateTime.h"

#include <array>
#include <cstdint>

class TOEE;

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

// One whole-number entry: its key in the file and where it lives in the
// entries and in the calculation (a double there, or a quantity).
struct TOeeEintragFeld {
    const char* Name;
    int32_t TOeeEintraege::*Feld;
    double TOEE::*Zeit; // the same entry in the calculation, if a double there
    int32_t TOEE::*Menge;
};

// The whole-number entries in the order the file lists them.
extern const std::array<TOeeEintragFeld, 10> OeeEintragFelder;
