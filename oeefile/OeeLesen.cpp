/*
 * Reads and checks .oee files. Lesen screens the path for existence, kind and size, reads at most
 * one byte more than the limit and passes the bytes to AusDaten, which wraps any problem from
 * OeeFormat::Pruefen in a message naming the file. Pruefen parses the JSON, rescans the raw text
 * with TRohZahlen to find duplicate keys and see each top-level number as written, then checks
 * Format, Version, the optional properties, the two times and the whole-number entries in that
 * order. It stops at the first problem and fills its outputs only when every check has passed.
 */
#include "oeefile/Felder.h"
#include "oeefile/OeeDatei.h"
#include "oeefile/OeeFormat.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

QString SchluesselText(const char* Schluessel) {
    return QString::fromLatin1(Schluessel);
}

QString Gaensefuesse(const QString& Text) {
    return QStringLiteral("„") + Text + QStringLiteral("“");
}

// A value quoted in a message is cut short: a file may hold anything.
QString Zitat(QString Text) {
    // A 30-character value is shown as its first 24 characters followed by an ellipsis.
    constexpr int Hoechstens = 24;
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
    // Walks the bytes while tracking the nesting depth; depth 1 means members of the top-level
    // object. A string at depth 1 followed by a colon is a key: it becomes the current key and is
    // recorded as a duplicate if already seen. A number at depth 1 is stored under the most recent
    // key, so {"Version": 1} stores the text "1" under Version.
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
                // A string value at depth 1 is followed by a comma or a closing brace, so only
                // keys pass this colon test.
                if (Tiefe == 1 && NaechstesZeichen(Daten, Ende + 1) == ':') {
                    Schluessel = Entschluesselt(Daten.mid(I, Ende + 1 - I));
                    if (FSchluessel.contains(Schluessel))
                        FDoppelt.append(Schluessel);
                    FSchluessel.insert(Schluessel);
                }
                // Jumping to the closing quote keeps braces, brackets and digits inside strings
                // from affecting depth or numbers.
                I = Ende;
            } else if (Tiefe == 1 && (Z == '-' || (Z >= '0' && Z <= '9'))) {
                qsizetype Ende = I;
                while (Ende < Daten.size() &&
                       QByteArrayView("+-.0123456789eE").contains(Daten[Ende]))
                    ++Ende;
                FTexte.insert(Schluessel, Daten.mid(I, Ende - I));
                I = Ende - 1;
            }
        }
    }

    // Gives an empty array when no number text was recorded under the key; GanzzahlLesen treats
    // that as no whole number.
    QByteArray Text(const QString& Schluessel) const { return FTexte.value(Schluessel); }
    const QStringList& Doppelt() const { return FDoppelt; }

private:
    // Returns the index of the closing quote. A backslash skips the following byte, so an escaped
    // quote does not end the string.
    static qsizetype StringEnde(const QByteArray& Daten, qsizetype Anfang) {
        qsizetype I = Anfang + 1;
        while (I < Daten.size() && Daten[I] != '"')
            I += Daten[I] == '\\' ? 2 : 1;
        return I;
    }

    static char NaechstesZeichen(const QByteArray& Daten, qsizetype I) {
        while (I < Daten.size() && QByteArrayView(" \t\r\n").contains(Daten[I]))
            ++I;
        // Gives '\0' when only whitespace remains.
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
    // Checks in order: missing, text, any other non-number such as a boolean, null, array or
    // object, then the raw number text.
    const QString Eintrag = Gaensefuesse(Schluessel);
    const QJsonValue Json = Objekt.value(Schluessel);
    if (Json.isUndefined())
        return QStringLiteral("Der Eintrag %1 fehlt.").arg(Eintrag);
    if (Json.isString())
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl, sondern der Text %2.")
            .arg(Eintrag, Zitat(Json.toString()));
    if (!Json.isDouble())
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl.").arg(Eintrag);
    // The raw text decides, so "960.0" and "9.6e2" are refused even though QJsonDocument reads
    // both as 960.
    const QByteArray Text = Roh.Text(Schluessel);
    const QString Zahl = Zitat(QString::fromLatin1(Text));
    if (Text.isEmpty())
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl.").arg(Eintrag);
    if (Text.contains('.') || Text.contains('e') || Text.contains('E'))
        return QStringLiteral("Der Eintrag %1 ist keine ganze Zahl: %2 hat Nachkommastellen oder "
                              "einen Exponenten.")
            .arg(Eintrag, Zahl);
    // Refused before parsing, so "-0" also counts as negative.
    if (Text.startsWith('-'))
        return QStringLiteral("Der Eintrag %1 ist negativ: %2.").arg(Eintrag, Zahl);
    bool Gelesen = false;
    // "2147483648" exceeds the maximum 2147483647. A text too long for 64 bits fails toULongLong
    // and gets the same message.
    const qulonglong Betrag = Text.toULongLong(&Gelesen);
    if (!Gelesen || Betrag > static_cast<qulonglong>(std::numeric_limits<int32_t>::max()))
        return QStringLiteral("Der Eintrag %1 ist mit %2 zu groß; höchstens %3 passt in 32 Bit.")
            .arg(Eintrag, Zahl)
            .arg(std::numeric_limits<int32_t>::max());
    Wert = static_cast<int32_t>(Betrag);
    return {};
}

