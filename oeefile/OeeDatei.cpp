/*
 * Reads and writes .oee files, a JSON object holding a format name, a version, the period and ten
 * whole-number entries, followed by the calculation's results. Lesen screens the path and size and
 * passes the bytes to AusDaten, which calls Pruefen. Pruefen parses the text with QJsonDocument,
 * uses TRohZahlen to reread number texts from the raw bytes and catch duplicate keys, and then
 * checks Format, Version, both time points and every entry in a fixed order. On the writing side,
 * Daten builds the text by hand and appends Ergebnisse, which runs TOEE::Berechne. GepruefteDaten
 * feeds that text back through Pruefen, and Schreiben writes it only if it reads back to the same
 * entries.
 */
#include "oeefile/OeeDatei.h"

#include "calc/OEEUnit.h"
#include "platform/DateiSchreiben.h"
#include "platform/Ortszeit.h"
#include "rtl/Errors.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// Daten writes these two values, and Pruefen refuses any file whose Format or Version differs from
// them.
const QString FormatName = QStringLiteral("OEE-Rechner");
constexpr int FormatVersion = 1;

// Exactly one of Zeit and Menge is set in each row, which tells In and Aus whether the calculation
// holds the entry as a double or an int32.
struct TEintragFeld {
    const char* Name;
    int32_t TOeeEintraege::*Feld;
    double TOEE::*Zeit; // the same entry in the calculation, if a double there
    int32_t TOEE::*Menge;
};

// The whole-number entries in the order the file lists them.
const TEintragFeld EintragFelder[] = {
    {"Auftragszeit", &TOeeEintraege::Auftragszeit, &TOEE::Auftragszeit, nullptr},
    {"Unterbrechungszeit", &TOeeEintraege::Unterbrechungszeit, &TOEE::Unterbrechungszeit, nullptr},
    {"Ruestzeit", &TOeeEintraege::Ruestzeit, &TOEE::Ruestzeit, nullptr},
    {"Stoerzeit", &TOeeEintraege::Stoerzeit, &TOEE::Stoerzeit, nullptr},
    {"GezaehlteMenge", &TOeeEintraege::GezaehlteMenge, nullptr, &TOEE::GezaehlteMenge},
    {"AusschussVorSensor", &TOeeEintraege::AusschussVorSensor, nullptr, &TOEE::AusschussVorSensor},
    {"AusschussNachSensor", &TOeeEintraege::AusschussNachSensor, nullptr,
     &TOEE::AusschussNachSensor},
    {"Liefermenge", &TOeeEintraege::Liefermenge, nullptr, &TOEE::Liefermenge},
    {"Maschinentakt", &TOeeEintraege::Maschinentakt, &TOEE::Maschinentakt, nullptr},
    {"Standardtakt", &TOeeEintraege::Standardtakt, &TOEE::Standardtakt, nullptr},
};

// As with the entries, exactly one of Zahl and Menge is set. Menge marks the quantities, which are
// written as integers.
struct TErgebnisFeld {
    const char* Name;
    double TOEE::*Zahl;
    int32_t TOEE::*Menge;
};

