#pragma once

#include "rtl/DateTime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class TOEE;

// The entries of one evaluation as a .oee file keeps them: the period to the
// minute and the whole-number entries of the window. Everything else the
// program derives from these.
struct TOeeEintraege {
    // Local wall-clock time.
    TDateTime Startzeitpunkt = 0.0;
    TDateTime Endezeitpunkt = 0.0;
    int32_t Auftragszeit = 0;
    int32_t Unterbrechungszeit = 0;
    int32_t Ruestzeit = 0;
    int32_t Stoerzeit = 0;
    int32_t GezaehlteMenge = 0;
    int32_t AusschussVorSensor = 0;
    int32_t AusschussNachSensor = 0;
    int32_t Liefermenge = 0;
    int32_t Maschinentakt = 0;
    int32_t Standardtakt = 0;

    // The entries Berechnung holds, the period as wall-clock time cut to the
    // minute (the calculation holds it in standard time). Throws
    // EConvertError for an entry that is no whole 32-bit number.
    static TOeeEintraege Aus(const TOEE& Berechnung);
    // Writes the entries into Berechnung, the period in standard time; its
    // results stay as they are.
    void In(TOEE& Berechnung) const;

    bool operator==(const TOeeEintraege& Andere) const;
    bool operator!=(const TOeeEintraege& Andere) const { return !(*this == Andere); }
};

// What reading a file gives: the complete, checked entries, or one German
// message that names the file and its problem.
struct TOeeGelesen {
    TOeeEintraege Eintraege;
    QString Fehler;

    bool Gelungen() const { return Fehler.isEmpty(); }
};

namespace OeeDatei {

// A larger file is refused before it is read.
constexpr qint64 HoechstGroesse = 1024 * 1024;

// Reads and checks the file at Pfad whole.
TOeeGelesen Lesen(const QString& Pfad);

// Checks the content Daten of the file Pfad (used in messages only).
TOeeGelesen AusDaten(const QByteArray& Daten, const QString& Pfad);

// The file's content: the entries, and under "Ergebnisse" every figure the
// evaluation of the entries derives, for other programs.
QByteArray Daten(const TOeeEintraege& Eintraege);

// The file's content as Daten gives it, checked with the reader's own rules:
// empty, with the reader's German Problem, for entries it would refuse (a
// negative figure, say) or not give back unchanged.
QByteArray GepruefteDaten(const TOeeEintraege& Eintraege, QString& Problem);

// Writes the checked content through DateiSchreiben. Entries that the reader would
// refuse are not written. Returns an empty string, or a German message
// naming the file.
QString Schreiben(const QString& Pfad, const TOeeEintraege& Eintraege);

// "2026-12-13T06:00" and back; the reading gives false for any other text
// or a point outside 30.12.1899 00:00 to 31.12.9999 23:59.
QString Zeitpunkt(TDateTime Wert);
bool ZeitpunktLesen(const QString& Text, TDateTime& Wert);

} // namespace OeeDatei