// Reads the optional text member of Feld into Eigenschaften. Returns the
// problem, or an empty string.
QString EigenschaftLesen(const QJsonObject& Objekt, const OeeFormat::TEigenschaftFeld& Feld,
                         TOeeEigenschaften& Eigenschaften) {
    // A missing member is no problem and leaves the property as the caller passed it; in Pruefen
    // that is a fresh, empty object.
    const QString Schluessel = SchluesselText(Feld.Schluessel);
    const QString Eintrag = Gaensefuesse(Schluessel);
    const QJsonValue Json = Objekt.value(Schluessel);
    if (Json.isUndefined())
        return {};
    if (!Json.isString())
        return QStringLiteral("Der Eintrag %1 ist kein Text.").arg(Eintrag);
    const QString Text = Json.toString();
    // A lone surrogate escape reads, but is no character and cannot be
    // written back.
    if (!QStringView(Text).isValidUtf16())
        return QStringLiteral("Der Eintrag %1 ist kein gültiger Text.").arg(Eintrag);
    // Length is counted in code points, so a character outside the Basic Multilingual Plane counts
    // once although it takes two UTF-16 units.
    if (Text.toUcs4().size() > Feld.Hoechstens)
        return QStringLiteral("Der Eintrag %1 ist länger als %2 Zeichen.")
            .arg(Eintrag)
            .arg(Feld.Hoechstens);
    // Both line feed and carriage return count as a line break.
    if (Feld.EineZeile && (Text.contains(QLatin1Char('\n')) || Text.contains(QLatin1Char('\r'))))
        return QStringLiteral("Der Eintrag %1 hat mehr als eine Zeile.").arg(Eintrag);
    Eigenschaften.*Feld.Wert = Text;
    return {};
}

// A non-text value and a badly formed text get the same message; the text is quoted only when the
// value is a string.
QString ZeitpunktLesen(const QJsonObject& Objekt, const QString& Schluessel, TDateTime& Wert) {
    const QString Eintrag = Gaensefuesse(Schluessel);
    const QJsonValue Json = Objekt.value(Schluessel);
    if (Json.isUndefined())
        return QStringLiteral("Der Eintrag %1 fehlt.").arg(Eintrag);
    if (!Json.isString() || !OeeDatei::ZeitpunktLesen(Json.toString(), Wert))
        return QStringLiteral("Der Eintrag %1 ist kein Zeitpunkt der Form JJJJ-MM-TTTHH:MM "
                              "zwischen 1899-12-30T00:00 und 9999-12-31T23:59%2.")
            .arg(Eintrag,
                 Json.isString() ? QStringLiteral(": ") + Zitat(Json.toString()) : QString());
    return {};
}

} // namespace