// Every figure of the evaluation, as the window lists them.
const TErgebnisFeld ErgebnisFelder[] = {
    {"Kalenderzeit", &TOEE::Kalenderzeit, nullptr},
    {"Auftragszeit", &TOEE::Auftragszeit, nullptr},
    {"Betriebszeit", &TOEE::Betriebszeit, nullptr},
    {"Stoerzeit", &TOEE::Stoerzeit, nullptr},
    {"Geschwindigkeitsverlustzeit", &TOEE::Geschwindigkeitsverlustzeit, nullptr},
    {"Leistungsverlustzeit", &TOEE::Leistungsverlustzeit, nullptr},
    {"Ausschusszeit", &TOEE::Ausschusszeit, nullptr},
    {"Nichtproduktionszeit", &TOEE::Nichtproduktionszeit, nullptr},
    {"Unterbrechungszeit", &TOEE::Unterbrechungszeit, nullptr},
    {"Ruestzeit", &TOEE::Ruestzeit, nullptr},
    {"Produktionszeit", &TOEE::Produktionszeit, nullptr},
    {"Stockungsverlustzeit", &TOEE::Stockungsverlustzeit, nullptr},
    {"Nutzungszeit", &TOEE::Nutzungszeit, nullptr},
    {"Gutmengenzeit", &TOEE::Gutmengenzeit, nullptr},
    {"GezaehlteMenge", nullptr, &TOEE::GezaehlteMenge},
    {"AusschussVorSensor", nullptr, &TOEE::AusschussVorSensor},
    {"AusschussNachSensor", nullptr, &TOEE::AusschussNachSensor},
    {"Ausschussmenge", nullptr, &TOEE::Ausschussmenge},
    {"Gesamtmenge", nullptr, &TOEE::Gesamtmenge},
    {"Gutstueckmenge", nullptr, &TOEE::Gutstueckmenge},
    {"Liefermenge", nullptr, &TOEE::Liefermenge},
    {"Maschinentakt", &TOEE::Maschinentakt, nullptr},
    {"Standardtakt", &TOEE::Standardtakt, nullptr},
    {"Durchschnittstakt", &TOEE::Durchschnittstakt, nullptr},
    {"Solltakt", &TOEE::Solltakt, nullptr},
    {"Effektivtakt", &TOEE::Effektivtakt, nullptr},
    {"Maximaltakt", &TOEE::Maximaltakt, nullptr},
    {"Leistungsfaktor", &TOEE::Leistungsfaktor, nullptr},
    {"Verfuegbarkeitsfaktor", &TOEE::Verfuegbarkeitsfaktor, nullptr},
    {"Qualitaetsfaktor", &TOEE::Qualitaetsfaktor, nullptr},
    {"Gesamtanlageneffektivitaet", &TOEE::Gesamtanlageneffektivitaet, nullptr},
};

QString Name(const char* Schluessel) {
    // Every key in these tables is plain ASCII, so decoding them as Latin-1 gives the same text.
    return QString::fromLatin1(Schluessel);
}

QString Gaensefuesse(const QString& Text) {
    return QStringLiteral("„") + Text + QStringLiteral("“");
}

QString LeseFehler(const QString& Pfad, const QString& Problem) {
    // The path is shown with the platform's separators, so on Windows it contains backslashes.
    return QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\n%2")
        .arg(Gaensefuesse(QDir::toNativeSeparators(Pfad)), Problem);
}

QString SchreibFehler(const QString& Pfad, const QString& Problem) {
    return QStringLiteral("Die Datei %1 lässt sich nicht speichern:\n%2")
        .arg(Gaensefuesse(QDir::toNativeSeparators(Pfad)), Problem);
}

// A value quoted in a message is cut short: a file may hold anything.
QString Zitat(QString Text) {
    constexpr int Hoechstens = 24;
    // Counts UTF-16 code units. A text of 30 units keeps its first 24, followed by an ellipsis.
    if (Text.size() > Hoechstens)
        Text = Text.left(Hoechstens) + QStringLiteral("…");
    return Gaensefuesse(Text);
}

