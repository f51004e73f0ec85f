#pragma once

#include <QString>

#include <cstdint>

// The program's number texts. Digits are always ASCII 0-9 and a negative
// number begins with '-', so that TryStrToInt reads back what IntToStr and
// RoundedToStr write under every locale; only the decimal separator follows
// the default QLocale. There are never group separators. A NaN gives "NaN" and an
// infinity "INF" or "-INF", whatever the pattern; huge finite values are
// written out in full (percentages to their 15 significant digits). A result that rounds to zero
// carries no minus sign.

// Whole-number display of a time or rate: rounded to the nearest integer,
// halves to the even neighbour (112.5 -> "112", 113.5 -> "114").
QString RoundedToStr(double Value);

// Integer display of a quantity: "-12", "1500".
QString IntToStr(std::int32_t Value);

// Pattern "0.0 %" of a factor: FormatPercent of Fraction times 100
// (0.5777 -> "57,8 %" in German, 0.6375 -> "63,8 %", 1.2345 -> "123,5 %").
QString FormatFactor(double Fraction);

// Pattern "#0.0 %": the percentage as it reads with 15 significant digits,
// rounded to one decimal with halves away from zero, then " %" (45.333 ->
// "45,3 %", 0 -> "0,0 %", 120 -> "120,0 %"; the double nearest 60.15 lies
// below it but reads 60.1500000000000 and gives "60,2 %").
QString FormatPercent(double Percent);

// Pattern "#0": rounded to a whole number, halves away from zero
// (523.7 -> "524", 0.5 -> "1", -0.4 -> "0").
QString FormatWhole(double Value);

// Changes against a baseline, new minus old. A change that shows as zero
// reads "±0" (never "-0"); any other carries its sign.
// A factor's change in percentage points: the difference of the two
// fractions as FormatPercent shows them (87,9 % against 57,8 % -> "+30,1 Pp",
// whatever digits follow), a tiny difference -> "±0,0 Pp".
QString FormatPpChange(double NewFraction, double OldFraction);
// The same from two percentages: 68.89 against 57.78 -> "+11,1 Pp".
QString FormatPointChange(double NewPercent, double OldPercent);
// A time's or rate's change, rounded as RoundedToStr: "-100", "+5", "±0".
QString FormatWholeChange(double NewValue, double OldValue);
// A quantity's change, exact over the whole 32-bit range: "+4294967295".
QString FormatIntChange(std::int32_t NewValue, std::int32_t OldValue);

// Validating reading of a whole number: optional blanks, an optional sign,
// then decimal digits 0-9 only, optional blanks, within the 32-bit range.
// True and Value set when the text is such a number; otherwise false and
// Value unchanged.
bool TryStrToInt(const QString& Text, std::int32_t& Value);

// Strict reading, same rules; throws EConvertError
// ("\"abc\" ist kein gültiger ganzzahliger Wert.") for any other text.
std::int32_t StrToInt(const QString& Text);
