#pragma once

#include "series/VerlaufAuswertung.h"
#include "series/VerlaufSumme.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

// How the series groups its evaluations, each group followed by its sum.
enum class TGruppierung { Keine, Linie, Tag, Woche, Monat };

// A point in time of a file: its wall-clock time as read, to the minute, as
// a QDateTime without a time zone (UTC), so that it converts for free and a
// shift drawn at 06:00 stays at 06:00 across a change of the clocks.
QDateTime VerlaufZeit(TDateTime Wert);

// "linie", "tag", "woche", "monat" (any case) as on the command line;
// false for any other text.
bool GruppierungLesen(const QString& Text, TGruppierung& Gruppierung);

// A sum row of the series table: its title ("Summe Linie 3", "Summe
// 07.12.2026", "Summe KW 50/2026", "Summe Dezember 2026", "Gesamt") and
// its sum.
struct TVerlaufGruppe {
    QString Titel;
    TVerlaufSumme Summe;
};

// One row of the series table: an evaluation, the sum of a group or the sum
// of all ("Gesamt"), always last. Small: a series may have 100,000 rows.
struct TVerlaufZeile {
    enum class TArt { Auswertung, Summe, Gesamt };
    TArt Art = TArt::Auswertung;
    int Auswertung = -1; // its place in TVerlauf::Auswertungen()
    int Gruppe = -1;     // a sum's place in TVerlauf::Gruppen()
};

// Evaluations of one or more lines over time: sorted by start, then line;
// files that cannot be read last. Two evaluations of the same line whose
// periods overlap by a minute or more are marked on both and still count.
class TVerlauf {
public:
    // Adds evaluations; a file already in the series is taken anew.
    void Hinzufuegen(const QList<TVerlaufAuswertung>& Neue);
    // Removes the evaluations at these places of Auswertungen().
    void Entfernen(QList<int> Stellen);
    void Leeren();

    TGruppierung Gruppierung() const { return FGruppierung; }
    void SetGruppierung(TGruppierung Gruppierung);

    const QList<TVerlaufAuswertung>& Auswertungen() const { return FAuswertungen; }
    // The table's rows in order, the sums included.
    const QList<TVerlaufZeile>& Zeilen() const { return FZeilen; }
    // The sum rows' titles and sums, "Gesamt" last.
    const QList<TVerlaufGruppe>& Gruppen() const { return FGruppen; }
    // The sum of all that counts (the last row).
    const TVerlaufSumme& Gesamt() const { return FGruppen.back().Summe; }
    // Whether an overlap makes the sums count shared time twice.
    bool Ueberschneidungen() const { return FUeberschneidungen; }

private:
    void Ordnen();
    void UeberschneidungenFinden();
    void ZeilenBilden();

    QList<TVerlaufAuswertung> FAuswertungen;
    TGruppierung FGruppierung = TGruppierung::Keine;
    QList<TVerlaufZeile> FZeilen{TVerlaufZeile{TVerlaufZeile::TArt::Gesamt, -1, 0}};
    QList<TVerlaufGruppe> FGruppen{TVerlaufGruppe{QStringLiteral("Gesamt"), {}}};
    bool FUeberschneidungen = false;
};
