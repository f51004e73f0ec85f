/*
 * Converts between TDateTime and Qt's date and time through the parts of DecodeDateTime and
 * EncodeDateTime, shifting years below 1 between the two counts.
 */
#include "platform/DateTimeEdits.h"

#include "rtl/Errors.h"

// The run-time calendar counts years astronomically (the year before 1 is
// 0); QDate has no year 0 and calls that year -1.
namespace {
int QtJahr(int32_t Jahr) {
    // For example, astronomical year 0 becomes -1 and -1 becomes -2.
    return Jahr <= 0 ? Jahr - 1 : Jahr;
}
int32_t AstronomischesJahr(int Jahr) {
    // This is the inverse mapping: -1 becomes 0 and -2 becomes -1.
    return Jahr < 0 ? Jahr + 1 : Jahr;
}
} // namespace

QDate DatumVon(TDateTime Wert) {
    const TDatumZeit Teile = DecodeDateTime(Wert);
    return QDate(QtJahr(Teile.Jahr), Teile.Monat, Teile.Tag);
}

QTime ZeitVon(TDateTime Wert) {
    const TDatumZeit Teile = DecodeDateTime(Wert);
    return QTime(Teile.Stunde, Teile.Minute, Teile.Sekunde, Teile.Millisekunde);
}

TDateTime DatumZeitAus(const QDate& Datum, const QTime& Zeit) {
    // The date is checked first, so when both are invalid the date is reported.
    if (!Datum.isValid())
        throw EConvertError("Ungültiges Datum.");
    if (!Zeit.isValid())
        throw EConvertError("Ungültige Uhrzeit.");
    TDatumZeit Teile;
    Teile.Jahr = AstronomischesJahr(Datum.year());
    Teile.Monat = Datum.month();
    Teile.Tag = Datum.day();
    Teile.Stunde = Zeit.hour();
    Teile.Minute = Zeit.minute();
    Teile.Sekunde = Zeit.second();
    Teile.Millisekunde = Zeit.msec();
    return EncodeDateTime(Teile);
}
