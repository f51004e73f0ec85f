#pragma once

#include "oeefile/OeeDatei.h"
#include "rtl/DateTime.h"

#include <cstdint>

// Entries for the .oee tests: a point in time, and the start figures over
// the period of the file format's example (13.12.2026 06:00 to 14.12.2026
// 06:00) with the given order time.
inline TDateTime Punkt(int Jahr, int Monat, int Tag, int Stunde, int Minute) {
    TDatumZeit Teile;
    Teile.Jahr = Jahr;
    Teile.Monat = Monat;
    Teile.Tag = Tag;
    Teile.Stunde = Stunde;
    Teile.Minute = Minute;
    return EncodeDateTime(Teile);
}

inline TOeeEintraege BeispielEintraege(int32_t Auftragszeit = 960) {
    TOeeEintraege E;
    E.Startzeitpunkt = Punkt(2026, 12, 13, 6, 0);
    E.Endezeitpunkt = Punkt(2026, 12, 14, 6, 0);
    E.Auftragszeit = Auftragszeit;
    E.Unterbrechungszeit = 60;
    E.Ruestzeit = 200;
    E.Stoerzeit = 180;
    E.GezaehlteMenge = 25040;
    E.AusschussVorSensor = 1500;
    E.AusschussNachSensor = 1200;
    E.Liefermenge = 23840;
    E.Maschinentakt = 65;
    E.Standardtakt = 90;
    return E;
}
