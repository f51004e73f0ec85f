/*
 * Builds an xlsx workbook from a series by writing sheets into one TArbeitsmappe in a fixed order:
 * the table, the ranked losses, then the unread files if there are any. Each writer tracks the
 * widest text it wrote per column in characters and sets the column width from that, capped at
 * Breiteste. The properties are set last. The result and any error text in Fehler come from
 * Fertig.
 */
#include "series/VerlaufXlsx.h"

#include "report/Arbeitsmappe.h"
#include "series/Verlauf.h"
#include "series/VerlaufDiagrammDaten.h"
#include "series/VerlaufTabelle.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace {

using VerlaufTabelle::TZellwert;
using TFormat = TArbeitsmappe::TFormat;

// Characters a column needs: its header, and its longest text; figures and
// dates take a fixed width.
constexpr double Rand = 2.0, Breiteste = 80.0, ZahlBreite = 10.0, DatumBreite = 16.0;

// Row 0 holds the bold titles and each TVerlaufZeile fills the next row, so Zeile ends as the
// index of the last written row. It stays 0 for a series with no rows.
void VerlaufSchreiben(TArbeitsmappe& Mappe, const TVerlauf& Verlauf) {
    const int Blatt = Mappe.Blatt(QStringLiteral("Verlauf"));
    const QStringList Titel = VerlaufTabelle::Titel();
    std::array<double, VerlaufTabelle::Anzahl> Breite{};
    for (int S = 0; S < VerlaufTabelle::Anzahl; ++S) {
        Mappe.Text(Blatt, 0, S, Titel.at(S), true);
        // Each width starts at its title's length and only grows. Leer cells leave it unchanged.
        Breite[static_cast<std::size_t>(S)] = static_cast<double>(Titel.at(S).size());
    }
    int Zeile = 0;
    for (const TVerlaufZeile& Z : Verlauf.Zeilen()) {
        ++Zeile;
        // Every row other than an evaluation (a group or total sum row) is written bold.
        const bool Summe = Z.Art != TVerlaufZeile::TArt::Auswertung;
        for (int S = 0; S < VerlaufTabelle::Anzahl; ++S) {
            const TZellwert W = VerlaufTabelle::Wert(Verlauf, Z, S);
            double& Platz = Breite[static_cast<std::size_t>(S)];
            switch (W.Art) {
            case TZellwert::TArt::Leer:
                break;
            case TZellwert::TArt::Text:
                Mappe.Text(Blatt, Zeile, S, W.Text, Summe);
                Platz = std::max(Platz, static_cast<double>(W.Text.size()));
                break;
            case TZellwert::TArt::Zahl:
            // Zahl and Menge cells share the whole-number format.
            case TZellwert::TArt::Menge:
                Mappe.Zahl(Blatt, Zeile, S, W.Zahl, TFormat::Ganz, Summe);
                Platz = std::max(Platz, ZahlBreite);
                break;
            case TZellwert::TArt::Faktor:
                Mappe.Zahl(Blatt, Zeile, S, W.Zahl, TFormat::Anteil, Summe);
                Platz = std::max(Platz, ZahlBreite);
                break;
            case TZellwert::TArt::Zeitpunkt:
                Mappe.Zeitpunkt(Blatt, Zeile, S, W.Zeit, Summe);
                Platz = std::max(Platz, DatumBreite);
                break;
            }
        }
    }
    for (int S = 0; S < VerlaufTabelle::Anzahl; ++S)
        Mappe.Breite(Blatt, S, std::min(Breite[static_cast<std::size_t>(S)] + Rand, Breiteste));
    // Passes the last written row and the last column index, which together span the whole table.
    Mappe.KopfFesthalten(Blatt, Zeile, VerlaufTabelle::Anzahl - 1);
}