// QJsonDocument keeps every number as a double, so "960.0" and "9.6e2"
// would pass as 960. The number texts of the top-level members are taken
// from the raw text instead. Runs only on text that QJsonDocument accepted,
// so the grammar needs no second check here.
class TRohZahlen {
public:
    // Tracks nesting depth through brackets and skips every string whole, so brackets inside
    // strings are not counted. A string at depth 1 that is followed by a colon becomes the current
    // key, and a number at depth 1 is stored under that key. Numbers nested deeper, such as those
    // inside Ergebnisse, are ignored. For example, "Version": 1.0 stores the text 1.0 under
    // Version.
    explicit TRohZahlen(const QByteArray& Daten) {
        int Tiefe = 0;
        QString Schluessel;
        for (qsizetype I = 0; I < Daten.size(); ++I) {
            const char Z = Daten[I];
            if (Z == '{' || Z == '[') {
                ++Tiefe;
            } else if (Z == '}' || Z == ']') {
                --Tiefe;
            } else if (Z == '"') {
                const qsizetype Ende = StringEnde(Daten, I);
                // A string value at depth 1, such as the format name, is followed by a comma or
                // brace rather than a colon, so it is not taken as a key.
                if (Tiefe == 1 && NaechstesZeichen(Daten, Ende + 1) == ':') {
                    Schluessel = Entschluesselt(Daten.mid(I, Ende + 1 - I));
                    // The parsed object keeps only one entry per key, so repeated keys can be
                    // noticed only here.
                    if (FSchluessel.contains(Schluessel))
                        FDoppelt.append(Schluessel);
                    FSchluessel.insert(Schluessel);
                }
                I = Ende;
            } else if (Tiefe == 1 && (Z == '-' || (Z >= '0' && Z <= '9'))) {
                qsizetype Ende = I;
                while (Ende < Daten.size() &&
                       QByteArrayView("+-.0123456789eE").contains(Daten[Ende]))
                    ++Ende;
                FTexte.insert(Schluessel, Daten.mid(I, Ende - I));
                // Steps back one place because the loop's increment would otherwise skip the first
                // byte after the number.
                I = Ende - 1;
            }
        }
    }

    QByteArray Text(const QString& Schluessel) const { return FTexte.value(Schluessel); }
    const QStringList& Doppelt() const { return FDoppelt; }

private:
    static qsizetype StringEnde(const QByteArray& Daten, qsizetype Anfang) {
        qsizetype I = Anfang + 1;
        // Jumps two bytes at a backslash, so an escaped quote does not end the string. Returns the
        // index of the closing quote, or the size if none is found.
        while (I < Daten.size() && Daten[I] != '"')
            I += Daten[I] == '\\' ? 2 : 1;
        return I;
    }

    static char NaechstesZeichen(const QByteArray& Daten, qsizetype I) {
        while (I < Daten.size() && QByteArrayView(" \t\r\n").contains(Daten[I]))
            ++I;
        // Returns '\0' when only whitespace remains.
        return I < Daten.size() ? Daten[I] : '\0';
    }

    // A key may spell its letters as escapes; the JSON reader decodes them.
    static QString Entschluesselt(const QByteArray& Roh) {
        if (!Roh.contains('\\'))
            return QString::fromUtf8(Roh.mid(1, Roh.size() - 2));
        return QJsonDocument::fromJson('[' + Roh + ']').array().at(0).toString();
    }

    QHash<QString, QByteArray> FTexte;
    QSet<QString> FSchluessel;
    QStringList FDoppelt;
};

// Reads the whole-number member Schluessel. Returns the problem, or an
// empty string.
QString GanzzahlLesen(const QJsonObject& Objekt, const TRohZahlen& Roh, const QString& Schluessel,
                      int32_t& Wert) {
    // The checks run from coarse to fine: missing, text, any other non-number, no raw text,
    // fraction or exponent, minus sign, too large. Wert is changed only when every check passes.
    const QString Eintrag = Gaensefuesse(Schluessel);
    const QJsonValue Json = Objekt.value(Schluessel);
    if (Json.isUndefined())
        return QStringLiteral("Der Eintrag %1 fehlt.").arg(Eintrag);
    if (Json.isString())
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl, sondern der Text %2.")
            .arg(Eintrag, Zitat(Json.toString()));
    if (!Json.isDouble())
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl.").arg(Eintrag);
    const QByteArray Text = Roh.Text(Schluessel);
    const QString Zahl = Zitat(QString::fromLatin1(Text));
    if (Text.isEmpty())
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl.").arg(Eintrag);
    // QJsonDocument accepts 1.0 and 1e0 as numbers, so the raw text is what refuses them.
    if (Text.contains('.') || Text.contains('e') || Text.contains('E'))
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl: %2 hat Nachkommastellen oder "
                              "einen Exponenten.")
            .arg(Eintrag, Zahl);
    // Refuses -0 as well, even though its value is zero.
    if (Text.startsWith('-'))
        return QStringLiteral("Der Eintrag %1 ist negativ: %2.").arg(Eintrag, Zahl);
    bool Gelesen = false;
    // A text too long for an unsigned 64-bit value fails to read and gets the same too-large
    // message as 2147483648 does.
    const qulonglong Betrag = Text.toULongLong(&Gelesen);
    if (!Gelesen || Betrag > static_cast<qulonglong>(std::numeric_limits<int32_t>::max()))
        return QStringLiteral("Der Eintrag %1 ist mit %2 zu groß; höchstens %3 passt in 32 Bit.")
            .arg(Eintrag, Zahl)
            .arg(std::numeric_limits<int32_t>::max());
    Wert = static_cast<int32_t>(Betrag);
    return {};
}