namespace OeeFormat {

QString Name() {
    return QStringLiteral("OEE-Rechner");
}

// The path is shown with the platform's native separators.
QString LeseFehler(const QString& Pfad, const QString& Problem) {
    return QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\n%2")
        .arg(Gaensefuesse(QDir::toNativeSeparators(Pfad)), Problem);
}

QString SchreibFehler(const QString& Pfad, const QString& Problem) {
    return QStringLiteral("Die Datei %1 lässt sich nicht speichern:\n%2")
        .arg(Gaensefuesse(QDir::toNativeSeparators(Pfad)), Problem);
}

// Pruefen checks the properties in this order, so when several are faulty the first faulty one is
// reported.
const std::array<TEigenschaftFeld, 3> EigenschaftFelder = {{
    {"Linie", &TOeeEigenschaften::Linie, 80, true},
    {"Schicht", &TOeeEigenschaften::Schicht, 80, true},
    {"Bemerkung", &TOeeEigenschaften::Bemerkung, 2000, false},
}};

QString Pruefen(const QByteArray& Daten, TOeeEintraege& Eintraege,
                TOeeEigenschaften& Eigenschaften) {
    // Empty data gets its own message before JSON parsing is tried.
    if (Daten.isEmpty())
        return QStringLiteral("Die Datei ist leer.");
    QJsonParseError Fehler{};
    const QJsonDocument Dokument = QJsonDocument::fromJson(Daten, &Fehler);
    // Qt's offset lies just past the byte where reading stopped: that
    // byte's place counted from one.
    if (Fehler.error != QJsonParseError::NoError)
        return QStringLiteral("Der Inhalt ist kein gültiges JSON (Fehler bei Byte %1).")
            .arg(std::max<qint64>(Fehler.offset, 1));
    if (!Dokument.isObject())
        return QStringLiteral("Der Inhalt ist kein JSON-Objekt.");
    const QJsonObject Objekt = Dokument.object();
    // The raw scan runs only after QJsonDocument has accepted the text, which TRohZahlen relies
    // on. Duplicate keys cannot be seen in Objekt, so they are found here and the first one is
    // reported.
    const TRohZahlen Roh(Daten);
    if (!Roh.Doppelt().isEmpty())
        return QStringLiteral("Der Eintrag %1 kommt mehrfach vor.")
            .arg(Gaensefuesse(Roh.Doppelt().front()));

    const QJsonValue Format = Objekt.value(QStringLiteral("Format"));
    if (Format.isUndefined())
        return QStringLiteral("Der Eintrag „Format“ fehlt: Das ist keine Datei des OEE-Rechners.");
    // A non-string Format gives an empty string from toString, so it fails here as well.
    if (Format.toString() != OeeFormat::Name())
        return QStringLiteral("Das ist keine Datei des OEE-Rechners: „Format“ ist nicht „%1“.")
            .arg(OeeFormat::Name());
    // Version follows the same whole-number rules as the entries. Zero or a negative value is
    // refused, and a number above OeeFormat::Version is refused by the range test.
    int32_t Version = 0;
    if (QString Problem = GanzzahlLesen(Objekt, Roh, QStringLiteral("Version"), Version);
        !Problem.isEmpty())
        return Problem;
    if (Version < 1 || Version > OeeFormat::Version)
        return QStringLiteral("Die Version %1 dieses Formats kennt das Programm nicht; es liest "
                              "%2.")
            .arg(Version)
            .arg(OeeFormat::Version == 1
                     ? QStringLiteral("Version 1")
                     : QStringLiteral("die Versionen 1 bis %1").arg(OeeFormat::Version));

    // Properties and entries are gathered in local objects and copied to the outputs only at the
    // end, so the caller's objects stay untouched on any failure.
    TOeeEigenschaften Beschrieben;
    for (const TEigenschaftFeld& Feld : EigenschaftFelder)
        if (QString Problem = EigenschaftLesen(Objekt, Feld, Beschrieben); !Problem.isEmpty())
            return Problem;

    TOeeEintraege Gelesen;
    if (QString Problem =
            ZeitpunktLesen(Objekt, QStringLiteral("Startzeitpunkt"), Gelesen.Startzeitpunkt);
        !Problem.isEmpty())
        return Problem;
    if (QString Problem =
            ZeitpunktLesen(Objekt, QStringLiteral("Endezeitpunkt"), Gelesen.Endezeitpunkt);
        !Problem.isEmpty())
        return Problem;
    // Only rows of Felder for which IstEintrag holds are read, each under its Schluessel into the
    // member that Feld.Eintrag points to.
    for (const TFeld& Feld : Felder) {
        if (!Feld.IstEintrag())
            continue;
        if (QString Problem =
                GanzzahlLesen(Objekt, Roh, SchluesselText(Feld.Schluessel), Gelesen.*Feld.Eintrag);
            !Problem.isEmpty())
            return Problem;
    }
    Eintraege = Gelesen;
    Eigenschaften = Beschrieben;
    return {};
}

} // namespace OeeFormat

