/*
 * Holds the program's one calculation object and the cascade that turns a period, times,
 * quantities and rates into the OEE figures. Berechne runs its checks in a fixed order and stores
 * each level of the cascade before the next check, so a failed check leaves the later fields as
 * they were. All arithmetic goes through CheckedMath, so a bad divisor or range surfaces as an
 * exception rather than as a result code. OEEUnitInitialisieren creates the object, whose
 * constructor evaluates the default figures once; OEEUnitFinalisieren deletes it and resets the
 * pointer.
 */
#include "calc/OEEUnit.h"

#include "rtl/CheckedMath.h"

#include <cmath>

using namespace CheckedMath;

TOEE* OEEBerechnung = nullptr;

TOEE::TOEE() {
    Startzeitpunkt = Now();
    // A period of exactly one day, so the default Kalenderzeit becomes 1440 minutes.
    Endezeitpunkt = Now() + 1.0;
    Auftragszeit = 960;
    Unterbrechungszeit = 60;
    Ruestzeit = 200;
    Stoerzeit = 180;
    GezaehlteMenge = 25040;
    AusschussNachSensor = 1200;
    AusschussVorSensor = 1500;
    Maschinentakt = 65;
    Standardtakt = 90;
    // Traced with the defaults: Betriebszeit 900, Produktionszeit 520, Gesamtmenge 26540,
    // Gutstueckmenge 23840, and the factors 0.578, 0.567 and 0.898 give an OEE of about 0.294.
    Berechne();
    // Only the constructor sets Maximaltakt and Solltakt, and Berechne never does. With the
    // defaults they are 89 and 26540 / (520 + 180) ≈ 37.9.
    Maximaltakt = Standardtakt - 1;
    Solltakt = Dividiere(Gesamtmenge, Addiere(Produktionszeit, Stoerzeit));
}

int32_t TOEE::Berechne() {
    // Half a millisecond, so that a span stored a hair below a whole minute
    // still counts that minute.
    constexpr double HalbeMillisekunde = 1.0 / 172800000.0;
    const double Spanne = std::fabs(Subtrahiere(Endezeitpunkt, Startzeitpunkt));
    // The days are turned into whole minutes. A span of 0.99999999 days gives 1439.99998 minutes
    // before the half millisecond is added and 1440 after it; a span below 1/1440 day truncates to
    // 0 and ends in code 1.
    Kalenderzeit = std::trunc(Multipliziere(Addiere(Spanne, HalbeMillisekunde), 1440.0));
    if (Kalenderzeit <= 0 || Endezeitpunkt < Startzeitpunkt)
        return 1;
    if (Auftragszeit > Kalenderzeit)
        return 2;
    Nichtproduktionszeit = Subtrahiere(Kalenderzeit, Auftragszeit);
    if (Unterbrechungszeit > Auftragszeit)
        return 3;
    Betriebszeit = Subtrahiere(Auftragszeit, Unterbrechungszeit);
    if (Addiere(Ruestzeit, Stoerzeit) > Betriebszeit)
        return 4;
    // Check 4 has already made this at least zero, so check 5 only catches the case where
    // Ruestzeit plus Stoerzeit equals Betriebszeit exactly.
    Produktionszeit = Subtrahiere(Subtrahiere(Betriebszeit, Ruestzeit), Stoerzeit);
    if (Produktionszeit <= 0)
        return 5;
    if (AusschussNachSensor >= GezaehlteMenge)
        return 6;
    Ausschussmenge = AddiereInt32(AusschussVorSensor, AusschussNachSensor);
    Gesamtmenge = AddiereInt32(GezaehlteMenge, AusschussVorSensor);
    Gutstueckmenge = SubtrahiereInt32(GezaehlteMenge, AusschussNachSensor);
    if (Gutstueckmenge < 0)
        return 7;
    Liefermenge = Gutstueckmenge;
    Durchschnittstakt = Dividiere(Gesamtmenge, Produktionszeit);
    Effektivtakt = Dividiere(Gesamtmenge, Addiere(Produktionszeit, Stoerzeit));
    if (Durchschnittstakt < 0)
        return 8;
    // Raised rates are written back into the entry fields. With Gesamtmenge 0 the average is 0, so
    // Maschinentakt becomes 1, Nutzungszeit becomes 0 and the run ends in code 11.
    if (Maschinentakt < Durchschnittstakt)
        Maschinentakt = Addiere(Durchschnittstakt, 1);
    if (Standardtakt < Maschinentakt)
        Standardtakt = Maschinentakt;
    Geschwindigkeitsverlustzeit =
        Subtrahiere(Produktionszeit, Dividiere(Gesamtmenge, Maschinentakt));
    Leistungsverlustzeit = Subtrahiere(Produktionszeit, Dividiere(Gesamtmenge, Standardtakt));
    Stockungsverlustzeit = Subtrahiere(Leistungsverlustzeit, Geschwindigkeitsverlustzeit);
    Nutzungszeit = Dividiere(Gesamtmenge, Standardtakt);
    if (Nutzungszeit <= 0)
        return 11;
    Ausschusszeit = Dividiere(Ausschussmenge, Standardtakt);
    Gutmengenzeit = Dividiere(Gutstueckmenge, Standardtakt);
    // Qualitaetsfaktor reduces to Gutstueckmenge / Gesamtmenge, because both of its time terms
    // share the divisor Standardtakt.
    Verfuegbarkeitsfaktor = Dividiere(Produktionszeit, Betriebszeit);
    Leistungsfaktor = Dividiere(Nutzungszeit, Produktionszeit);
    Qualitaetsfaktor = Dividiere(Gutmengenzeit, Nutzungszeit);
    Gesamtanlageneffektivitaet =
        Multipliziere(Multipliziere(Verfuegbarkeitsfaktor, Leistungsfaktor), Qualitaetsfaktor);
    return 0;
}

std::string TOEE::FehlerText(int32_t Code) {
    switch (Code) {
    case 1:
        return "Falscher Betrachtungszeitraum! Startzeitpunkt muss vor dem Endezeitpunkt liegen.";
    case 2:
        return "Fehler: Die Auftragszeit ist größer als Kalenderzeit.";
    case 3:
        return "Fehler: Die Unterbrechungszeit ist größer als Auftragszeit.";
    case 4:
        return "Fehler: Der Verlust durch Rüsten und Störungen ist größer als die gesamte "
               "Betriebszeit.";
    case 5:
        return "Fehler: Die Produktionszeit ist nicht größer als null.";
    case 6:
        return "Fehler: Der Ausschuss nach dem Sensor ist nicht kleiner als die gezählte Menge.";
    case 7:
        return "Fehler: Der Ausschuss nach dem Sensor ist mehr als überhaupt gezählt wurde. ";
    case 8:
        return "Fehler: Der Durchschnittstakt ist kleiner als null.";
    case 9:
        return "Fehler: Der Maschinentakt muss größer oder gleich dem Durchschnittstakt sein.";
    case 10:
        return "Fehler: Der Standard-Takt muss größer oder gleich dem Maschinentakt sein.";
    case 11:
        return "Fehler: Die Nutzungszeit ist zu klein!";
    default:
        return "";
    }
}

void OEEUnitInitialisieren() {
    // A second call keeps the existing object and its figures.
    if (!OEEBerechnung)
        OEEBerechnung = new TOEE;
}

// Resetting the pointer lets a later OEEUnitInitialisieren create a fresh object.
void OEEUnitFinalisieren() {
    delete OEEBerechnung;
    OEEBerechnung = nullptr;
}