QString ZeitpunktLesen(const QJsonObject& Objekt, const QString& Schluessel, TDateTime& Wert) {
    const QString Eintrag = Gaensefuesse(Schluessel);
    const QJsonValue Json = Objekt.value(Schluessel);
    if (Json.isUndefined())
        return QStringLiteral("Der Eintrag %1 fehlt.").arg(Eintrag);
    // Only a string value is quoted in the message, since a number or an object has no text to
    // quote.
    if (!Json.isString() || !OeeDatei::ZeitpunktLesen(Json.toString(), Wert))
        return QStringLiteral("Der Eintrag %1 ist kein Zeitpunkt der Form JJJJ-MM-TTTHH:MM "
                              "zwischen 1899-12-30T00:00 und 9999-12-31T23:59%2.")
            .arg(Eintrag,
                 Json.isString() ? QStringLiteral(": ") + Zitat(Json.toString()) : QString());
    return {};
}

// Returns the first problem found. Eintraege is assigned only at the very end, so on any failure
// the caller's entries stay unchanged.
QString Pruefen(const QByteArray& Daten, TOeeEintraege& Eintraege) {
    if (Daten.isEmpty())
        return QStringLiteral("Die Datei ist leer.");
    QJsonParseError Fehler{};
    const QJsonDocument Dokument = QJsonDocument::fromJson(Daten, &Fehler);
    // Qt's offset lies just past the byte where reading stopped: that
    // byte's place counted from one.
    if (Fehler.error != QJsonParseError::NoError)
        return QStringLiteral("Der Inhalt ist kein gültiges JSON (Fehler bei Byte %1).")
            .arg(std::max<qint64>(Fehler.offset, 1));
    // A top-level array or scalar is valid JSON but is refused here.
    if (!Dokument.isObject())
        return QStringLiteral("Der Inhalt ist kein JSON-Objekt.");
    const QJsonObject Objekt = Dokument.object();
    const TRohZahlen Roh(Daten);
    if (!Roh.Doppelt().isEmpty())
        return QStringLiteral("Der Eintrag %1 kommt mehrfach vor.")
            .arg(Gaensefuesse(Roh.Doppelt().front()));

    const QJsonValue Format = Objekt.value(QStringLiteral("Format"));
    if (Format.isUndefined())
        return QStringLiteral("Der Eintrag „Format“ fehlt: Das ist keine Datei des OEE-Rechners.");
    // A Format that is not a string converts to an empty QString and gets the mismatch message.
    if (Format.toString() != FormatName)
        return QStringLiteral("Das ist keine Datei des OEE-Rechners: „Format“ ist nicht „%1“.")
            .arg(FormatName);
    int32_t Version = 0;
    if (QString Problem = GanzzahlLesen(Objekt, Roh, QStringLiteral("Version"), Version);
        !Problem.isEmpty())
        return Problem;
    // Only a well-formed whole number gets this far, so "Version": 2 reaches this message, while
    // "Version": 1.0 has already been refused.
    if (Version != FormatVersion)
        return QStringLiteral("Die Version %1 dieses Formats kennt das Programm nicht; es liest "
                              "Version %2.")
            .arg(Version)
            .arg(FormatVersion);

    TOeeEintraege Gelesen;
    if (QString Problem =
            ZeitpunktLesen(Objekt, QStringLiteral("Startzeitpunkt"), Gelesen.Startzeitpunkt);
        !Problem.isEmpty())
        return Problem;
    if (QString Problem =
            ZeitpunktLesen(Objekt, QStringLiteral("Endezeitpunkt"), Gelesen.Endezeitpunkt);
        !Problem.isEmpty())
        return Problem;
    // Reads the entries in the table's order and stops at the first failure, so only one problem
    // is ever reported.
    for (const TEintragFeld& Feld : EintragFelder)
        if (QString Problem = GanzzahlLesen(Objekt, Roh, Name(Feld.Name), Gelesen.*Feld.Feld);
            !Problem.isEmpty())
            return Problem;
    Eintraege = Gelesen;
    return {};
}

