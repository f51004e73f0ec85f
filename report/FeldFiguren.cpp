/*
 * Formats one field's figure, and its change against a baseline, according to the field's kind. It
 * reads the TOEE member through the field's member pointers. FeldVergleichHinweis combines both
 * into the hint text.
 */
#include "report/FeldFiguren.h"

#include "calc/OEEUnit.h"
#include "platform/NumberTexts.h"

QString FeldText(const TFeld& Feld, const TOEE& Figuren) {
    switch (Feld.Art) {
    case TFeldArt::Menge:
        return IntToStr(Figuren.*Feld.Anzahl);
    case TFeldArt::Faktor:
        return FormatFactor(Figuren.*Feld.Zahl);
    case TFeldArt::Zeit:
    case TFeldArt::Takt:
        break;
    }
    return RoundedToStr(Figuren.*Feld.Zahl);
}

QString FeldAenderung(const TFeld& Feld, const TOEE& Neu, const TOEE& Alt) {
    switch (Feld.Art) {
    case TFeldArt::Menge:
        return FormatIntChange(Neu.*Feld.Anzahl, Alt.*Feld.Anzahl);
    case TFeldArt::Faktor:
        return FormatPpChange(Neu.*Feld.Zahl, Alt.*Feld.Zahl);
    case TFeldArt::Zeit:
    case TFeldArt::Takt:
        break;
    }
    return FormatWholeChange(Neu.*Feld.Zahl, Alt.*Feld.Zahl);
}

QString FeldVergleichHinweis(const TFeld& Feld, const TOEE& Neu, const TOEE& Alt) {
    // Factors carry no unit, so the percentage and the Pp change get no suffix; for other kinds,
    // the unit follows both numbers.
    const QString Mit =
        Feld.Art == TFeldArt::Faktor ? QString() : QLatin1Char(' ') + Feld.Einheit();
    return QStringLiteral("Vergleich: ") + FeldText(Feld, Alt) + Mit + QStringLiteral(" (") +
           FeldAenderung(Feld, Neu, Alt) + Mit + QLatin1Char(')');
}
