#include "series/VerlaufPdfSpalten.h"

#include "report/ErgebnisBericht.h"
#include "series/Verlauf.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <numeric>
#include <optional>

namespace VerlaufPdfSpalten {

namespace {

using namespace VerlaufTabelle;

// Measured once at this size; widths scale with the size.
constexpr double Bezugspunkt = 10.0;
// The sizes tried, largest first, with whole names; then with broken names,
// down to the smallest that still prints legibly.
constexpr double Groessen[] = {7.0, 6.5, 6.0};
constexpr double KleinereGroessen[] = {7.0, 6.5, 6.0, 5.5, 5.0};
constexpr double LuftMm = 0.45;
// Text widths grow a hair faster than the size (hinting, pixel sizes
// rounded): the room for a cell's widest text keeps this much in hand.
constexpr double Spielraum = 1.01;
// A text column keeps at least this much of its content before the font
// gets smaller: a sum's title ("Summe Dezember 2026") whole in Datei.
double TextMindestMm(int Spalte) {
    switch (Spalte) {
    case Datei:
        return 28.0;
    case Linie:
        return 16.0;
    case Schicht:
        return 12.0;
    default:
        return 20.0;
    }
}

bool Kuerzbar(int Spalte) {
    return Spalte == Datei || Spalte == Linie || Spalte == Schicht || Spalte == Hinweis;
}

// A compound name broken before its last part, with a hyphen; a name that
// is not such a compound stays whole.
QStringList Gebrochen(const QString& Titel) {
    for (const QLatin1String Teil :
         {QLatin1String("verluste"), QLatin1String("zeit"), QLatin1String("menge")})
        if (Titel.size() > Teil.size() + 2 && Titel.endsWith(Teil))
            return {Titel.chopped(Teil.size()) + QLatin1Char('-'), Titel.right(Teil.size())};
    return {Titel};
}

// A column's widths at Bezugspunkt: its widest cell, its name whole and
// broken.
struct TMass {
    QString Titel;
    double Inhalt = 0.0;
    double Kopf = 0.0;
    double Gebrochen = 0.0;
    QStringList Teile;
};

// Text columns grow from their least widths toward what they hold, the
// narrower ones first filled; Rest is what the figures leave.
void Verteilen(std::array<double, Anzahl>& Breiten, const std::array<double, Anzahl>& Mindest,
               const std::array<double, Anzahl>& Voll, double Rest) {
    std::array<int, 4> Reihe{Datei, Linie, Schicht, Hinweis};
    double Summe = 0.0;
    for (const int S : Reihe)
        Summe += Mindest[S];
    if (Rest < Summe) {
        // Not even the least fits: each gets its share of what there is.
        for (const int S : Reihe)
            Breiten[S] = Summe > 0 ? Mindest[S] * std::max(Rest, 0.0) / Summe : 0.0;
        return;
    }
    Rest -= Summe;
    std::sort(Reihe.begin(), Reihe.end(),
              [&](int A, int B) { return Voll[A] - Mindest[A] < Voll[B] - Mindest[B]; });
    for (std::size_t I = 0; I < Reihe.size(); ++I) {
        const int S = Reihe[I];
        const double Anteil = Rest / static_cast<double>(Reihe.size() - I);
        const double Mehr = std::min(Voll[S] - Mindest[S], Anteil);
        Breiten[S] = Mindest[S] + Mehr;
        Rest -= Mehr;
    }
}

std::optional<TTabellensatz> Versuch(const std::array<TMass, Anzahl>& Masse, double Punkt,
                                     bool Brechen, bool Erzwingen, double Weite, double Mm) {
    const double Faktor = Punkt / Bezugspunkt;
    const double Inhalt = Faktor * Spielraum;
    TTabellensatz Satz;
    Satz.Punkt = Punkt;
    Satz.Luft = LuftMm * Mm;
    std::array<double, Anzahl> Breiten{}, Mindest{}, Voll{};
    std::array<bool, Anzahl> Gebrochen{};
    double Feste = 0.0;
    for (int S = 0; S < Anzahl; ++S) {
        const TMass& M = Masse[S];
        if (Kuerzbar(S)) {
            const double Kopf = M.Kopf * Faktor + 2 * Satz.Luft;
            Voll[S] = std::max(M.Inhalt * Inhalt + 2 * Satz.Luft, Kopf);
            Mindest[S] = std::max(Kopf, std::min(Voll[S], TextMindestMm(S) * Mm));
        } else {
            Breiten[S] = std::max(M.Inhalt * Inhalt, M.Kopf * Faktor) + 2 * Satz.Luft;
            Feste += Breiten[S];
        }
    }
    const double Texte = std::accumulate(Mindest.begin(), Mindest.end(), 0.0);
    // Names broken where that gains the most, until the table fits.
    while (Brechen && Feste + Texte > Weite) {
        int Beste = -1;
        double Gewinn = 0.0;
        for (int S = 0; S < Anzahl; ++S) {
            if (Kuerzbar(S) || Gebrochen[S] || Masse[S].Teile.size() < 2)
                continue;
            const double Neu =
                std::max(Masse[S].Inhalt * Inhalt, Masse[S].Gebrochen * Faktor) + 2 * Satz.Luft;
            if (Breiten[S] - Neu > Gewinn) {
                Gewinn = Breiten[S] - Neu;
                Beste = S;
            }
        }
        if (Beste < 0)
            break;
        Gebrochen[Beste] = true;
        Breiten[Beste] -= Gewinn;
        Feste -= Gewinn;
    }
    if (Feste + Texte > Weite && !Erzwingen)
        return std::nullopt;
    Verteilen(Breiten, Mindest, Voll, Weite - Feste);
    for (int S = 0; S < Anzahl; ++S) {
        TSpalte& Spalte = Satz.Spalten[S];
        Spalte.Kopf = Gebrochen[S] ? Masse[S].Teile : QStringList{Masse[S].Titel};
        Spalte.Breite = Breiten[S];
        Spalte.Kuerzbar = Kuerzbar(S);
        Spalte.Rechts = Feld(S) != nullptr;
        if (Gebrochen[S])
            Satz.KopfZeilen = 2;
    }
    return Satz;
}

} // namespace

double TTabellensatz::Gesamtbreite() const {
    double Summe = 0.0;
    for (const TSpalte& Spalte : Spalten)
        Summe += Spalte.Breite;
    return Summe;
}

TTabellensatz Setzen(const TVerlauf& Verlauf, const QString& Familie, QPaintDevice* Geraet,
                     double Weite) {
    QFont Bezug(Familie);
    Bezug.setPointSizeF(Bezugspunkt);
    const QFontMetricsF M(Bezug, Geraet);
    std::array<TMass, Anzahl> Masse;
    const QStringList Titel = VerlaufTabelle::Titel();
    for (int S = 0; S < Anzahl; ++S) {
        TMass& Mass = Masse[S];
        Mass.Titel = Titel[S];
        Mass.Kopf = M.horizontalAdvance(Titel[S]);
        Mass.Teile = Gebrochen(Titel[S]);
        for (const QString& Teil : std::as_const(Mass.Teile))
            Mass.Gebrochen = std::max(Mass.Gebrochen, M.horizontalAdvance(Teil));
    }
    for (const TVerlaufZeile& Zeile : Verlauf.Zeilen())
        for (int S = 0; S < Anzahl; ++S) {
            const QString Text = Zelle(Verlauf, Zeile, S);
            if (!Text.isEmpty())
                Masse[S].Inhalt = std::max(
                    Masse[S].Inhalt, M.horizontalAdvance(Kuerzbar(S) ? TextZelle(Text) : Text));
        }

    const double Mm = Geraet->logicalDpiX() / 25.4;
    for (const double Punkt : Groessen)
        if (const auto Satz = Versuch(Masse, Punkt, false, false, Weite, Mm))
            return *Satz;
    for (const double Punkt : KleinereGroessen)
        if (const auto Satz = Versuch(Masse, Punkt, true, false, Weite, Mm))
            return *Satz;
    return *Versuch(Masse, KleinereGroessen[std::size(KleinereGroessen) - 1], true, true, Weite,
                    Mm);
}

} // namespace VerlaufPdfSpalten
