#include "platform/Ortszeit.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <optional>

namespace {

constexpr qint64 MsJeStunde = 3600 * 1000;

// The digits of a date-time value as milliseconds on a clock without any
// shift, and back.
qint64 Ms(TDateTime Wert) {
    const TDatumZeit T = DecodeDateTime(Wert);
    return QDateTime(QDate(T.Jahr, T.Monat, T.Tag),
                     QTime(T.Stunde, T.Minute, T.Sekunde, T.Millisekunde), Qt::UTC)
        .toMSecsSinceEpoch();
}

TDateTime Wert(qint64 Ms) {
    const QDateTime Zeit = QDateTime::fromMSecsSinceEpoch(Ms, Qt::UTC);
    TDatumZeit T;
    T.Jahr = Zeit.date().year();
    T.Monat = Zeit.date().month();
    T.Tag = Zeit.date().day();
    T.Stunde = Zeit.time().hour();
    T.Minute = Zeit.time().minute();
    T.Sekunde = Zeit.time().second();
    T.Millisekunde = Zeit.time().msec();
    return EncodeDateTime(T);
}

qint64 Versatz(const QTimeZone& Zone, qint64 Augenblick) {
    return qint64(Zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(Augenblick, Qt::UTC))) * 1000;
}

qint64 Standardversatz(const QTimeZone& Zone, qint64 Augenblick) {
    return qint64(Zone.standardTimeOffset(QDateTime::fromMSecsSinceEpoch(Augenblick, Qt::UTC))) *
           1000;
}

// Only values the calendar code and Qt both handle are moved.
bool Umrechenbar(TDateTime Wert) {
    return std::isfinite(Wert) && Wert > -657434.0 && Wert < 2958466.0;
}

struct TAugenblick {
    qint64 Ms;
    bool GibtEs;
};

// The moment the wall time Wand names: the first where it occurs twice; in
// a skipped hour, the moment it would be in the time before the skip.
TAugenblick Augenblick(const QTimeZone& Zone, qint64 Wand) {
    // The offsets in force around it: at most one change lies within a day.
    const qint64 Vorher = Versatz(Zone, Wand - 36 * MsJeStunde);
    const qint64 Nachher = Versatz(Zone, Wand + 36 * MsJeStunde);
    std::optional<qint64> Erster;
    for (const qint64 V : {Vorher, Nachher}) {
        const qint64 Kandidat = Wand - V;
        if (Versatz(Zone, Kandidat) == V && (!Erster || Kandidat < *Erster))
            Erster = Kandidat;
    }
    if (Erster)
        return {*Erster, true};
    return {Wand - Vorher, false};
}

} // namespace

namespace Ortszeit {

TDateTime OhneSommerzeit(TDateTime Wand) {
    const QTimeZone Zone = QTimeZone::systemTimeZone();
    if (!Zone.hasDaylightTime() || !Umrechenbar(Wand))
        return Wand;
    const qint64 Moment = Augenblick(Zone, Ms(Wand)).Ms;
    return Wert(Moment + Standardversatz(Zone, Moment));
}

TDateTime MitSommerzeit(TDateTime Standard) {
    const QTimeZone Zone = QTimeZone::systemTimeZone();
    if (!Zone.hasDaylightTime() || !Umrechenbar(Standard))
        return Standard;
    const qint64 Linie = Ms(Standard);
    const qint64 Moment = Linie - Standardversatz(Zone, Linie);
    return Wert(Moment + Versatz(Zone, Moment));
}

bool GibtEs(TDateTime Wand) {
    const QTimeZone Zone = QTimeZone::systemTimeZone();
    if (!Zone.hasDaylightTime() || !Umrechenbar(Wand))
        return true;
    return Augenblick(Zone, Ms(Wand)).GibtEs;
}

} // namespace Ortszeit