namespace OeeDatei {

// The checks run from cheapest to costliest: existence, directory, other non-regular file, then
// size before the file is ever opened.
TOeeGelesen Lesen(const QString& Pfad) {
    TOeeGelesen Ergebnis;
    const QFileInfo Info(Pfad);
    if (!Info.exists()) {
        Ergebnis.Fehler = OeeFormat::LeseFehler(Pfad, QStringLiteral("Die Datei gibt es nicht."));
        return Ergebnis;
    }
    if (Info.isDir()) {
        Ergebnis.Fehler =
            OeeFormat::LeseFehler(Pfad, QStringLiteral("Das ist ein Ordner, keine Datei."));
        return Ergebnis;
    }
    // A named pipe or a device would block the reading, or never end.
    if (!Info.isFile()) {
        Ergebnis.Fehler = OeeFormat::LeseFehler(
            Pfad, QStringLiteral("Das ist keine gewöhnliche Datei (etwa eine benannte Pipe oder "
                                 "ein Gerät)."));
        return Ergebnis;
    }
    // The same message is used for both size checks, the one before opening and the one after
    // reading.
    const QString ZuGross = QStringLiteral("Die Datei ist größer als 1 MiB; eine Auswertung des "
                                           "OEE-Rechners ist nur wenige hundert Byte groß.");
    if (Info.size() > HoechstGroesse) {
        Ergebnis.Fehler = OeeFormat::LeseFehler(Pfad, ZuGross);
        return Ergebnis;
    }
    QFile Datei(Pfad);
    // The system's own reason: a missing right, a disk error ...
    const auto Unlesbar = [&Datei] {
        return QStringLiteral("Die Datei lässt sich nicht lesen: %1").arg(Datei.errorString());
    };
    if (!Datei.open(QIODevice::ReadOnly)) {
        Ergebnis.Fehler = OeeFormat::LeseFehler(Pfad, Unlesbar());
        return Ergebnis;
    }
    // The size may have changed since, or be unknown: read one byte more
    // than allowed and no further.
    const QByteArray Daten = Datei.read(HoechstGroesse + 1);
    if (Datei.error() != QFileDevice::NoError) {
        Ergebnis.Fehler = OeeFormat::LeseFehler(Pfad, Unlesbar());
        return Ergebnis;
    }
    if (Daten.size() > HoechstGroesse) {
        Ergebnis.Fehler = OeeFormat::LeseFehler(Pfad, ZuGross);
        return Ergebnis;
    }
    return AusDaten(Daten, Pfad);
}

// On failure the entries and properties stay at their defaults, because Pruefen assigns them only
// on success.
TOeeGelesen AusDaten(const QByteArray& Daten, const QString& Pfad) {
    TOeeGelesen Ergebnis;
    if (QString Problem = OeeFormat::Pruefen(Daten, Ergebnis.Eintraege, Ergebnis.Eigenschaften);
        !Problem.isEmpty())
        Ergebnis.Fehler = OeeFormat::LeseFehler(Pfad, Problem);
    return Ergebnis;
}

bool ZeitpunktLesen(const QString& Text, TDateTime& Wert) {
    // A '0' in the pattern demands a digit, and every other character must match exactly.
    // "2026-12-13T06:00" passes, while "2026-12-13 06:00" fails at the space.
    static const QString Muster = QStringLiteral("0000-00-00T00:00");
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
    // QDate refuses dates such as 2026-02-30, and the four-digit year caps the range at 9999. Hour
    // and minute are checked here because the pattern alone would accept 99.
    const QDate Datum(Teile.Jahr, Teile.Monat, Teile.Tag);
    if (!Datum.isValid() || Datum < QDate(1899, 12, 30) || Teile.Stunde > 23 || Teile.Minute > 59)
        return false;
    Wert = EncodeDateTime(Teile);
    return true;
}

} // namespace OeeDatei
