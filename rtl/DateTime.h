#pragma once

#include <cstdint>

// Date-time value: days since 30 December 1899 as the integral part, the
// time of day as the fraction. For negative values the integral part is the
// day and the magnitude of the fraction the time of day.
using TDateTime = double;

struct TDatumZeit {
    int32_t Jahr = 1899;
    int32_t Monat = 12;
    int32_t Tag = 30;
    int32_t Stunde = 0;
    int32_t Minute = 0;
    int32_t Sekunde = 0;
    int32_t Millisekunde = 0;
};

// The current local date and time.
TDateTime Now();

// Builds the value for a calendar date and a time of day (proleptic
// Gregorian calendar). Fields outside their ranges are not checked here.
TDateTime EncodeDateTime(const TDatumZeit& Teile);

// Splits a value into calendar date and time of day, rounded to the nearest
// millisecond. A non-finite value yields the epoch.
TDatumZeit DecodeDateTime(TDateTime Wert);
