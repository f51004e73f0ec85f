/*
 * Derives the trend chart's points and the loss breakdown from a series. TrendPunkte walks the
 * table rows and takes one point per counting evaluation or, when grouped, one per group sum with
 * members. Verluste reads five loss times from the Gesamt sum. Fields are found by their keys
 * through FeldMitSchluessel.
 */
#include "series/VerlaufDiagrammDaten.h"

#include "series/Verlauf.h"

#include <algorithm>

namespace {

const TFeld& Feld(const char* Schluessel) {
    return FeldMitSchluessel(Schluessel);
}

} // namespace

QList<TTrendPunkt> TrendPunkte(const TVerlauf& Verlauf) {
    // Looked up once, on the first call, and kept as references for every later call.
    static const TFeld& Oee = Feld("Gesamtanlageneffektivitaet");
    static const TFeld& Vf = Feld("Verfuegbarkeitsfaktor");
    static const TFeld& Lf = Feld("Leistungsfaktor");
    static const TFeld& Qf = Feld("Qualitaetsfaktor");
    const bool Gruppiert = Verlauf.Gruppierung() != TGruppierung::Keine;
    QList<TTrendPunkt> Punkte;
    const QList<TVerlaufZeile>& Zeilen = Verlauf.Zeilen();
    Punkte.reserve(Gruppiert ? Verlauf.Gruppen().size() : Zeilen.size());
    for (int Z = 0; Z < Zeilen.size(); ++Z) {
        const TVerlaufZeile& Zeile = Zeilen[Z];
        // When grouped, each sum row whose Anzahl() is above zero gives a point at its Von() time;
        // the Gesamt row, being of another kind, never does. When ungrouped, each counting
        // evaluation gives a point at its start. Each point keeps Z, its row in Zeilen().
        if (Gruppiert && Zeile.Art == TVerlaufZeile::TArt::Summe &&
            Verlauf.Gruppen().at(Zeile.Gruppe).Summe.Anzahl() > 0) {
            const TVerlaufGruppe& G = Verlauf.Gruppen().at(Zeile.Gruppe);
            const TVerlaufSumme& S = G.Summe;
            Punkte.append({VerlaufZeit(S.Von()), S.Zahl(Oee), S.Zahl(Vf), S.Zahl(Lf), S.Zahl(Qf), Z,
                           G.Titel});
        } else if (!Gruppiert && Zeile.Art == TVerlaufZeile::TArt::Auswertung) {
            const TVerlaufAuswertung& A = Verlauf.Auswertungen().at(Zeile.Auswertung);
            if (A.Zaehlt)
                Punkte.append({VerlaufZeit(A.Eintraege.Startzeitpunkt), A.Figuren.*Oee.Zahl,
                               A.Figuren.*Vf.Zahl, A.Figuren.*Lf.Zahl, A.Figuren.*Qf.Zahl, Z,
                               A.Name()});
        }
    }
    // The rows come in order of start; only a grouping by line mixes them.
    const auto Frueher = [](const TTrendPunkt& A, const TTrendPunkt& B) { return A.Zeit < B.Zeit; };
    // Sorts only when needed; stable_sort keeps equal times in table order.
    if (!std::is_sorted(Punkte.cbegin(), Punkte.cend(), Frueher))
        std::stable_sort(Punkte.begin(), Punkte.end(), Frueher);
    return Punkte;
}

QList<TVerlust> Verluste(const TVerlauf& Verlauf) {
    const std::pair<const char*, const char*> Namen[] = {
        {"Störungen", "Stoerzeit"},
        {"Rüsten", "Ruestzeit"},
        {"Stockungen", "Stockungsverlustzeit"},
        {"Geschwindigkeit", "Geschwindigkeitsverlustzeit"},
        {"Ausschuss", "Ausschusszeit"}};
    QList<TVerlust> Liste;
    for (const auto& [Name, Schluessel] : Namen)
        Liste.append({QString::fromUtf8(Name), Verlauf.Gesamt().Zahl(Feld(Schluessel))});
    return Liste;
}
