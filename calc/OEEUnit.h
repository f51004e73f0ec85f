#pragma once

#include "rtl/DateTime.h"

#include <cstdint>
#include <string>

// The figures of one OEE evaluation of a production line over an
// observation period. Times in minutes, quantities in pieces, rates in
// pieces per minute, factors as fractions.
class TOEE {
public:
    TDateTime Startzeitpunkt = 0.0;
    TDateTime Endezeitpunkt = 0.0;
    int32_t Ausschussmenge = 0;
    int32_t AusschussNachSensor = 0;
    int32_t AusschussVorSensor = 0;
    int32_t GezaehlteMenge = 0;
    int32_t Gesamtmenge = 0;
    int32_t Gutstueckmenge = 0;
    int32_t Liefermenge = 0;
    double Auftragszeit = 0.0;
    double Ausschusszeit = 0.0;
    double Betriebszeit = 0.0;
    double Nichtproduktionszeit = 0.0;
    double Geschwindigkeitsverlustzeit = 0.0;
    double Gutmengenzeit = 0.0;
    double Kalenderzeit = 0.0;
    double Leistungsverlustzeit = 0.0;
    double Nutzungszeit = 0.0;
    double Produktionszeit = 0.0;
    double Ruestzeit = 0.0;
    double Stockungsverlustzeit = 0.0;
    double Stoerzeit = 0.0;
    double Unterbrechungszeit = 0.0;
    double Durchschnittstakt = 0.0;
    double Maschinentakt = 0.0;
    double Standardtakt = 0.0;
    double Effektivtakt = 0.0;
    double Maximaltakt = 0.0;
    double Solltakt = 0.0;
    double Verfuegbarkeitsfaktor = 0.0;
    double Leistungsfaktor = 0.0;
    double Qualitaetsfaktor = 0.0;
    double Gesamtanlageneffektivitaet = 0.0;

    // Sets the default figures (a period of one day from now) and evaluates
    // them once.
    TOEE();

    // Derives every figure in one pass. Returns 0, or the code of the first
    // failed plausibility check; fields after that check keep their values.
    // Throws an EMathError when a negative entry makes a divisor zero or a
    // quantity leaves the 32-bit range.
    int32_t Berechne();

    // German message of a result code; empty for 0 and unknown codes.
    static std::string FehlerText(int32_t Code);
};

// The program's one calculation object; exists between the two calls below.
extern TOEE* OEEBerechnung;

// Module initialisation and finalisation, called by start-up and shut-down
// in a fixed order.
void OEEUnitInitialisieren();
void OEEUnitFinalisieren();
