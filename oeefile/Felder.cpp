/*
 * Builds the single table of the 31 evaluation figures and the conversions between a calculation
 * and the entries a .oee file keeps. Each table row ties a window caption and object name, a file
 * key and a TOEE member together, and for ten rows also a TOeeEintraege member; only those rows
 * count as entries. Aus, In and operator== all walk that table, so a row's Eintrag pointer alone
 * decides whether a figure is stored, restored and compared. FelderNachNummer gives the same rows
 * sorted into the window's writing order.
 */
#include "oeefile/Felder.h"

#include "calc/OEEUnit.h"
#include "platform/Ortszeit.h"
#include "rtl/Errors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Art = TFeldArt;
using E = TOeeEintraege;

// Sets Zahl and leaves Anzahl null; Aus and In test Zahl to choose the double path. Eintrag
// defaults to null, so a time is an entry only where a row passes one.
constexpr TFeld Zeit(const char* Caption, const char* Objekt, const char* Schluessel,
                     double TOEE::*Zahl, int Nummer, std::int32_t E::*Eintrag = nullptr) {
    return {Caption, Objekt, Schluessel, Art::Zeit, Zahl, nullptr, Eintrag, Nummer};
}
constexpr TFeld Takt(const char* Caption, const char* Objekt, const char* Schluessel,
                     double TOEE::*Zahl, int Nummer, std::int32_t E::*Eintrag = nullptr) {
    return {Caption, Objekt, Schluessel, Art::Takt, Zahl, nullptr, Eintrag, Nummer};
}
// Sets Anzahl and leaves Zahl null, so the entry is copied as a plain int32 with no range check.
constexpr TFeld Menge(const char* Caption, const char* Objekt, const char* Schluessel,
                      std::int32_t TOEE::*Anzahl, int Nummer, std::int32_t E::*Eintrag = nullptr) {
    return {Caption, Objekt, Schluessel, Art::Menge, nullptr, Anzahl, Eintrag, Nummer};
}
// Never takes an Eintrag, so no factor is ever stored in the file's entries.
constexpr TFeld Faktor(const char* Caption, const char* Objekt, const char* Schluessel,
                       double TOEE::*Zahl, int Nummer) {
    return {Caption, Objekt, Schluessel, Art::Faktor, Zahl, nullptr, nullptr, Nummer};
}

} // namespace

// The row order here is the order of the copy, the file and the PDF. The Nummer values are exactly
// 5 to 35, each used once, which FelderNachNummer relies on.
const std::array<TFeld, FeldAnzahl> Felder = {{
    Zeit("Kalenderzeit", "KalZtEdit", "Kalenderzeit", &TOEE::Kalenderzeit, 27),
    Zeit("Auftragszeiten", "AuftragZtEdit", "Auftragszeit", &TOEE::Auftragszeit, 5,
         &E::Auftragszeit),
    Zeit("Betriebszeiten", "BetrZtEdit", "Betriebszeit", &TOEE::Betriebszeit, 17),
    Zeit("Störungszeiten", "StoerZtEdit", "Stoerzeit", &TOEE::Stoerzeit, 8, &E::Stoerzeit),
    Zeit("Geschw.verl.zeiten", "GeschVerlZtEdit", "Geschwindigkeitsverlustzeit",
         &TOEE::Geschwindigkeitsverlustzeit, 24),
    Zeit("Leistungsverluste", "LeistVerlZtEdit", "Leistungsverlustzeit",
         &TOEE::Leistungsverlustzeit, 28),
    Zeit("Auschusszeiten", "AusVerlZtEdit", "Ausschusszeit", &TOEE::Ausschusszeit, 16),
    Zeit("Zeiten Nichtprod.", "NiProdZtEdit", "Nichtproduktionszeit", &TOEE::Nichtproduktionszeit,
         22),
    Zeit("Unterbrechungszeiten", "UnterbZtEdit", "Unterbrechungszeit", &TOEE::Unterbrechungszeit, 6,
         &E::Unterbrechungszeit),
    Zeit("Rüstzeiten", "RueZtEdit", "Ruestzeit", &TOEE::Ruestzeit, 7, &E::Ruestzeit),
    Zeit("Produktionszeiten", "ProdZtEdit", "Produktionszeit", &TOEE::Produktionszeit, 30),
    Zeit("Stockungsverl.zeiten", "StockVerlZtEdit", "Stockungsverlustzeit",
         &TOEE::Stockungsverlustzeit, 31),
    Zeit("Netto-Nutzungszeiten", "NutzZtEdit", "Nutzungszeit", &TOEE::Nutzungszeit, 29),
    Zeit("Gutstückzeiten", "GutMngZtEdit", "Gutmengenzeit", &TOEE::Gutmengenzeit, 26),
    Menge("gezählte Menge", "GezMngEdit", "GezaehlteMenge", &TOEE::GezaehlteMenge, 9,
          &E::GezaehlteMenge),
    Menge("Ausschuss vor Sensor", "AusVorSensoEdit", "AusschussVorSensor",
          &TOEE::AusschussVorSensor, 11, &E::AusschussVorSensor),
    Menge("Ausschuss nach Sensor", "AusNachSensorEdit", "AusschussNachSensor",
          &TOEE::AusschussNachSensor, 10, &E::AusschussNachSensor),
    Menge("Ausschussmenge", "AusGesMngEdit", "Ausschussmenge", &TOEE::Ausschussmenge, 15),
    Menge("Gesamtmenge", "GesamtMngEdit", "Gesamtmenge", &TOEE::Gesamtmenge, 23),
    Menge("Gutstückmenge", "GutMngEdit", "Gutstueckmenge", &TOEE::Gutstueckmenge, 25),
    Menge("Liefermenge", "LieferMngEdit", "Liefermenge", &TOEE::Liefermenge, 12, &E::Liefermenge),
    Takt("Maschinentakt", "MaschTaktEdit", "Maschinentakt", &TOEE::Maschinentakt, 13,
         &E::Maschinentakt),
    Takt("Standardtakt", "StandTaktEdit", "Standardtakt", &TOEE::Standardtakt, 14,
         &E::Standardtakt),
    Takt("Durchschnittstakt", "DurchTaktEdit", "Durchschnittstakt", &TOEE::Durchschnittstakt, 18),
    Takt("Solltakt", "SollTaktEdit", "Solltakt", &TOEE::Solltakt, 21),
    Takt("Effektivtakt", "EffektivTaktEdit", "Effektivtakt", &TOEE::Effektivtakt, 19),
    Takt("Maximaltakt", "MaximalTaktEdit", "Maximaltakt", &TOEE::Maximaltakt, 20),
    Faktor("VF", "VerFaktorEdit", "Verfuegbarkeitsfaktor", &TOEE::Verfuegbarkeitsfaktor, 32),
    Faktor("LF", "LeistFaktorEdit", "Leistungsfaktor", &TOEE::Leistungsfaktor, 33),
    Faktor("QF", "QualiFaktorEdit", "Qualitaetsfaktor", &TOEE::Qualitaetsfaktor, 34),
    Faktor("OEE", "OEEEdit", "Gesamtanlageneffektivitaet", &TOEE::Gesamtanlageneffektivitaet, 35),
}};

