/*
 * Converts between the calculation TOEE and the whole-number entries a .oee file keeps, driven by
 * the table OeeEintragFelder so that each entry is listed once for all three operations. Aus reads
 * a calculation, turns its period into wall-clock time cut to the minute and insists each double
 * entry is a whole 32-bit number. In writes the entries back with the period in standard time.
 * operator== compares the period and every entry in the table.
 */
#include "oeefile/OeeEintraege.h"

#include "calc/OEEUnit.h"
#include "platform/Ortszeit.h"
#include "rtl/Errors.h"

#include <cmath>
#include <limits>
#include <string>

// In each row exactly one of the two calculation pointers is set, and Aus and In choose their
// branch by which one it is.
const std::array<TOeeEintragFeld, 10> OeeEintragFelder = {{
    {"Auftragszeit", &TOeeEintraege::Auftragszeit, &TOEE::Auftragszeit, nullptr},
    {"Unterbrechungszeit", &TOeeEintraege::Unterbrechungszeit, &TOEE::Unterbrechungszeit, nullptr},
    {"Ruestzeit", &TOeeEintraege::Ruestzeit, &TOEE::Ruestzeit, nullptr},
    {"Stoerzeit", &TOeeEintraege::Stoerzeit, &TOEE::Stoerzeit, nullptr},
    {"GezaehlteMenge", &TOeeEintraege::GezaehlteMenge, nullptr, &TOEE::GezaehlteMenge},
    {"AusschussVorSensor", &TOeeEintraege::AusschussVorSensor, nullptr, &TOEE::AusschussVorSensor},
    {"AusschussNachSensor", &TOeeEintraege::AusschussNachSensor, nullptr,
     &TOEE::AusschussNachSensor},
    {"Liefermenge", &TOeeEintraege::Liefermenge, nullptr, &TOEE::Liefermenge},
    {"Maschinentakt", &TOeeEintraege::Maschinentakt, &TOEE::Maschinentakt, nullptr},
    {"Standardtakt", &TOeeEintraege::Standardtakt, &TOEE::Standardtakt, nullptr},
}};

namespace {

// Refuses NaN, infinities, fractions and values outside the int32_t range: 90.5 fails the trunc
// test and 3e9 exceeds the maximum. The range test runs before the cast because converting an
// out-of-range double to int32_t is undefined behaviour.
int32_t Ganzzahl(double Wert, const char* Name) {
    if (!std::isfinite(Wert) || std::trunc(Wert) != Wert ||
        Wert < std::numeric_limits<int32_t>::min() || Wert > std::numeric_limits<int32_t>::max())
        throw EConvertError(std::string("Der Eintrag ") + Name +
                            " ist keine ganze Zahl und lässt sich so nicht speichern.");
    return static_cast<int32_t>(Wert);
}

// Drops seconds and milliseconds so the period matches the minute precision of the file's time
// text: 06:00:42.5 becomes 06:00:00.
TDateTime AufMinute(TDateTime Wert) {
    TDatumZeit Teile = DecodeDateTime(Wert);
    Teile.Sekunde = 0;
    Teile.Millisekunde = 0;
    return EncodeDateTime(Teile);
}

} // namespace

TOeeEintraege TOeeEintraege::Aus(const TOEE& Berechnung) {
    TOeeEintraege Eintraege;
    Eintraege.Startzeitpunkt = AufMinute(Ortszeit::MitSommerzeit(Berechnung.Startzeitpunkt));
    Eintraege.Endezeitpunkt = AufMinute(Ortszeit::MitSommerzeit(Berechnung.Endezeitpunkt));
    // A double entry goes through Ganzzahl, which may throw, so no partly filled result is ever
    // returned. A quantity entry is copied as it is.
    for (const TOeeEintragFeld& Feld : OeeEintragFelder)
        Eintraege.*Feld.Feld =
            Feld.Zeit ? Ganzzahl(Berechnung.*Feld.Zeit, Feld.Name) : Berechnung.*Feld.Menge;
    return Eintraege;
}

void TOeeEintraege::In(TOEE& Berechnung) const {
    Berechnung.Startzeitpunkt = Ortszeit::OhneSommerzeit(Startzeitpunkt);
    Berechnung.Endezeitpunkt = Ortszeit::OhneSommerzeit(Endezeitpunkt);
    for (const TOeeEintragFeld& Feld : OeeEintragFelder) {
        if (Feld.Zeit)
            Berechnung.*Feld.Zeit = this->*Feld.Feld;
        else
            Berechnung.*Feld.Menge = this->*Feld.Feld;
    }
}

// The period is compared as exact doubles. The properties are not part of the entries and are not
// compared.
bool TOeeEintraege::operator==(const TOeeEintraege& Andere) const {
    if (Startzeitpunkt != Andere.Startzeitpunkt || Endezeitpunkt != Andere.Endezeitpunkt)
        return false;
    for (const TOeeEintragFeld& Feld : OeeEintragFelder)
        if (this->*Feld.Feld != Andere.*Feld.Feld)
            return false;
    return true;
}
