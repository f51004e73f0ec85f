/*
 * Keeps a series of evaluated files in order and derives from it the table rows, the group sums
 * and the overlap marks. Every change (adding, removing, clearing) ends in Ordnen. Ordnen sorts
 * the evaluations, then marks overlaps and rebuilds the rows, because both work on places in the
 * sorted list; changing the grouping rebuilds only the rows. Rows refer to evaluations and sums by
 * index into Auswertungen() and Gruppen(), so any change to either list must be followed by a
 * rebuild of FZeilen. The free helpers turn a start time into a group key and a sum title, and
 * read the grouping from command-line text.
 */
#include "series/Verlauf.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Indexed by month - 1 and decoded with QString::fromUtf8 where used, for the umlaut in März.
const char* const Monatsnamen[] = {"Januar",    "Februar", "März",     "April",
                                   "Mai",       "Juni",    "Juli",     "August",
                                   "September", "Oktober", "November", "Dezember"};

QDate Datum(TDateTime Wert) {
    const TDatumZeit Teile = DecodeDateTime(Wert);
    return QDate(Teile.Jahr, Teile.Monat, Teile.Tag);
}

// Whole minutes since the epoch, rounded: 0.25 days (06:00 on the epoch day) gives 360. Overlap
// tests compare these values, so seconds do not matter.
qint64 Minuten(TDateTime Wert) {
    return std::llround(Wert * 1440.0);
}

// The group of an evaluation that was read, as a number that orders the
// groups: the day, ISO week or month of its start, or the line's place among
// the lines (files without one last).
qint64 Gruppe(TGruppierung Gruppierung, const TVerlaufAuswertung& A,
              const QHash<QString, int>& Linien) {
    // A line takes its place among the sorted names that ZeilenBilden assigns. An evaluation
    // without a line gets Linien.size(), one past the last place, so its group sorts after all
    // named lines.
    if (Gruppierung == TGruppierung::Linie)
        return A.Eigenschaften.Linie.isEmpty() ? Linien.size()
                                               : Linien.value(A.Eigenschaften.Linie);
    const QDate Start = Datum(A.Eintraege.Startzeitpunkt);
    switch (Gruppierung) {
    case TGruppierung::Tag:
        return Start.toJulianDay();
    case TGruppierung::Woche: {
        int Jahr = 0;
        const int Woche = Start.weekNumber(&Jahr);
        // The ISO year times 100 plus the week keeps keys ordered across years. 31 December 2024
        // lies in week 1 of 2025 and so gets 202501.
        return Jahr * 100LL + Woche;
    }
    case TGruppierung::Monat:
        // December 2026 gives 202612, which sorts before 202701.
        return Start.year() * 100LL + Start.month();
    case TGruppierung::Keine:
    case TGruppierung::Linie:
        break;
    }
    // With Keine there are no groups, and ZeilenBilden never asks for a key.
    return 0;
}

// The sum row's title for the group of A.
QString GruppenTitel(TGruppierung Gruppierung, const TVerlaufAuswertung& A) {
    const QDate Start = Datum(A.Eintraege.Startzeitpunkt);
    switch (Gruppierung) {
    case TGruppierung::Linie:
        return A.Eigenschaften.Linie.isEmpty() ? QStringLiteral("Summe (ohne Linie)")
                                               : QStringLiteral("Summe ") + A.Eigenschaften.Linie;
    case TGruppierung::Tag:
        return QStringLiteral("Summe ") + Start.toString(QStringLiteral("dd.MM.yyyy"));
    case TGruppierung::Woche: {
        int Jahr = 0;
        const int Woche = Start.weekNumber(&Jahr);
        return QStringLiteral("Summe KW %1/%2").arg(Woche).arg(Jahr);
    }
    case TGruppierung::Monat:
        // For example "Summe März 2026".
        return QStringLiteral("Summe %1 %2")
            .arg(QString::fromUtf8(Monatsnamen[Start.month() - 1]))
            .arg(Start.year());
    case TGruppierung::Keine:
        break;
    }
    return {};
}

} // namespace

// Only hours and minutes are kept. Marking the value UTC stops Qt from applying any time-zone or
// daylight-saving shift to the wall-clock time.
QDateTime VerlaufZeit(TDateTime Wert) {
    const TDatumZeit T = DecodeDateTime(Wert);
    return QDateTime(QDate(T.Jahr, T.Monat, T.Tag), QTime(T.Stunde, T.Minute), Qt::UTC);
}