QByteArray ZahlText(double Wert) {
    // JSON has no NaN or infinity, so a non-finite result is written as null.
    if (!std::isfinite(Wert))
        return "null";
    // Shortest form that reads back to the same double, so 0.1 is written as 0.1 and not as
    // 0.10000000000000001.
    return QByteArray::number(Wert, 'g', QLocale::FloatingPointShortest);
}

// The calculation's figures for the entries; empty when a plausibility
// check fails, since then the figures after it mean nothing.
QByteArray Ergebnisse(const TOeeEintraege& Eintraege) {
    TOEE Berechnung;
    Eintraege.In(Berechnung);
    try {
        // A nonzero result from Berechne, or an EMathError, gives an empty object. Pruefen never
        // reads Ergebnisse, so this cannot make a file unreadable.
        if (Berechnung.Berechne() != 0)
            return "{}";
    } catch (const EMathError&) {
        return "{}";
    }
    QByteArray Text = "{";
    const char* Trenner = "\n";
    for (const TErgebnisFeld& Feld : ErgebnisFelder) {
        Text += Trenner;
        // Indented four spaces, and the closing brace is indented two, to sit inside the outer
        // object written by Daten.
        Text += QByteArray("    \"") + Feld.Name + "\": ";
        Text += Feld.Zahl ? ZahlText(Berechnung.*Feld.Zahl)
                          : QByteArray::number(Berechnung.*Feld.Menge);
        Trenner = ",\n";
    }
    return Text + "\n  }";
}

int32_t Ganzzahl(double Wert, const char* Name) {
    // Throws for NaN, infinity, fractions and values outside int32, and names the entry's file key
    // in the message.
    if (!std::isfinite(Wert) || std::trunc(Wert) != Wert ||
        Wert < std::numeric_limits<int32_t>::min() || Wert > std::numeric_limits<int32_t>::max())
        throw EConvertError(std::string("Der Eintrag ") + Name +
                            " ist keine ganze Zahl und lässt sich so nicht speichern.");
    return static_cast<int32_t>(Wert);
}

TDateTime AufMinute(TDateTime Wert) {
    // Zeroes the seconds and milliseconds, so the result is the start of the value's minute.
    TDatumZeit Teile = DecodeDateTime(Wert);
    Teile.Sekunde = 0;
    Teile.Millisekunde = 0;
    return EncodeDateTime(Teile);
}

} // namespace

TOeeEintraege TOeeEintraege::Aus(const TOEE& Berechnung) {
    TOeeEintraege Eintraege;
    // Moves from standard time to wall-clock time before cutting to the minute.
    Eintraege.Startzeitpunkt = AufMinute(Ortszeit::MitSommerzeit(Berechnung.Startzeitpunkt));
    Eintraege.Endezeitpunkt = AufMinute(Ortszeit::MitSommerzeit(Berechnung.Endezeitpunkt));
    for (const TEintragFeld& Feld : EintragFelder)
        Eintraege.*Feld.Feld =
            Feld.Zeit ? Ganzzahl(Berechnung.*Feld.Zeit, Feld.Name) : Berechnung.*Feld.Menge;
    return Eintraege;
}

