#pragma once

#include "rtl/DateTime.h"

#include <QDate>
#include <QTime>

// Between the date-time value and Qt's date and time. Both directions follow
// the value's convention: the integral part is the day, the magnitude of the
// fraction the time of day, also before 30 December 1899. Times are exact to
// the millisecond; a time that rounds up to midnight moves to the next day.

// The calendar date of Wert (its whole days). A value that is not finite or
// lies beyond a billion days gives 30 December 1899.
QDate DatumVon(TDateTime Wert);

// The time of day of Wert (its fraction), to the millisecond.
QTime ZeitVon(TDateTime Wert);

// The value of Datum at the time of day Zeit. Throws EConvertError when the
// date or the time is invalid.
TDateTime DatumZeitAus(const QDate& Datum, const QTime& Zeit);