const std::array<const TFeld*, FeldAnzahl>& FelderNachNummer() {
    // Built once, on the first call, and holds pointers into Felder, which lives for the whole
    // program. std::sort is not stable, but since every Nummer is unique the order is fully fixed:
    // Auftragszeit (5) first, Gesamtanlageneffektivitaet (35) last.
    static const std::array<const TFeld*, FeldAnzahl> Folge = [] {
        std::array<const TFeld*, FeldAnzahl> F{};
        for (std::size_t I = 0; I < Felder.size(); ++I)
            F[I] = &Felder[I];
        std::sort(F.begin(), F.end(),
                  [](const TFeld* A, const TFeld* B) { return A->Nummer < B->Nummer; });
        return F;
    }();
    return Folge;
}

QString TFeld::Einheit() const {
    switch (Art) {
    case TFeldArt::Zeit:
        return QStringLiteral("min");
    case TFeldArt::Menge:
        return QStringLiteral("Stück");
    case TFeldArt::Takt:
        return QStringLiteral("Stück/min");
    case TFeldArt::Faktor:
        // A factor falls out of the switch and gets the empty string below.
        break;
    }
    return QString();
}

namespace {

// Refuses NaN, infinity, fractions and anything outside int32. For example, 12.5 truncates to 12,
// which differs, so it throws; 2147483648.0 lies above the maximum and throws. Name is the file
// key that appears in the message.
int32_t Ganzzahl(double Wert, const char* Name) {
    if (!std::isfinite(Wert) || std::trunc(Wert) != Wert ||
        Wert < std::numeric_limits<int32_t>::min() || Wert > std::numeric_limits<int32_t>::max())
        throw EConvertError(std::string("Der Eintrag ") + Name +
                            " ist keine ganze Zahl und lässt sich so nicht speichern.");
    return static_cast<int32_t>(Wert);
}

// Takes the value apart, zeroes seconds and milliseconds and puts it back together, so
// 08:15:42.500 becomes 08:15:00.
TDateTime AufMinute(TDateTime Wert) {
    TDatumZeit Teile = DecodeDateTime(Wert);
    Teile.Sekunde = 0;
    Teile.Millisekunde = 0;
    return EncodeDateTime(Teile);
}

} // namespace

TOeeEintraege TOeeEintraege::Aus(const TOEE& Berechnung) {
    TOeeEintraege Eintraege;
    // Turns standard time into wall-clock time first and cuts to the minute afterwards, so the
    // minute is the one the user sees.
    Eintraege.Startzeitpunkt = AufMinute(Ortszeit::MitSommerzeit(Berechnung.Startzeitpunkt));
    Eintraege.Endezeitpunkt = AufMinute(Ortszeit::MitSommerzeit(Berechnung.Endezeitpunkt));
    for (const TFeld& Feld : Felder)
        if (Feld.IstEintrag())
            Eintraege.*Feld.Eintrag = Feld.Zahl ? Ganzzahl(Berechnung.*Feld.Zahl, Feld.Schluessel)
                                                : Berechnung.*Feld.Anzahl;
    return Eintraege;
}

void TOeeEintraege::In(TOEE& Berechnung) const {
    // Applies no rounding. A period that Aus produced is already whole minutes.
    Berechnung.Startzeitpunkt = Ortszeit::OhneSommerzeit(Startzeitpunkt);
    Berechnung.Endezeitpunkt = Ortszeit::OhneSommerzeit(Endezeitpunkt);
    for (const TFeld& Feld : Felder) {
        if (!Feld.IstEintrag())
            continue;
        if (Feld.Zahl)
            Berechnung.*Feld.Zahl = this->*Feld.Eintrag;
        else
            Berechnung.*Feld.Anzahl = this->*Feld.Eintrag;
    }
}

// Compares the two time points as exact doubles and, of the fields, only the entries. Derived
// results never take part.
bool TOeeEintraege::operator==(const TOeeEintraege& Andere) const {
    if (Startzeitpunkt != Andere.Startzeitpunkt || Endezeitpunkt != Andere.Endezeitpunkt)
        return false;
    for (const TFeld& Feld : Felder)
        if (Feld.IstEintrag() && this->*Feld.Eintrag != Andere.*Feld.Eintrag)
            return false;
    return true;
}