void TOeeEintraege::In(TOEE& Berechnung) const {
    // Undoes the daylight-saving shift that Aus applied, and leaves all result members as they
    // are.
    Berechnung.Startzeitpunkt = Ortszeit::OhneSommerzeit(Startzeitpunkt);
    Berechnung.Endezeitpunkt = Ortszeit::OhneSommerzeit(Endezeitpunkt);
    for (const TEintragFeld& Feld : EintragFelder) {
        if (Feld.Zeit)
            Berechnung.*Feld.Zeit = this->*Feld.Feld;
        else
            Berechnung.*Feld.Menge = this->*Feld.Feld;
    }
}

// Exact comparison of the period and the ten entries. Derived figures are ignored.
bool TOeeEintraege::operator==(const TOeeEintraege& Andere) const {
    if (Startzeitpunkt != Andere.Startzeitpunkt || Endezeitpunkt != Andere.Endezeitpunkt)
        return false;
    for (const TEintragFeld& Feld : EintragFelder)
        if (this->*Feld.Feld != Andere.*Feld.Feld)
            return false;
    return true;
}

namespace OeeDatei {

TOeeGelesen Lesen(const QString& Pfad) {
    TOeeGelesen Ergebnis;
    const QFileInfo Info(Pfad);
    // The checks move from cheap to costly: the path must exist, be no folder, be a regular file
    // and not exceed HoechstGroesse, all before the file is opened.
    if (!Info.exists()) {
        Ergebnis.Fehler = LeseFehler(Pfad, QStringLiteral("Die Datei gibt es nicht."));
        return Ergebnis;
    }
    if (Info.isDir()) {
        Ergebnis.Fehler = LeseFehler(Pfad, QStringLiteral("Das ist ein Ordner, keine Datei."));
        return Ergebnis;
    }
    // A named pipe or a device would block the reading, or never end.
    if (!Info.isFile()) {
        Ergebnis.Fehler = LeseFehler(
            Pfad, QStringLiteral("Das ist keine gewöhnliche Datei (etwa eine benannte Pipe oder "
                                 "ein Gerät)."));
        return Ergebnis;
    }
    const QString ZuGross = QStringLiteral("Die Datei ist größer als 1 MiB; eine Auswertung des "
                                           "OEE-Rechners ist nur wenige hundert Byte groß.");
    if (Info.size() > HoechstGroesse) {
        Ergebnis.Fehler = LeseFehler(Pfad, ZuGross);
        return Ergebnis;
    }
    QFile Datei(Pfad);
    // The system's own reason: a missing right, a disk error ...
    const auto Unlesbar = [&Datei] {
        return QStringLiteral("Die Datei lässt sich nicht lesen: %1").arg(Datei.errorString());
    };
    if (!Datei.open(QIODevice::ReadOnly)) {
        Ergebnis.Fehler = LeseFehler(Pfad, Unlesbar());
        return Ergebnis;
    }
    // The size may have changed since, or be unknown: read one byte more
    // than allowed and no further.
    const QByteArray Daten = Datei.read(HoechstGroesse + 1);
    if (Datei.error() != QFileDevice::NoError) {
        Ergebnis.Fehler = LeseFehler(Pfad, Unlesbar());
        return Ergebnis;
    }
    if (Daten.size() > HoechstGroesse) {
        Ergebnis.Fehler = LeseFehler(Pfad, ZuGross);
        return Ergebnis;
    }
    return AusDaten(Daten, Pfad);
}

TOeeGelesen AusDaten(const QByteArray& Daten, const QString& Pfad) {
    // On failure, Fehler names Pfad and Eintraege stays at its defaults.
    TOeeGelesen Ergebnis;
    if (QString Problem = Pruefen(Daten, Ergebnis.Eintraege); !Problem.isEmpty())
        Ergebnis.Fehler = LeseFehler(Pfad, Problem);
    return Ergebnis;
}

QByteArray Daten(const TOeeEintraege& Eintraege) {
    // Written by hand so that the keys keep a fixed order. Zeitpunkt gives only digits and
    // separators, so Latin-1 loses nothing.
    QByteArray Text = "{\n";
    Text += "  \"Format\": \"" + FormatName.toUtf8() + "\",\n";
    Text += "  \"Version\": " + QByteArray::number(FormatVersion) + ",\n";
    Text += "  \"Startzeitpunkt\": \"" + Zeitpunkt(Eintraege.Startzeitpunkt).toLatin1() + "\",\n";
    Text += "  \"Endezeitpunkt\": \"" + Zeitpunkt(Eintraege.Endezeitpunkt).toLatin1() + "\",\n";
    for (const TEintragFeld& Feld : EintragFelder)
        Text += QByteArray("  \"") + Feld.Name + "\": " + QByteArray::number(Eintraege.*Feld.Feld) +
                ",\n";
    Text += "  \"Ergebnisse\": " + Ergebnisse(Eintraege) + "\n}\n";
    return Text;
}

QByteArray GepruefteDaten(const TOeeEintraege& Eintraege, QString& Problem) {
    // Reads its own output back. A period with seconds, such as 08:15:30, is written as 08:15 and
    // so compares unequal on the way back. Negative entries and time points outside the readable
    // range are refused by Pruefen. The result is empty exactly when Problem is set.
    const QByteArray Inhalt = Daten(Eintraege);
    TOeeEintraege Zurueck;
    Problem = Pruefen(Inhalt, Zurueck);
    if (Problem.isEmpty() && Zurueck != Eintraege)
        Problem = QStringLiteral("Der Zeitraum lässt sich nicht auf die Minute genau speichern.");
    return Problem.isEmpty() ? Inhalt : QByteArray();
}

QString Schreiben(const QString& Pfad, const TOeeEintraege& Eintraege) {
    QString Problem;
    const QByteArray Inhalt = GepruefteDaten(Eintraege, Problem);
    if (!Problem.isEmpty())
        return SchreibFehler(Pfad, Problem);
    // Passes on whatever DateiSchreiben returns for the checked content.
    return DateiSchreiben(Pfad, Inhalt);
}

QString Zeitpunkt(TDateTime Wert) {
    const TDatumZeit T = DecodeDateTime(Wert);
    // Pads each part with zeros and drops the seconds, so month 3 and minute 7 are written as 03
    // and 07.
    return QStringLiteral("%1-%2-%3T%4:%5")
        .arg(T.Jahr, 4, 10, QLatin1Char('0'))
        .arg(T.Monat, 2, 10, QLatin1Char('0'))
        .arg(T.Tag, 2, 10, QLatin1Char('0'))
        .arg(T.Stunde, 2, 10, QLatin1Char('0'))
        .arg(T.Minute, 2, 10, QLatin1Char('0'));
}

bool ZeitpunktLesen(const QString& Text, TDateTime& Wert) {
    static const QString Muster = QStringLiteral("0000-00-00T00:00");
    // Only texts of exactly 16 characters pass. For each '0' in the pattern a digit must stand
    // there, and every other place must match the pattern's character exactly.
    if (Text.size() != Muster.size())
        return false;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QChar Z = Text[I];
        if (Muster[I] == QLatin1Char('0') ? (Z < QLatin1Char('0') || Z > QLatin1Char('9'))
                                          : Z != Muster[I])
            return false;
    }
    TDatumZeit Teile;
    Teile.Jahr = Text.mid(0, 4).toInt();
    Teile.Monat = Text.mid(5, 2).toInt();
    Teile.Tag = Text.mid(8, 2).toInt();
    Teile.Stunde = Text.mid(11, 2).toInt();
    Teile.Minute = Text.mid(14, 2).toInt();
    const QDate Datum(Teile.Jahr, Teile.Monat, Teile.Tag);
    // QDate refuses impossible dates such as month 13 or the 30th of February. Four digits bound
    // the year at 9999, and hour and minute are range-checked separately. Wert is written only on
    // success.
    if (!Datum.isValid() || Datum < QDate(1899, 12, 30) || Teile.Stunde > 23 || Teile.Minute > 59)
        return false;
    Wert = EncodeDateTime(Teile);
    return true;
}

} // namespace OeeDatei