// The losses come from Verluste(Verlauf) and are ranked largest first. Negative minutes are
// written as 0 and left out of the total. For example, minutes 60, 30 and 10 give Anteil 0.6, 0.3,
// 0.1 and Kumuliert 0.6, 0.9, 1.0. When the total is 0, both shares are written as 0.
void VerlusteSchreiben(TArbeitsmappe& Mappe, const TVerlauf& Verlauf) {
    const int Blatt = Mappe.Blatt(QStringLiteral("Verluste"));
    const QStringList Titel = {QStringLiteral("Verlust"), QStringLiteral("Minuten"),
                               QStringLiteral("Anteil"), QStringLiteral("Kumuliert")};
    for (int S = 0; S < Titel.size(); ++S) {
        Mappe.Text(Blatt, 0, S, Titel.at(S), true);
        Mappe.Breite(Blatt, S, 18.0);
    }
    QList<TVerlust> Rang = Verluste(Verlauf);
    // stable_sort keeps the order Verluste gave for equal minutes.
    std::stable_sort(Rang.begin(), Rang.end(),
                     [](const TVerlust& A, const TVerlust& B) { return A.Minuten > B.Minuten; });
    double Summe = 0.0;
    for (const TVerlust& V : std::as_const(Rang))
        Summe += std::max(0.0, V.Minuten);
    double Bisher = 0.0;
    for (int Z = 0; Z < Rang.size(); ++Z) {
        const double Minuten = std::max(0.0, Rang.at(Z).Minuten);
        Bisher += Minuten;
        Mappe.Text(Blatt, Z + 1, 0, Rang.at(Z).Name);
        Mappe.Zahl(Blatt, Z + 1, 1, Minuten, TFormat::Ganz);
        Mappe.Zahl(Blatt, Z + 1, 2, Summe > 0 ? Minuten / Summe : 0.0, TFormat::Anteil);
        Mappe.Zahl(Blatt, Z + 1, 3, Summe > 0 ? Bisher / Summe : 0.0, TFormat::Anteil);
    }
}

void NichtGelesenSchreiben(TArbeitsmappe& Mappe, const TVerlauf& Verlauf) {
    // The sheet is created only on the first unread evaluation, so a fully read series gets no
    // such sheet. Blatt stays -1 until then.
    int Blatt = -1, Zeile = 0;
    double Breite = 10.0;
    for (const TVerlaufAuswertung& A : Verlauf.Auswertungen()) {
        if (A.Gelesen)
            continue;
        if (Blatt < 0) {
            Blatt = Mappe.Blatt(QStringLiteral("Nicht gelesen"));
            Mappe.Text(Blatt, 0, 0, QStringLiteral("Datei"), true);
            Mappe.Text(Blatt, 0, 1, QStringLiteral("Grund"), true);
        }
        const QString Pfad = QDir::toNativeSeparators(A.Pfad);
        // The pre-increment puts the first entry on row 1, below the titles.
        Mappe.Text(Blatt, ++Zeile, 0, Pfad);
        Mappe.Text(Blatt, Zeile, 1, A.Grund);
        Breite = std::max(Breite, static_cast<double>(Pfad.size()));
    }
    if (Blatt >= 0) {
        // The path column gets at least 10 + Rand characters. The reason column always gets the
        // full Breiteste.
        Mappe.Breite(Blatt, 0, std::min(Breite + Rand, Breiteste));
        Mappe.Breite(Blatt, 1, Breiteste);
    }
}

} // namespace

// The sheet order in the file follows the order of these calls.
QByteArray VerlaufAlsXlsx(const TVerlauf& Verlauf, const QString& Programm, QString& Fehler) {
    TArbeitsmappe Mappe;
    VerlaufSchreiben(Mappe, Verlauf);
    VerlusteSchreiben(Mappe, Verlauf);
    NichtGelesenSchreiben(Mappe, Verlauf);
    Mappe.Eigenschaften(QStringLiteral("OEE-Verlauf"), Programm);
    return Mappe.Fertig(Fehler);
}