// Matches the whole text against the four names, ignoring case. When nothing matches, Gruppierung
// is left as it was.
bool GruppierungLesen(const QString& Text, TGruppierung& Gruppierung) {
    const std::pair<const char*, TGruppierung> Namen[] = {{"linie", TGruppierung::Linie},
                                                          {"tag", TGruppierung::Tag},
                                                          {"woche", TGruppierung::Woche},
                                                          {"monat", TGruppierung::Monat}};
    for (const auto& [Name, Wert] : Namen)
        if (Text.compare(QLatin1String(Name), Qt::CaseInsensitive) == 0) {
            Gruppierung = Wert;
            return true;
        }
    return false;
}

// Maps each Kennung to its place in the current list. A file already present, or repeated within
// Neue, then replaces the earlier entry at its place instead of being added twice. New files are
// appended, and the whole list is reordered at the end.
void TVerlauf::Hinzufuegen(const QList<TVerlaufAuswertung>& Neue) {
    QHash<QString, int> Stelle;
    Stelle.reserve(FAuswertungen.size() + Neue.size());
    FAuswertungen.reserve(FAuswertungen.size() + Neue.size());
    for (int I = 0; I < FAuswertungen.size(); ++I)
        Stelle.insert(FAuswertungen[I].Kennung, I);
    for (const TVerlaufAuswertung& Neu : Neue) {
        const QString& S = Neu.Kennung;
        if (const auto Da = Stelle.constFind(S); Da != Stelle.cend()) {
            FAuswertungen[*Da] = Neu;
        } else {
            Stelle.insert(S, static_cast<int>(FAuswertungen.size()));
            FAuswertungen.append(Neu);
        }
    }
    Ordnen();
}

// Sorting in descending order means each removal leaves the smaller places still to be removed
// where they were. Duplicates are dropped so that no place is removed twice, and places outside
// the list are ignored. For example, {1, 3, 1} becomes {3, 1}, which removes the fourth evaluation
// and then the second.
void TVerlauf::Entfernen(QList<int> Stellen) {
    std::sort(Stellen.begin(), Stellen.end(), std::greater<>());
    Stellen.erase(std::unique(Stellen.begin(), Stellen.end()), Stellen.end());
    for (const int Stelle : Stellen)
        if (Stelle >= 0 && Stelle < FAuswertungen.size())
            FAuswertungen.removeAt(Stelle);
    Ordnen();
}

// Reordering the empty list still rebuilds the rows, which leaves only the Gesamt row with an
// empty sum.
void TVerlauf::Leeren() {
    FAuswertungen.clear();
    Ordnen();
}

// Only the rows depend on the grouping; the order and the overlaps stay as they are.
void TVerlauf::SetGruppierung(TGruppierung Gruppierung) {
    FGruppierung = Gruppierung;
    ZeilenBilden();
}

void TVerlauf::Ordnen() {
    // An evaluation is large: the order is found on indices, and each is
    // moved once.
    std::vector<int> Folge(static_cast<std::size_t>(FAuswertungen.size()));
    std::iota(Folge.begin(), Folge.end(), 0);
    // Read files come before unread ones. Read files are ordered by start, then by line, then by
    // path; unread ones by path alone. stable_sort keeps fully equal evaluations in their previous
    // order.
    std::stable_sort(Folge.begin(), Folge.end(), [this](int I, int J) {
        const TVerlaufAuswertung& A = FAuswertungen[I];
        const TVerlaufAuswertung& B = FAuswertungen[J];
        if (A.Gelesen != B.Gelesen)
            return A.Gelesen;
        if (A.Gelesen) {
            if (A.Eintraege.Startzeitpunkt != B.Eintraege.Startzeitpunkt)
                return A.Eintraege.Startzeitpunkt < B.Eintraege.Startzeitpunkt;
            if (A.Eigenschaften.Linie != B.Eigenschaften.Linie)
                return A.Eigenschaften.Linie < B.Eigenschaften.Linie;
        }
        return A.Pfad < B.Pfad;
    });
    QList<TVerlaufAuswertung> Geordnet;
    Geordnet.reserve(FAuswertungen.size());
    for (const int I : Folge)
        Geordnet.append(std::move(FAuswertungen[I]));
    FAuswertungen = std::move(Geordnet);
    // Overlaps are found before the rows are built: both use the new places, and the overlap
    // search relies on the order by start.
    UeberschneidungenFinden();
    ZeilenBilden();
}

