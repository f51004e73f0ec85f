#pragma once

#include "oeefile/Felder.h"

#include <QString>

class TOEE;

// A field's figure of Figuren as the window shows it: times and rates as
// rounded whole numbers, quantities as integers, factors "57,8 %".
QString FeldText(const TFeld& Feld, const TOEE& Figuren);
// New against Alt in the field's own form: "-100", "+540", "+11,1 Pp".
QString FeldAenderung(const TFeld& Feld, const TOEE& Neu, const TOEE& Alt);
// The end of the field's hint while a baseline is set:
// "Vergleich: 200 min (-100 min)", "Vergleich: 57,8 % (+11,1 Pp)".
QString FeldVergleichHinweis(const TFeld& Feld, const TOEE& Neu, const TOEE& Alt);
