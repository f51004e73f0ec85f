/*
 * Writes the evaluation into one sheet of a TArbeitsmappe: first a header row, then one row per
 * label, with values placed in columns 1 to 4 of the row just labelled. Figures are read from
 * Figuren and from the optional baseline through each report row's TFeld. Their number format
 * follows the field's kind. Column widths and properties are set last, then Fertig returns the
 * bytes or fills Fehler.
 */
#include "report/AuswertungXlsx.h"

#include "oeefile/Felder.h"
#include "report/Arbeitsmappe.h"

#include <algorithm>
#include <cmath>

namespace {

using TFormat = TArbeitsmappe::TFormat;

QDateTime Zeitpunkt(TDateTime Wert) {
    const TDatumZeit T = DecodeDateTime(Wert);
    return QDateTime(QDate(T.Jahr, T.Monat, T.Tag), QTime(T.Stunde, T.Minute), Qt::UTC);
}

// Quantities are integer members widened to double; the other kinds read a double member, which
// may be NaN or infinite.
double Zahl(const TFeld& Feld, const TOEE& Figuren) {
    return Feld.Art == TFeldArt::Menge ? static_cast<double>(Figuren.*Feld.Anzahl)
                                       : Figuren.*Feld.Zahl;
}

TFormat Format(const TFeld& Feld, bool Aenderung) {
    switch (Feld.Art) {
    case TFeldArt::Faktor:
        return Aenderung ? TFormat::AenderungAnteil : TFormat::Anteil;
    case TFeldArt::Takt:
        return Aenderung ? TFormat::AenderungZahl : TFormat::Zahl;
    case TFeldArt::Zeit:
    case TFeldArt::Menge:
        break;
    }
    return Aenderung ? TFormat::AenderungGanz : TFormat::Ganz;
}

} // namespace

QByteArray TAuswertungsMappe::Daten(QString& Fehler) const {
    TArbeitsmappe Mappe;
    const int Blatt = Mappe.Blatt(QStringLiteral("Auswertung"));
    QStringList Titel = {QStringLiteral("Bezeichnung"), QStringLiteral("Wert"),
                         QStringLiteral("Einheit")};
    if (Vergleich)
        Titel << QStringLiteral("Vergleich") << QStringLiteral("Änderung");
    for (int S = 0; S < Titel.size(); ++S)
        Mappe.Text(Blatt, 0, S, Titel.at(S), true);

    // Zeile is the last row written; Bezeichnung increments it before writing, so the first label
    // goes to row 1, under the header row 0.
    int Zeile = 0;
    double Breite = static_cast<double>(Titel.front().size());
    const auto Bezeichnung = [&](const QString& Text) {
        Mappe.Text(Blatt, ++Zeile, 0, Text);
        Breite = std::max(Breite, static_cast<double>(Text.size()));
    };
    for (const TBerichtAngabe& Angabe : Bericht.Angaben) {
        Bezeichnung(Angabe.Caption);
        Mappe.Text(Blatt, Zeile, 1, Angabe.Text);
    }
    Bezeichnung(QStringLiteral("Betrachtungszeitraum von"));
    Mappe.Zeitpunkt(Blatt, Zeile, 1, Zeitpunkt(Von));
    Bezeichnung(QStringLiteral("Betrachtungszeitraum bis"));
    Mappe.Zeitpunkt(Blatt, Zeile, 1, Zeitpunkt(Bis));
    if (Vergleich) {
        Bezeichnung(QStringLiteral("Vergleich"));
        Mappe.Text(Blatt, Zeile, 1, Bericht.VergleichHerkunft);
    }
    for (const TBerichtZeile& B : Bericht.Zeilen) {
        Bezeichnung(B.Caption);
        if (!B.Einheit.isEmpty())
            Mappe.Text(Blatt, Zeile, 2, B.Einheit);
        if (!B.Feld)
            continue;
        const double Wert = Zahl(*B.Feld, Figuren);
        // A figure is written only if the report has a text for it and the value is finite, so a
        // figure the window leaves empty stays empty here.
        const bool Gezeigt = !B.Text.isEmpty() && std::isfinite(Wert);
        if (Gezeigt)
            Mappe.Zahl(Blatt, Zeile, 1, Wert, Format(*B.Feld, false));
        if (!Vergleich || B.Vergleich.isEmpty())
            continue;
        const double Alt = Zahl(*B.Feld, *Vergleich);
        if (!std::isfinite(Alt))
            continue;
        Mappe.Zahl(Blatt, Zeile, 3, Alt, Format(*B.Feld, false));
        // The change needs the current value to have been written and the row to have a change
        // text; the baseline value in column 3 can appear without it.
        if (Gezeigt && !B.Aenderung.isEmpty())
            Mappe.Zahl(Blatt, Zeile, 4, Wert - Alt, Format(*B.Feld, true));
    }
    // Column 0 fits the longest label plus two, at most 60; for example, a 30-character label
    // gives a width of 32.
    Mappe.Breite(Blatt, 0, std::min(Breite + 2.0, 60.0));
    for (int S = 1; S < Titel.size(); ++S)
        Mappe.Breite(Blatt, S, S == 2 ? 12.0 : 18.0);
    Mappe.Eigenschaften(QStringLiteral("OEE-Auswertung"), Bericht.Titel);
    return Mappe.Fertig(Fehler);
}