// Per line, in order of start: each evaluation against those before it
// that have not ended yet.
void TVerlauf::UeberschneidungenFinden() {
    FUeberschneidungen = false;
    QHash<QString, QList<int>> Laufend;
    for (int I = 0; I < FAuswertungen.size(); ++I) {
        TVerlaufAuswertung& A = FAuswertungen[I];
        A.Ueberschneidungen.clear();
        // An evaluation that does not count takes no part in the search, neither as the later one
        // nor as an earlier one.
        if (!A.Zaehlt)
            continue;
        // There is one list of still-open evaluations per line. Evaluations without a line all
        // share the list under the empty name.
        QList<int>& Offen = Laufend[A.Eigenschaften.Linie];
        const qint64 Start = Minuten(A.Eintraege.Startzeitpunkt);
        // Drops the evaluations that end at or before this start, to the minute: one ending at
        // 14:00 and one starting at 14:00 do not overlap, while one starting at 13:59 does.
        // Whatever remains ends after this start and, by the sort order, began no later, so it
        // overlaps.
        Offen.erase(std::remove_if(Offen.begin(), Offen.end(),
                                   [&](int J) {
                                       return Minuten(FAuswertungen[J].Eintraege.Endezeitpunkt) <=
                                              Start;
                                   }),
                    Offen.end());
        for (const int J : Offen) {
            TVerlaufAuswertung& B = FAuswertungen[J];
            // Both sides are marked, so each file's Hinweis names every partner.
            A.Ueberschneidungen << B.Name();
            B.Ueberschneidungen << A.Name();
            FUeberschneidungen = true;
        }
        Offen.append(I);
    }
}

// Rows come in this order: the plain rows when the grouping is Keine, or else each group's rows
// followed by its sum row, in key order; then the unread files; then Gesamt. A sum row's Gruppe is
// FGruppen.size() just before its sum is appended, so rows and sums stay in step, and Gesamt is
// last in both lists.
void TVerlauf::ZeilenBilden() {
    FZeilen.clear();
    FGruppen.clear();
    TVerlaufGruppe Gesamt{QStringLiteral("Gesamt"), {}};
    // The lines in order, for grouping by line.
    QHash<QString, int> Linien;
    if (FGruppierung == TGruppierung::Linie) {
        QStringList Namen;
        for (const TVerlaufAuswertung& A : FAuswertungen)
            if (A.Gelesen && !A.Eigenschaften.Linie.isEmpty() &&
                !Linien.contains(A.Eigenschaften.Linie)) {
                // The 0 only marks the name as seen. The real places are set after sorting, so
                // line "A" gets 0 and "B" gets 1, whatever order they appeared in.
                Linien.insert(A.Eigenschaften.Linie, 0);
                Namen << A.Eigenschaften.Linie;
            }
        std::sort(Namen.begin(), Namen.end());
        for (int I = 0; I < Namen.size(); ++I)
            Linien[Namen[I]] = I;
    }
    // The groups in order, each with its rows in the series' order; files
    // that cannot be read belong to none and come after them.
    std::map<qint64, std::pair<TVerlaufGruppe, QList<int>>> Gruppen;
    QList<int> Ohne;
    QList<int> Ungelesen;
    for (int I = 0; I < FAuswertungen.size(); ++I) {
        const TVerlaufAuswertung& A = FAuswertungen[I];
        // Gesamt sums every counting evaluation, grouped or not.
        if (A.Zaehlt)
            Gesamt.Summe.Hinzufuegen(A);
        if (!A.Gelesen) {
            Ungelesen.append(I);
            continue;
        }
        if (FGruppierung == TGruppierung::Keine) {
            Ohne.append(I);
            continue;
        }
        // std::map keeps the groups in key order. try_emplace creates a group on its first member,
        // which also gives the title. A group in which no member counts still gets a sum row, with
        // an empty sum.
        auto [Stelle, Neu] = Gruppen.try_emplace(Gruppe(FGruppierung, A, Linien));
        auto& [Summe, Mitglieder] = Stelle->second;
        if (Neu)
            Summe.Titel = GruppenTitel(FGruppierung, A);
        if (A.Zaehlt)
            Summe.Summe.Hinzufuegen(A);
        Mitglieder.append(I);
    }
    const auto Zeile = [](int I) { return TVerlaufZeile{TVerlaufZeile::TArt::Auswertung, I, -1}; };
    // One row per evaluation, one per group sum and one for Gesamt.
    FZeilen.reserve(FAuswertungen.size() + static_cast<qsizetype>(Gruppen.size()) + 1);
    for (const int I : Ohne)
        FZeilen.append(Zeile(I));
    for (auto& [Ordnung, Gruppe] : Gruppen) {
        for (const int I : Gruppe.second)
            FZeilen.append(Zeile(I));
        FZeilen.append({TVerlaufZeile::TArt::Summe, -1, static_cast<int>(FGruppen.size())});
        FGruppen.append(std::move(Gruppe.first));
    }
    for (const int I : Ungelesen)
        FZeilen.append(Zeile(I));
    FZeilen.append({TVerlaufZeile::TArt::Gesamt, -1, static_cast<int>(FGruppen.size())});
    FGruppen.append(std::move(Gesamt));
}
