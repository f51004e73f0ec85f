/*
 * Builds the text of a .oee file by hand, so its layout and key order stay fixed: format and
 * version, the non-empty properties, start and end to the minute, the entries, then the
 * calculation's figures under "Ergebnisse". GepruefteDaten reads that text back through
 * OeeFormat::Pruefen and keeps it only if the reader accepts it and returns the same entries and
 * properties. Schreiben passes the checked text to DateiSchreiben, or reports the reader's problem
 * as a write error.
 */
#include "oeefile/OeeDatei.h"
#include "oeefile/OeeFormat.h"

#include "calc/OEEUnit.h"
#include "oeefile/Felder.h"
#include "platform/DateiSchreiben.h"
#include "rtl/Errors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace {

// A JSON string: quoted, with every character JSON must escape escaped.
QByteArray JsonText(const QString& Wert) {
    // Wrapping the string in a one-element array lets Qt do the escaping; the compact text is
    // ["…"], and dropping its first and last byte leaves the quoted, escaped string.
    const QByteArray Feld = QJsonDocument(QJsonArray{Wert}).toJson(QJsonDocument::Compact);
    return Feld.mid(1, Feld.size() - 2);
}

QByteArray ZahlText(double Wert) {
    // JSON has no NaN or infinity, so such figures become null; the shortest form prints just
    // enough digits to read back the same double.
    if (!std::isfinite(Wert))
        return "null";
    return QByteArray::number(Wert, 'g', QLocale::FloatingPointShortest);
}

// The calculation's figures for the entries; empty when a plausibility
// check fails, since then the figures after it mean nothing.
QByteArray Ergebnisse(const TOeeEintraege& Eintraege) {
    TOEE Berechnung;
    Eintraege.In(Berechnung);
    // A non-zero result and a math exception both give an empty object, and Daten still writes the
    // entries.
    try {
        if (Berechnung.Berechne() != 0)
            return "{}";
    } catch (const EMathError&) {
        return "{}";
    }
    QByteArray Text = "{";
    const char* Trenner = "\n";
    // Each field in Felder points either to a double member (Zahl) or to a count member (Anzahl).
    // The first field gets only a newline before it and later ones a comma and newline, so the
    // object has no trailing comma.
    for (const TFeld& Feld : Felder) {
        Text += Trenner;
        Text += QByteArray("    \"") + Feld.Schluessel + "\": ";
        Text += Feld.Zahl ? ZahlText(Berechnung.*Feld.Zahl)
                          : QByteArray::number(Berechnung.*Feld.Anzahl);
        Trenner = ",\n";
    }
    return Text + "\n  }";
}

} // namespace

namespace OeeDatei {

QByteArray Daten(const TOeeEintraege& Eintraege, const TOeeEigenschaften& Eigenschaften) {
    QByteArray Text = "{\n";
    Text += "  \"Format\": \"" + OeeFormat::Name().toUtf8() + "\",\n";
    Text += "  \"Version\": " + QByteArray::number(OeeFormat::Version) + ",\n";
    for (const OeeFormat::TEigenschaftFeld& Feld : OeeFormat::EigenschaftFelder)
        if (const QString& Wert = Eigenschaften.*Feld.Wert; !Wert.isEmpty())
            Text += QByteArray("  \"") + Feld.Schluessel + "\": " + JsonText(Wert) + ",\n";
    Text += "  \"Startzeitpunkt\": \"" + Zeitpunkt(Eintraege.Startzeitpunkt).toLatin1() + "\",\n";
    Text += "  \"Endezeitpunkt\": \"" + Zeitpunkt(Eintraege.Endezeitpunkt).toLatin1() + "\",\n";
    for (const TFeld& Feld : Felder)
        if (Feld.IstEintrag())
            Text += QByteArray("  \"") + Feld.Schluessel +
                    "\": " + QByteArray::number(Eintraege.*Feld.Eintrag) + ",\n";
    // Ergebnisse comes last, so it is the only member without a trailing comma.
    Text += "  \"Ergebnisse\": " + Ergebnisse(Eintraege) + "\n}\n";
    return Text;
}

QByteArray GepruefteDaten(const TOeeEintraege& Eintraege, const TOeeEigenschaften& Eigenschaften,
                          QString& Problem) {
    const QByteArray Inhalt = Daten(Eintraege, Eigenschaften);
    TOeeEintraege Zurueck;
    TOeeEigenschaften EigenschaftenZurueck;
    Problem = OeeFormat::Pruefen(Inhalt, Zurueck, EigenschaftenZurueck);
    // Properties are compared before entries, so when both differ the property message wins.
    // Entries differ after reading when a time carries seconds, which Zeitpunkt drops.
    if (Problem.isEmpty() && EigenschaftenZurueck != Eigenschaften)
        Problem = QStringLiteral("Die Eigenschaften lassen sich nicht unverändert speichern.");
    else if (Problem.isEmpty() && Zurueck != Eintraege)
        Problem = QStringLiteral("Der Zeitraum lässt sich nicht auf die Minute genau speichern.");
    return Problem.isEmpty() ? Inhalt : QByteArray();
}

QString Schreiben(const QString& Pfad, const TOeeEintraege& Eintraege,
                  const TOeeEigenschaften& Eigenschaften) {
    QString Problem;
    const QByteArray Inhalt = GepruefteDaten(Eintraege, Eigenschaften, Problem);
    // When the check fails, DateiSchreiben is never called, so an existing file keeps its content.
    if (!Problem.isEmpty())
        return OeeFormat::SchreibFehler(Pfad, Problem);
    return DateiSchreiben(Pfad, Inhalt);
}

QString Zeitpunkt(TDateTime Wert) {
    // Only year to minute are used, so seconds are cut off; the year is padded to four digits,
    // e.g. 2026-12-13T06:00.
    const TDatumZeit T = DecodeDateTime(Wert);
    return QStringLiteral("%1-%2-%3T%4:%5")
        .arg(T.Jahr, 4, 10, QLatin1Char('0'))
        .arg(T.Monat, 2, 10, QLatin1Char('0'))
        .arg(T.Tag, 2, 10, QLatin1Char('0'))
        .arg(T.Stunde, 2, 10, QLatin1Char('0'))
        .arg(T.Minute, 2, 10, QLatin1Char('0'));
}

} // namespace OeeDatei
