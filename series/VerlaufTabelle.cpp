/*
 * Builds the series table's cells. Spalten pairs each column's title with a field key, and Feld
 * resolves those keys once to TFeld pointers. Zelle and Wert render a row either as an evaluation,
 * from its own figures, or as a group, from its TVerlaufSumme. Zelle gives display text, while
 * Wert gives typed values and falls back to Zelle's text for non-figure columns. AlsText and
 * AlsHtml walk every row and column through Zelle.
 */
#include "series/VerlaufTabelle.h"

#include "platform/NumberTexts.h"
#include "report/ErgebnisBericht.h"
#include "report/FeldFiguren.h"
#include "series/Verlauf.h"

#include <array>
#include <cmath>

namespace VerlaufTabelle {

namespace {

struct TSpaltenText {
    const char* Titel;
    const char* Schluessel; // the figure's key in the table of fields
};

// The index is the column number and must follow TSpalte: entry 21 is the OEE and 22 "Hinweis". A
// null key marks a text column.
const std::array<TSpaltenText, Anzahl> Spalten{{
    {"Datei", nullptr},
    {"Linie", nullptr},
    {"Schicht", nullptr},
    {"Von", nullptr},
    {"Bis", nullptr},
    {"Kalenderzeit", "Kalenderzeit"},
    {"Auftragszeit", "Auftragszeit"},
    {"Betriebszeit", "Betriebszeit"},
    {"Störzeit", "Stoerzeit"},
    {"Rüstzeit", "Ruestzeit"},
    {"Produktionszeit", "Produktionszeit"},
    {"Geschwindigkeitsverluste", "Geschwindigkeitsverlustzeit"},
    {"Stockungsverluste", "Stockungsverlustzeit"},
    {"Nutzungszeit", "Nutzungszeit"},
    {"Ausschusszeit", "Ausschusszeit"},
    {"Gutmengenzeit", "Gutmengenzeit"},
    {"Gesamtmenge", "Gesamtmenge"},
    {"Gutstückmenge", "Gutstueckmenge"},
    {"VF", "Verfuegbarkeitsfaktor"},
    {"LF", "Leistungsfaktor"},
    {"QF", "Qualitaetsfaktor"},
    {"OEE", "Gesamtanlageneffektivitaet"},
    {"Hinweis", nullptr},
}};

QString Zeitpunkt(TDateTime Wert) {
    return VerlaufZeit(Wert).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Quantities print as exact counts. A NaN from Zahl, a factor whose divisor is zero, gives an
// empty cell.
QString Summe(const TFeld& Feld, const TVerlaufSumme& Summe) {
    if (Feld.Art == TFeldArt::Menge)
        return QString::number(Summe.Menge(Feld));
    const double Wert = Summe.Zahl(Feld);
    if (std::isnan(Wert))
        return {};
    return Feld.Art == TFeldArt::Faktor ? FormatFactor(Wert) : RoundedToStr(Wert);
}

// The file name and the note show even for evaluations that were not read. Every other column
// needs Gelesen, and figure columns also need Zaehlt.
QString AuswertungsZelle(const TVerlaufAuswertung& A, int Spalte) {
    switch (Spalte) {
    case Datei:
        return A.Name();
    case Hinweis:
        return A.Hinweis();
    default:
        break;
    }
    if (!A.Gelesen)
        return {};
    switch (Spalte) {
    case Linie:
        return A.Eigenschaften.Linie;
    case Schicht:
        return A.Eigenschaften.Schicht;
    case Von:
        return Zeitpunkt(A.Eintraege.Startzeitpunkt);
    case Bis:
        return Zeitpunkt(A.Eintraege.Endezeitpunkt);
    default:
        break;
    }
    // Only figure columns get here, because Datei through Bis and Hinweis returned above, so
    // Feld(Spalte) is non-null.
    return A.Zaehlt ? FeldText(*Feld(Spalte), A.Figuren) : QString();
}

} // namespace

QStringList Titel() {
    QStringList Liste;
    for (const TSpaltenText& Spalte : Spalten)
        Liste << QString::fromUtf8(Spalte.Titel);
    return Liste;
}

const TFeld* Feld(int Spalte) {
    // Built on the first call: every column with a key resolves through FeldMitSchluessel, and the
    // rest stay null.
    static const auto Felder = [] {
        std::array<const TFeld*, Anzahl> Liste{};
        for (std::size_t I = 0; I < Spalten.size(); ++I)
            if (Spalten[I].Schluessel)
                Liste[I] = &FeldMitSchluessel(Spalten[I].Schluessel);
        return Liste;
    }();
    // A column out of range gives null, like a text column.
    return Spalte >= 0 && Spalte < Anzahl ? Felder[static_cast<std::size_t>(Spalte)] : nullptr;
}

QString Zelle(const TVerlauf& Verlauf, const TVerlaufZeile& Zeile, int Spalte) {
    if (Zeile.Art == TVerlaufZeile::TArt::Auswertung)
        return AuswertungsZelle(Verlauf.Auswertungen().at(Zeile.Auswertung), Spalte);
    // In a group row, Linie, Schicht and Hinweis have no field and end as empty cells.
    const TVerlaufGruppe& Gruppe = Verlauf.Gruppen().at(Zeile.Gruppe);
    switch (Spalte) {
    case Datei:
        return Gruppe.Titel;
    case Von:
        // Von and Bis stay empty while the sum holds no evaluation, because its times would be the
        // initial 0.0.
        return Gruppe.Summe.Anzahl() ? Zeitpunkt(Gruppe.Summe.Von()) : QString();
    case Bis:
        return Gruppe.Summe.Anzahl() ? Zeitpunkt(Gruppe.Summe.Bis()) : QString();
    default:
        break;
    }
    const TFeld* Figur = Feld(Spalte);
    return Figur ? Summe(*Figur, Gruppe.Summe) : QString();
}

TZellwert Wert(const TVerlauf& Verlauf, const TVerlaufZeile& Zeile, int Spalte) {
    using TArt = TZellwert::TArt;
    // An empty string becomes an empty value, not an empty text.
    const auto Text = [](const QString& T) {
        return T.isEmpty() ? TZellwert{} : TZellwert{TArt::Text, T, 0.0, {}};
    };
    const auto Zeitpunkt = [](TDateTime T) {
        return TZellwert{TArt::Zeitpunkt, {}, 0.0, VerlaufZeit(T)};
    };
    const auto Zahl = [](const TFeld& Feld, double Z) {
        // A NaN or infinite figure gives an empty value, matching Zelle's empty text.
        if (!std::isfinite(Z))
            return TZellwert{};
        const TArt Art = Feld.Art == TFeldArt::Faktor  ? TArt::Faktor
                         : Feld.Art == TFeldArt::Menge ? TArt::Menge
                                                       : TArt::Zahl;
        return TZellwert{Art, {}, Z, {}};
    };
    const TFeld* Figur = Feld(Spalte);
    if (Zeile.Art == TVerlaufZeile::TArt::Auswertung) {
        const TVerlaufAuswertung& A = Verlauf.Auswertungen().at(Zeile.Auswertung);
        if (!Figur) {
            // Von and Bis become typed times instead of formatted text. Other text columns reuse
            // AuswertungsZelle.
            if (A.Gelesen && Spalte == Von)
                return Zeitpunkt(A.Eintraege.Startzeitpunkt);
            if (A.Gelesen && Spalte == Bis)
                return Zeitpunkt(A.Eintraege.Endezeitpunkt);
            return Text(AuswertungsZelle(A, Spalte));
        }
        if (!A.Zaehlt)
            return {};
        // Quantities are converted to double to fit TZellwert::Zahl, and the field's Art still
        // marks them as Menge.
        return Zahl(*Figur, Figur->Art == TFeldArt::Menge
                                ? static_cast<double>(A.Figuren.*Figur->Anzahl)
                                : A.Figuren.*Figur->Zahl);
    }
    const TVerlaufSumme& Summe = Verlauf.Gruppen().at(Zeile.Gruppe).Summe;
    if (!Figur) {
        // Von and Bis follow the same rule as in Zelle: they stay empty while the group's sum is
        // empty.
        if (Summe.Anzahl() && Spalte == Von)
            return Zeitpunkt(Summe.Von());
        if (Summe.Anzahl() && Spalte == Bis)
            return Zeitpunkt(Summe.Bis());
        // For group text columns this is Zelle's text, for example the group title under Datei.
        return Text(Zelle(Verlauf, Zeile, Spalte));
    }
    return Zahl(*Figur, Figur->Art == TFeldArt::Menge ? static_cast<double>(Summe.Menge(*Figur))
                                                      : Summe.Zahl(*Figur));
}

QString AlsText(const TVerlauf& Verlauf) {
    // Every cell passes through TextZelle before the cells are joined by tabs.
    const auto Zeile = [](QStringList Zellen) {
        for (QString& Zelle : Zellen)
            Zelle = TextZelle(Zelle);
        return Zellen.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    };
    QString Text = Zeile(Titel());
    for (const TVerlaufZeile& Z : Verlauf.Zeilen()) {
        QStringList Zellen;
        for (int S = 0; S < Anzahl; ++S)
            Zellen << Zelle(Verlauf, Z, S);
        Text += Zeile(Zellen);
    }
    return Text;
}

QString AlsHtml(const TVerlauf& Verlauf) {
    const auto Zelle = [](const char* Art, const QString& Inhalt) {
        // %1 fills both tags, so Art "td" gives <td>…</td> around the HtmlZelle of the content.
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(Art), HtmlZelle(Inhalt));
    };
    QString Html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table><tr>");
    for (const QString& T : Titel())
        Html += Zelle("th", T);
    Html += QStringLiteral("</tr>");
    for (const TVerlaufZeile& Z : Verlauf.Zeilen()) {
        Html += QStringLiteral("<tr>");
        for (int S = 0; S < Anzahl; ++S)
            Html += Zelle("td", VerlaufTabelle::Zelle(Verlauf, Z, S));
        Html += QStringLiteral("</tr>");
    }
    return Html + QStringLiteral("</table></body></html>");
}

QString OeeHinweis() {
    return QStringLiteral("Die OEE einer Summe ist VF · LF · QF aus den summierten Zeiten, "
                          "kein Mittelwert der OEE der Zeilen.");
}

} // namespace VerlaufTabelle
