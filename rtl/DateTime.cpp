/*
 * Converts between TDateTime, a day count from 1899-12-30 with the time of day as its fraction,
 * and its calendar parts, working through integer day counts from 1970-01-01. For negative values
 * the fraction is counted away from zero, so the time of day is encoded and decoded as an absolute
 * offset. Now builds the value from the local wall-clock time.
 */
#include "rtl/DateTime.h"

#include "rtl/LocalTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr double MillisekundenJeTag = 86400000.0;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
int64_t TageAusDatum(int64_t J, int64_t M, int64_t T) {
    // Years are counted from March so that the leap day falls last; January and February count to
    // the previous year.
    J -= M <= 2;
    const int64_t Aera = (J >= 0 ? J : J - 399) / 400;
    const int64_t JdA = J - Aera * 400;
    const int64_t TdJ = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + T - 1;
    const int64_t TdA = JdA * 365 + JdA / 4 - JdA / 100 + TdJ;
    return Aera * 146097 + TdA - 719468;
}

void DatumAusTagen(int64_t Z, int32_t& J, int32_t& M, int32_t& T) {
    // Moves the count to start at 0000-03-01, where the era arithmetic begins; this is the inverse
    // of TageAusDatum.
    Z += 719468;
    const int64_t Aera = (Z >= 0 ? Z : Z - 146096) / 146097;
    const int64_t TdA = Z - Aera * 146097;
    const int64_t JdA = (TdA - TdA / 1460 + TdA / 36524 - TdA / 146096) / 365;
    const int64_t TdJ = TdA - (365 * JdA + JdA / 4 - JdA / 100);
    const int64_t Mp = (5 * TdJ + 2) / 153;
    T = static_cast<int32_t>(TdJ - (153 * Mp + 2) / 5 + 1);
    M = static_cast<int32_t>(Mp < 10 ? Mp + 3 : Mp - 9);
    J = static_cast<int32_t>(JdA + Aera * 400 + (M <= 2));
}

// 1899-12-30 lies 25569 days before 1970-01-01.
constexpr int64_t EpochenAbstand = 25569;

} // namespace

TDateTime EncodeDateTime(const TDatumZeit& Teile) {
    const double Tage =
        static_cast<double>(TageAusDatum(Teile.Jahr, Teile.Monat, Teile.Tag) + EpochenAbstand);
    const double Zeit =
        ((Teile.Stunde * 60.0 + Teile.Minute) * 60.0 + Teile.Sekunde) * 1000.0 + Teile.Millisekunde;
    const double Bruchteil = Zeit / MillisekundenJeTag;
    // For negative days the fraction is subtracted: for example, 1899-12-29 12:00 is day -1 and
    // gives -1.5, not -0.5.
    return Tage >= 0 ? Tage + Bruchteil : Tage - Bruchteil;
}

TDatumZeit DecodeDateTime(TDateTime Wert) {
    // Non-finite or out-of-range input returns the default-constructed parts.
    TDatumZeit Teile;
    // Beyond this the day count leaves the range the calendar code handles.
    if (!std::isfinite(Wert) || std::fabs(Wert) > 1.0e9)
        return Teile;
    double Tage = std::trunc(Wert);
    // Rounding to the millisecond can reach a full day; for example, a fraction of 0.9999999999
    // rounds to 86400000 ms, and the day then carries over away from zero.
    double Ms = std::round(std::fabs(Wert - Tage) * MillisekundenJeTag);
    if (Ms >= MillisekundenJeTag) {
        Ms -= MillisekundenJeTag;
        Tage += Wert >= 0 ? 1.0 : -1.0;
    }
    DatumAusTagen(static_cast<int64_t>(Tage) - EpochenAbstand, Teile.Jahr, Teile.Monat, Teile.Tag);
    const int64_t Rest = static_cast<int64_t>(Ms);
    Teile.Stunde = static_cast<int32_t>(Rest / 3600000);
    Teile.Minute = static_cast<int32_t>(Rest / 60000 % 60);
    Teile.Sekunde = static_cast<int32_t>(Rest / 1000 % 60);
    Teile.Millisekunde = static_cast<int32_t>(Rest % 1000);
    return Teile;
}

TDateTime Now() {
    using namespace std::chrono;
    const auto Jetzt = system_clock::now();
    const std::time_t Sekunden = system_clock::to_time_t(Jetzt);
    const std::tm Lokal = LocalTime(Sekunden);
    // The milliseconds come from the same clock reading as the seconds; the correction keeps them
    // in 0 to 999 if the count since the epoch is negative.
    const auto Ms = duration_cast<milliseconds>(Jetzt.time_since_epoch()).count() % 1000;
    TDatumZeit Teile;
    Teile.Jahr = Lokal.tm_year + 1900;
    Teile.Monat = Lokal.tm_mon + 1;
    Teile.Tag = Lokal.tm_mday;
    Teile.Stunde = Lokal.tm_hour;
    Teile.Minute = Lokal.tm_min;
    Teile.Sekunde = Lokal.tm_sec;
    Teile.Millisekunde = static_cast<int32_t>(Ms < 0 ? Ms + 1000 : Ms);
    return EncodeDateTime(Teile);
}
