#include "series/Verlauf.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const char* const Monatsnamen[] = {"Januar",    "Februar", "März",     "April",
                                   "Mai",       "Juni",    "Juli",     "August",
                                   "September", "Oktober", "November", "Dezember"};

QDate Datum(TDateTime Wert) {
    const TDatumZeit Teile = DecodeDateTime(Wert);
    return QDate(Teile.Jahr, Teile.Monat, Teile.Tag);
}

qint64 Minuten(TDateTime Wert) {
    return std::llround(Wert * 1440.0);
}

// The same file however it was named.
QString Schluessel(const QString& Pfad) {
    const QString Echt = QFileInfo(Pfad).canonicalFilePath();
    return Echt.isEmpty() ? Pfad : Echt;
}

// The group of an evaluation that was read: a key that sorts the groups
// in order, and the sum row's title.
std::pair<QString, QString> Gruppe(TGruppierung Gruppierung, const TVerlaufAuswertung& A) {
    const QDate Start = Datum(A.Eintraege.Startzeitpunkt);
    switch (Gruppierung) {
    case TGruppierung::Linie:
        if (A.Eigenschaften.Linie.isEmpty())
            return {QStringLiteral("1"), QStringLiteral("Summe (ohne Linie)")};
        return {QStringLiteral("0") + A.Eigenschaften.Linie,
                QStringLiteral("Summe ") + A.Eigenschaften.Linie};
    case TGruppierung::Tag:
        return {Start.toString(QStringLiteral("yyyyMMdd")),
                QStringLiteral("Summe ") + Start.toString(QStringLiteral("dd.MM.yyyy"))};
    case TGruppierung::Woche: {
        int Jahr = 0;
        const int Woche = Start.weekNumber(&Jahr);
        return {QStringLiteral("%1%2")
                    .arg(Jahr, 5, 10, QLatin1Char('0'))
                    .arg(Woche, 2, 10, QLatin1Char('0')),
                QStringLiteral("Summe KW %1/%2").arg(Woche).arg(Jahr)};
    }
    case TGruppierung::Monat:
        return {Start.toString(QStringLiteral("yyyyMM")),
                QStringLiteral("Summe %1 %2")
                    .arg(QString::fromUtf8(Monatsnamen[Start.month() - 1]))
                    .arg(Start.year())};
    case TGruppierung::Keine:
        break;
    }
    return {};
}

} // namespace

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

void TVerlauf::Hinzufuegen(const QList<TVerlaufAuswertung>& Neue) {
    QHash<QString, int> Stelle;
    for (int I = 0; I < FAuswertungen.size(); ++I)
        Stelle.insert(Schluessel(FAuswertungen[I].Pfad), I);
    for (const TVerlaufAuswertung& Neu : Neue) {
        const QString S = Schluessel(Neu.Pfad);
        if (const auto Da = Stelle.constFind(S); Da != Stelle.cend()) {
            FAuswertungen[*Da] = Neu;
        } else {
            Stelle.insert(S, static_cast<int>(FAuswertungen.size()));
            FAuswertungen.append(Neu);
        }
    }
    Ordnen();
}

void TVerlauf::Entfernen(QList<int> Stellen) {
    std::sort(Stellen.begin(), Stellen.end(), std::greater<>());
    Stellen.erase(std::unique(Stellen.begin(), Stellen.end()), Stellen.end());
    for (const int Stelle : Stellen)
        if (Stelle >= 0 && Stelle < FAuswertungen.size())
            FAuswertungen.removeAt(Stelle);
    Ordnen();
}

void TVerlauf::Leeren() {
    FAuswertungen.clear();
    Ordnen();
}

void TVerlauf::SetGruppierung(TGruppierung Gruppierung) {
    FGruppierung = Gruppierung;
    ZeilenBilden();
}

void TVerlauf::Ordnen() {
    std::stable_sort(FAuswertungen.begin(), FAuswertungen.end(),
                     [](const TVerlaufAuswertung& A, const TVerlaufAuswertung& B) {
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
        if (!A.Zaehlt)
            continue;
        QList<int>& Offen = Laufend[A.Eigenschaften.Linie];
        const qint64 Start = Minuten(A.Eintraege.Startzeitpunkt);
        Offen.erase(std::remove_if(Offen.begin(), Offen.end(),
                                   [&](int J) {
                                       return Minuten(FAuswertungen[J].Eintraege.Endezeitpunkt) <=
                                              Start;
                                   }),
                    Offen.end());
        for (const int J : Offen) {
            TVerlaufAuswertung& B = FAuswertungen[J];
            A.Ueberschneidungen << B.Name();
            B.Ueberschneidungen << A.Name();
            FUeberschneidungen = true;
        }
        Offen.append(I);
    }
}

void TVerlauf::ZeilenBilden() {
    FZeilen.clear();
    TVerlaufZeile Gesamt{TVerlaufZeile::TArt::Gesamt, -1, QStringLiteral("Gesamt"), {}};
    // The groups in order of their keys, each with its rows in the series'
    // order; files that cannot be read belong to none.
    QList<std::pair<QString, TVerlaufZeile>> Summen;
    QHash<QString, QList<int>> Mitglieder;
    QList<int> Ungelesen;
    for (int I = 0; I < FAuswertungen.size(); ++I) {
        const TVerlaufAuswertung& A = FAuswertungen[I];
        if (A.Zaehlt)
            Gesamt.Summe.Hinzufuegen(A);
        if (FGruppierung == TGruppierung::Keine || !A.Gelesen) {
            (A.Gelesen ? Mitglieder[QString()] : Ungelesen).append(I);
            continue;
        }
        const auto [Schluessel, Titel] = Gruppe(FGruppierung, A);
        if (!Mitglieder.contains(Schluessel))
            Summen.append({Schluessel, {TVerlaufZeile::TArt::Summe, -1, Titel, {}}});
        Mitglieder[Schluessel].append(I);
    }
    std::sort(Summen.begin(), Summen.end(),
              [](const auto& A, const auto& B) { return A.first < B.first; });
    const auto Zeile = [](int I) {
        TVerlaufZeile Z;
        Z.Auswertung = I;
        return Z;
    };
    if (FGruppierung == TGruppierung::Keine)
        for (const int I : Mitglieder.value(QString()))
            FZeilen.append(Zeile(I));
    for (auto& [Schluessel, Summe] : Summen) {
        for (const int I : Mitglieder.value(Schluessel)) {
            FZeilen.append(Zeile(I));
            if (FAuswertungen[I].Zaehlt)
                Summe.Summe.Hinzufuegen(FAuswertungen[I]);
        }
        FZeilen.append(std::move(Summe));
    }
    for (const int I : Ungelesen)
        FZeilen.append(Zeile(I));
    FZeilen.append(std::move(Gesamt));
}
