/*
 * A Qt Test suite for writing and reading .oee files. init gives each test function, and each of
 * its data rows, a fresh temporary folder, and cleanup deletes it. Data-driven tests pair entries
 * or raw file contents with the exact German message expected. Beispiel builds the format's
 * example with one member replaced, removed or added, and Lesefehler wraps a problem the way the
 * reader reports it. The tests cover round trips, key order, properties, refusal to write what the
 * reader would refuse, bad contents, and file-system errors.
 */
#include "calc/OEEUnit.h"
#include "oeefile/OeeDatei.h"
#include "oeefile/tests/OeeBeispiel.h"
#include "rtl/Errors.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

// Registering the type lets TOeeEintraege be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TOeeEintraege)

namespace {

// The example of the file format, with one member replaced or removed.
QByteArray Beispiel(const QByteArray& Schluessel = {}, const QByteArray& Wert = {}) {
    // The list order is the order of the members in the text. "Ergebnisse" holds only two figures,
    // which is enough because the reader ignores that member.
    const QList<QPair<QByteArray, QByteArray>> Mitglieder{
        {"Format", "\"OEE-Rechner\""},
        {"Version", "1"},
        {"Startzeitpunkt", "\"2026-12-13T06:00\""},
        {"Endezeitpunkt", "\"2026-12-14T06:00\""},
        {"Auftragszeit", "960"},
        {"Unterbrechungszeit", "60"},
        {"Ruestzeit", "200"},
        {"Stoerzeit", "180"},
        {"GezaehlteMenge", "25040"},
        {"AusschussVorSensor", "1500"},
        {"AusschussNachSensor", "1200"},
        {"Liefermenge", "23840"},
        {"Maschinentakt", "65"},
        {"Standardtakt", "90"},
        {"Ergebnisse", "{ \"Kalenderzeit\": 1440, \"OEE\": 0.294 }"},
    };
    QByteArray Text = "{";
    // Ersetzt records whether the key matched a listed member; if none matched, a non-null value
    // is appended after the loop.
    bool Ersetzt = false;
    for (const auto& [Name, Inhalt] : Mitglieder) {
        Ersetzt = Ersetzt || Name == Schluessel;
        // A null Wert, as the default {} gives, removes the member; Beispiel("Format") yields the
        // example without "Format". A non-null value replaces the member's text as it stands, so
        // it can also inject further text, as the duplicate-key row does.
        if (Name == Schluessel && Wert.isNull())
            continue;
        // Text is still just "{" (size 1) before the first member, which therefore gets no leading
        // comma.
        Text += (Text.size() > 1 ? ",\n  \"" : "\n  \"") + Name +
                "\": " + (Name == Schluessel ? Wert : Inhalt);
    }
    // A member the example does not have is added.
    if (!Ersetzt && !Wert.isNull())
        Text += ",\n  \"" + Schluessel + "\": " + Wert;
    return Text + "\n}\n";
}

QString Lesefehler(const QString& Pfad, const QString& Problem) {
    // The path is shown with native separators, as the reader's own message does, so the
    // comparison also holds on Windows.
    return QStringLiteral("Die Datei „%1“ lässt sich nicht öffnen:\n%2")
        .arg(QDir::toNativeSeparators(Pfad), Problem);
}

} // namespace

// Reading and writing .oee files, and what happens to every kind of file
// that is not one.
class TstOeeDatei : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The folder is recreated for each data row, so the mkdir of "ordner.oee" in keineDatei
        // and schreibenScheitert succeeds every time.
        Ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(Ordner->isValid());
    }
    void cleanup() { Ordner.reset(); }

    void rundreise_data() {
        QTest::addColumn<TOeeEintraege>("Eintraege");
        QTest::newRow("Startzahlen") << BeispielEintraege();
        TOeeEintraege Grenzen = BeispielEintraege();
        // The limits of the range the reader accepts, 1899-12-30T00:00 to 9999-12-31T23:59.
        Grenzen.Startzeitpunkt = Punkt(1899, 12, 30, 0, 0);
        Grenzen.Endezeitpunkt = Punkt(9999, 12, 31, 23, 59);
        QTest::newRow("Zeitraum 30.12.1899 bis 31.12.9999") << Grenzen;
        TOeeEintraege Sommer = BeispielEintraege();
        // These two periods cross the start and end of daylight saving time; the minute text
        // written must not shift with local time.
        Sommer.Startzeitpunkt = Punkt(2026, 3, 28, 22, 0);
        Sommer.Endezeitpunkt = Punkt(2026, 3, 29, 6, 0);
        QTest::newRow("Beginn der Sommerzeit") << Sommer;
        TOeeEintraege Winter = BeispielEintraege();
        Winter.Startzeitpunkt = Punkt(2026, 10, 25, 2, 30);
        Winter.Endezeitpunkt = Punkt(2026, 10, 25, 2, 59);
        QTest::newRow("Ende der Sommerzeit") << Winter;
        // Every figure is zero and the period is empty.
        TOeeEintraege Null;
        Null.Startzeitpunkt = Punkt(2026, 1, 1, 0, 0);
        Null.Endezeitpunkt = Null.Startzeitpunkt;
        QTest::newRow("Nullen") << Null;
        TOeeEintraege Gross = BeispielEintraege();
        // Every numeric entry at INT32_MAX, the largest value the reader accepts.
        for (int32_t* Feld :
             {&Gross.Auftragszeit, &Gross.Unterbrechungszeit, &Gross.Ruestzeit, &Gross.Stoerzeit,
              &Gross.GezaehlteMenge, &Gross.AusschussVorSensor, &Gross.AusschussNachSensor,
              &Gross.Liefermenge, &Gross.Maschinentakt, &Gross.Standardtakt})
            *Feld = std::numeric_limits<int32_t>::max();
        QTest::newRow("32-Bit-Grenze") << Gross;
    }

    // Written, then read: the same entries, and the file's text as written.
    void rundreise() {
        QFETCH(TOeeEintraege, Eintraege);
        const QString Pfad = Ordner->filePath(QStringLiteral("Auswertung.oee"));
        QCOMPARE(OeeDatei::Schreiben(Pfad, Eintraege), QString());
        const TOeeGelesen Gelesen = OeeDatei::Lesen(Pfad);
        QCOMPARE(Gelesen.Fehler, QString());
        QVERIFY(Gelesen.Eintraege == Eintraege);
        QFile Datei(Pfad);
        QVERIFY(Datei.open(QIODevice::ReadOnly));
        // The bytes on disk must equal Daten for the same entries, so Schreiben adds nothing to
        // the checked text.
        QCOMPARE(Datei.readAll(), OeeDatei::Daten(Eintraege));
    }

    // What other programs find: the example's layout and the figures the
    // window shows for the start figures.
    void ergebnisseFuerAndereProgramme() {
        const QByteArray Text = OeeDatei::Daten(BeispielEintraege());
        // The whole text is passed as the failure message, so a mismatch shows the actual layout.
        QVERIFY2(Text.startsWith("{\n  \"Format\": \"OEE-Rechner\",\n  \"Version\": 1,\n"
                                 "  \"Startzeitpunkt\": \"2026-12-13T06:00\",\n"
                                 "  \"Endezeitpunkt\": \"2026-12-14T06:00\",\n"
                                 "  \"Auftragszeit\": 960,\n"),
                 Text.constData());
        const QJsonObject Ergebnisse =
            QJsonDocument::fromJson(Text).object().value(QStringLiteral("Ergebnisse")).toObject();
        // 1440 is the minutes from 13.12. 06:00 to 14.12. 06:00.
        QCOMPARE(Ergebnisse.value(QStringLiteral("Kalenderzeit")).toDouble(), 1440.0);
        // 26540 = GezaehlteMenge 25040 + AusschussVorSensor 1500; the good quantity equals the
        // example's Liefermenge of 23840.
        QCOMPARE(Ergebnisse.value(QStringLiteral("Gesamtmenge")).toInt(), 26540);
        QCOMPARE(Ergebnisse.value(QStringLiteral("Gutstueckmenge")).toInt(), 23840);
        // The OEE is compared to three places, 0.294, as the window shows it, not as the full
        // double.
        QCOMPARE(qRound(Ergebnisse.value(QStringLiteral("Gesamtanlageneffektivitaet")).toDouble() *
                        1000),
                 294);
        // 31 result figures, one per name in the list of reihenfolgeWieDieKopie.
        QCOMPARE(Ergebnisse.size(), 31);
    }

    // The file lists the figures as "Ergebnisse kopieren" does: the times
    // box by box, the quantities, the rates, then VF, LF, QF and OEE; the
    // entries keep the same order among themselves.
    void reihenfolgeWieDieKopie() {
        const QByteArray Text = OeeDatei::Daten(BeispielEintraege());
        QStringList Schluessel;
        // The pattern catches every key, nested ones included, so the list runs through the top
        // level and then through Ergebnisse.
        const QRegularExpression Muster(QStringLiteral("\"(\\w+)\":"));
        for (auto Treffer = Muster.globalMatch(QString::fromUtf8(Text)); Treffer.hasNext();)
            Schluessel << Treffer.next().captured(1);
        const QStringList Ergebnisse = {"Kalenderzeit",
                                        "Auftragszeit",
                                        "Betriebszeit",
                                        "Stoerzeit",
                                        "Geschwindigkeitsverlustzeit",
                                        "Leistungsverlustzeit",
                                        "Ausschusszeit",
                                        "Nichtproduktionszeit",
                                        "Unterbrechungszeit",
                                        "Ruestzeit",
                                        "Produktionszeit",
                                        "Stockungsverlustzeit",
                                        "Nutzungszeit",
                                        "Gutmengenzeit",
                                        "GezaehlteMenge",
                                        "AusschussVorSensor",
                                        "AusschussNachSensor",
                                        "Ausschussmenge",
                                        "Gesamtmenge",
                                        "Gutstueckmenge",
                                        "Liefermenge",
                                        "Maschinentakt",
                                        "Standardtakt",
                                        "Durchschnittstakt",
                                        "Solltakt",
                                        "Effektivtakt",
                                        "Maximaltakt",
                                        "Verfuegbarkeitsfaktor",
                                        "Leistungsfaktor",
                                        "Qualitaetsfaktor",
                                        "Gesamtanlageneffektivitaet"};
        // The entries appear in the same relative order as in the results list, since both are
        // written by walking Felder; with no properties given, no Linie, Schicht or Bemerkung key
        // appears.
        const QStringList Eintraege = {
            "Auftragszeit",   "Stoerzeit",          "Unterbrechungszeit",  "Ruestzeit",
            "GezaehlteMenge", "AusschussVorSensor", "AusschussNachSensor", "Liefermenge",
            "Maschinentakt",  "Standardtakt"};
        QCOMPARE(Schluessel, QStringList({"Format", "Version", "Startzeitpunkt", "Endezeitpunkt"}) +
                                 Eintraege + QStringList{"Ergebnisse"} + Ergebnisse);
    }

    // Line, shift and remark go with the file as they were given, whatever
    // characters they hold; without them the file has no such members.
    void eigenschaften_data() {
        QTest::addColumn<QString>("Linie");
        QTest::addColumn<QString>("Schicht");
        QTest::addColumn<QString>("Bemerkung");
        QTest::newRow("keine") << QString() << QString() << QString();
        QTest::newRow("gewöhnlich") << "Linie 3"
                                    << "Früh"
                                    << "Werkzeug gewechselt";
        QTest::newRow("nur Bemerkung") << QString() << QString() << "a";
        QTest::newRow("was JSON schützen muss")
            << "\"A\" \\ B\t/" << QString::fromUtf8("Nacht 🌙") << "Zeile 1\r\nZeile 2\u0001";
        QTest::newRow("Höchstlängen in Zeichen")
            << QString::fromUtf8("🏭").repeated(80) << QString(80, QLatin1Char('x'))
            << QString(2000, QChar(0x00e4));
    }

    void eigenschaften() {
        QFETCH(QString, Linie);
        QFETCH(QString, Schicht);
        QFETCH(QString, Bemerkung);
        // Aggregate order is Linie, Schicht, Bemerkung.
        const TOeeEigenschaften Eigenschaften{Linie, Schicht, Bemerkung};
        const QString Pfad = Ordner->filePath(QStringLiteral("Linie.oee"));
        QCOMPARE(OeeDatei::Schreiben(Pfad, BeispielEintraege(), Eigenschaften), QString());
        const TOeeGelesen Gelesen = OeeDatei::Lesen(Pfad);
        QCOMPARE(Gelesen.Fehler, QString());
        QCOMPARE(Gelesen.Eigenschaften.Linie, Linie);
        QCOMPARE(Gelesen.Eigenschaften.Schicht, Schicht);
        QCOMPARE(Gelesen.Eigenschaften.Bemerkung, Bemerkung);
        QVERIFY(Gelesen.Eintraege == BeispielEintraege());
        const QJsonObject Objekt =
            QJsonDocument::fromJson(OeeDatei::Daten(BeispielEintraege(), Eigenschaften)).object();
        // Daten is checked directly to prove that empty properties are left out of the text, not
        // written as "".
        QCOMPARE(Objekt.contains(QStringLiteral("Linie")), !Linie.isEmpty());
        QCOMPARE(Objekt.contains(QStringLiteral("Bemerkung")), !Bemerkung.isEmpty());
    }

    // What the reader would refuse is not written.
    void eigenschaftZuLang() {
        QString Problem;
        // One character over the 80 allowed: GepruefteDaten returns nothing and gives the reader's
        // own message.
        const TOeeEigenschaften Lang{QString(81, QLatin1Char('x')), {}, {}};
        QVERIFY(OeeDatei::GepruefteDaten(BeispielEintraege(), Lang, Problem).isEmpty());
        QCOMPARE(Problem, QString("Der Eintrag „Linie“ ist länger als 80 Zeichen."));
    }

    // A failed plausibility check leaves no figures for other programs, but
    // the entries are kept all the same.
    void ergebnisseBeiFehlschlag() {
        TOeeEintraege Falsch = BeispielEintraege();
        // 2000 minutes of order time in a 1440-minute period.
        Falsch.Auftragszeit = 2000;
        const QByteArray Text = OeeDatei::Daten(Falsch);
        const QJsonObject Objekt = QJsonDocument::fromJson(Text).object();
        QCOMPARE(Objekt.value(QStringLiteral("Ergebnisse")).toObject().size(), 0);
        QCOMPARE(Objekt.value(QStringLiteral("Auftragszeit")).toInt(), 2000);
        // AusDaten reads from bytes; the name given only appears in messages.
        QVERIFY(OeeDatei::AusDaten(Text, QStringLiteral("x.oee")).Eintraege == Falsch);
    }

    // "Ergebnisse" and unknown members are ignored; members may come in any
    // order and a key may spell its letters as escapes.
    void lesenIgnoriertUnbekanntes() {
        // A string where the reader would want a number still passes, because "Ergebnisse" is not
        // checked.
        QByteArray Text = Beispiel("Ergebnisse", "{ \"Kalenderzeit\": \"viel\" }");
        Text.replace("\"Ruestzeit\"", "\"R\\u0075estzeit\"");
        // replace changes every "{", so the Ergebnisse object gets these extra members too; all
        // are ignored.
        Text.replace("{", "{ \"Kommentar\": [1.5, -2, \"x\"], \"Zahl\": 1e9,");
        const TOeeGelesen Gelesen = OeeDatei::AusDaten(Text, QStringLiteral("x.oee"));
        QCOMPARE(Gelesen.Fehler, QString());
        QVERIFY(Gelesen.Eintraege == BeispielEintraege());
    }

    void schlechterInhalt_data() {
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::addColumn<QString>("Problem");
        QTest::newRow("leer") << QByteArray() << "Die Datei ist leer.";
        QTest::newRow("kein JSON") << QByteArray("Auftragszeit = 960\n")
                                   << "Der Inhalt ist kein gültiges JSON (Fehler bei Byte 1).";
        QTest::newRow("abgeschnitten")
            << Beispiel().left(60) << "Der Inhalt ist kein gültiges JSON (Fehler bei Byte 61).";
        QTest::newRow("kein UTF-8") << QByteArray("{\"Format\": \"OEE-R\xff\"}")
                                    << "Der Inhalt ist kein gültiges JSON (Fehler bei Byte 17).";
        QTest::newRow("Liste") << QByteArray("[1, 2]") << "Der Inhalt ist kein JSON-Objekt.";
        QTest::newRow("Format fehlt")
            << Beispiel("Format")
            << "Der Eintrag „Format“ fehlt: Das ist keine Datei des OEE-Rechners.";
        QTest::newRow("anderes Format")
            << Beispiel("Format", "\"Tabelle\"")
            << "Das ist keine Datei des OEE-Rechners: „Format“ ist nicht „OEE-Rechner“.";
        QTest::newRow("Version 2")
            << Beispiel("Version", "2")
            << "Die Version 2 dieses Formats kennt das Programm nicht; es liest Version 1.";
        QTest::newRow("Version 0")
            << Beispiel("Version", "0")
            << "Die Version 0 dieses Formats kennt das Programm nicht; es liest Version 1.";
        QTest::newRow("Version fehlt") << Beispiel("Version") << "Der Eintrag „Version“ fehlt.";
        // Linie and Schicht are not in the example, so Beispiel appends them.
        QTest::newRow("Linie als Zahl")
            << Beispiel("Linie", "3") << "Der Eintrag „Linie“ ist kein Text.";
        QTest::newRow("Schicht als null")
            << Beispiel("Schicht", "null") << "Der Eintrag „Schicht“ ist kein Text.";
        QTest::newRow("Linie mit 81 Zeichen")
            << Beispiel("Linie", "\"" + QByteArray(81, 'x') + "\"")
            << "Der Eintrag „Linie“ ist länger als 80 Zeichen.";
        QTest::newRow("Bemerkung mit 2001 Zeichen")
            << Beispiel("Bemerkung", "\"" + QByteArray(2001, 'x') + "\"")
            << "Der Eintrag „Bemerkung“ ist länger als 2000 Zeichen.";
        QTest::newRow("Schicht mit zwei Zeilen")
            << Beispiel("Schicht", "\"Früh\\nSpät\"")
            << "Der Eintrag „Schicht“ hat mehr als eine Zeile.";
        QTest::newRow("Linie mit halbem Ersatzzeichen")
            << Beispiel("Linie", "\"A\\ud800\"") << "Der Eintrag „Linie“ ist kein gültiger Text.";
        QTest::newRow("Schlüssel fehlt")
            << Beispiel("Standardtakt") << "Der Eintrag „Standardtakt“ fehlt.";
        QTest::newRow("Zeitpunkt fehlt")
            << Beispiel("Endezeitpunkt") << "Der Eintrag „Endezeitpunkt“ fehlt.";
        QTest::newRow("Text statt Zahl")
            << Beispiel("Ruestzeit", "\"200\"")
            << "Der Eintrag „Ruestzeit“ ist keine ganze Zahl, sondern der Text „200“.";
        QTest::newRow("null statt Zahl")
            << Beispiel("Stoerzeit", "null") << "Der Eintrag „Stoerzeit“ ist keine ganze Zahl.";
        QTest::newRow("Wahrheitswert")
            << Beispiel("Stoerzeit", "true") << "Der Eintrag „Stoerzeit“ ist keine ganze Zahl.";
        // 960.0 is refused like 960.5, and 2504E1 like both: the reader judges the digits as
        // written, not their value.
        QTest::newRow("Bruch") << Beispiel("Auftragszeit", "960.5")
                               << "Der Eintrag „Auftragszeit“ ist keine ganze Zahl: „960.5“ hat "
                                  "Nachkommastellen oder einen Exponenten.";
        QTest::newRow("ganzer Bruch") << Beispiel("Auftragszeit", "960.0")
                                      << "Der Eintrag „Auftragszeit“ ist keine ganze Zahl: "
                                         "„960.0“ hat Nachkommastellen oder einen Exponenten.";
        QTest::newRow("Exponent") << Beispiel("GezaehlteMenge", "2504E1")
                                  << "Der Eintrag „GezaehlteMenge“ ist keine ganze Zahl: "
                                     "„2504E1“ hat Nachkommastellen oder einen Exponenten.";
        QTest::newRow("negativ") << Beispiel("AusschussVorSensor", "-1")
                                 << "Der Eintrag „AusschussVorSensor“ ist negativ: „-1“.";
        // "-0" counts as negative, so the sign is taken from the text.
        QTest::newRow("minus null") << Beispiel("AusschussVorSensor", "-0")
                                    << "Der Eintrag „AusschussVorSensor“ ist negativ: „-0“.";
        QTest::newRow("über 32 Bit")
            << Beispiel("Maschinentakt", "2147483648")
            << "Der Eintrag „Maschinentakt“ ist mit „2147483648“ zu groß; höchstens 2147483647 "
               "passt in 32 Bit.";
        // A long number is echoed only up to its first 24 digits, then an ellipsis.
        QTest::newRow("über 64 Bit")
            << Beispiel("Maschinentakt", "123456789012345678901234567890")
            << "Der Eintrag „Maschinentakt“ ist mit „123456789012345678901234…“ zu groß; "
               "höchstens 2147483647 passt in 32 Bit.";
        const QString KeinZeitpunkt =
            QStringLiteral("Der Eintrag „Startzeitpunkt“ ist kein Zeitpunkt der Form "
                           "JJJJ-MM-TTTHH:MM zwischen 1899-12-30T00:00 und 9999-12-31T23:59");
        QTest::newRow("Zeitpunkt mit Sekunden")
            << Beispiel("Startzeitpunkt", "\"2026-12-13T06:00:00\"")
            << KeinZeitpunkt + ": „2026-12-13T06:00:00“.";
        QTest::newRow("Zeitpunkt deutsch") << Beispiel("Startzeitpunkt", "\"13.12.2026 06:00\"")
                                           << KeinZeitpunkt + ": „13.12.2026 06:00“.";
        QTest::newRow("30. Februar") << Beispiel("Startzeitpunkt", "\"2026-02-30T06:00\"")
                                     << KeinZeitpunkt + ": „2026-02-30T06:00“.";
        QTest::newRow("24 Uhr") << Beispiel("Startzeitpunkt", "\"2026-12-13T24:00\"")
                                << KeinZeitpunkt + ": „2026-12-13T24:00“.";
        QTest::newRow("vor 1899-12-30") << Beispiel("Startzeitpunkt", "\"1899-12-29T23:59\"")
                                        << KeinZeitpunkt + ": „1899-12-29T23:59“.";
        QTest::newRow("Zeitpunkt als Zahl")
            << Beispiel("Startzeitpunkt", "46004.25") << KeinZeitpunkt + ".";
        QTest::newRow("doppelter Schlüssel") << Beispiel("Ruestzeit", "200, \"Ruestzeit\": 20")
                                             << "Der Eintrag „Ruestzeit“ kommt mehrfach vor.";
    }

    // Each with its own German message, which names the file.
    void schlechterInhalt() {
        QFETCH(QByteArray, Inhalt);
        QFETCH(QString, Problem);
        // The file name holds a space, which the message shows unchanged.
        const QString Pfad = Ordner->filePath(QStringLiteral("Schicht 3.oee"));
        QFile Datei(Pfad);
        QVERIFY(Datei.open(QIODevice::WriteOnly));
        // Raw bytes are written, so the reader sees exactly the content of the row, empty and
        // invalid UTF-8 included.
        QCOMPARE(Datei.write(Inhalt), Inhalt.size());
        Datei.close();
        const TOeeGelesen Gelesen = OeeDatei::Lesen(Pfad);
        QCOMPARE(Gelesen.Fehler, Lesefehler(Pfad, Problem));
        QVERIFY(!Gelesen.Gelungen());
    }

    void keineDatei_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Problem");
        QTest::newRow("fehlt") << "fehlt.oee"
                               << "Die Datei gibt es nicht.";
        QTest::newRow("Ordner") << "ordner.oee"
                                << "Das ist ein Ordner, keine Datei.";
        QTest::newRow("über 1 MiB") << "gross.oee"
                                    << "Die Datei ist größer als 1 MiB; eine Auswertung des "
                                       "OEE-Rechners ist nur wenige hundert Byte groß.";
    }

    void keineDatei() {
        QFETCH(QString, Name);
        QFETCH(QString, Problem);
        // Both the folder and the oversized file exist in every row; each row reads only the path
        // it names.
        QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("ordner.oee")));
        // Valid JSON but for its size: the size alone refuses it.
        QFile Gross(Ordner->filePath(QStringLiteral("gross.oee")));
        QVERIFY(Gross.open(QIODevice::WriteOnly));
        QByteArray Text = Beispiel();
        // A string member of HoechstGroesse spaces goes in after "{"; with the rest of the example
        // the file is larger than the limit, though still valid JSON.
        Text.insert(1, "\"Leer\": \"" + QByteArray(OeeDatei::HoechstGroesse, ' ') + "\",");
        QCOMPARE(Gross.write(Text), Text.size());
        Gross.close();
        const QString Pfad = Ordner->filePath(Name);
        QCOMPARE(OeeDatei::Lesen(Pfad).Fehler, Lesefehler(Pfad, Problem));
    }

    // One mebibyte exactly is still read.
    void grenzeEinMebibyte() {
        QByteArray Text = Beispiel();
        // After "{" the text starts {"Leer": "", so index 10 falls right after the opening quote
        // of the empty value.
        Text.insert(1, "\"Leer\": \"\",");
        // The spaces land inside that string, bringing the file up to exactly HoechstGroesse bytes
        // without breaking the JSON.
        Text.insert(10, QByteArray(OeeDatei::HoechstGroesse - Text.size(), ' '));
        QCOMPARE(Text.size(), OeeDatei::HoechstGroesse);
        const QString Pfad = Ordner->filePath(QStringLiteral("genau.oee"));
        QFile Datei(Pfad);
        QVERIFY(Datei.open(QIODevice::WriteOnly));
        QCOMPARE(Datei.write(Text), Text.size());
        Datei.close();
        QCOMPARE(OeeDatei::Lesen(Pfad).Fehler, QString());
    }

    // A file that opens but cannot be read, even by root.
    void unlesbar() {
        // On Linux this file opens, but reading its first byte fails.
        const QString Pfad = QStringLiteral("/proc/self/mem");
        if (!QFile::exists(Pfad))
            QSKIP("Nur unter Linux gibt es eine Datei, die sich öffnen, aber nicht lesen lässt.");
        // The system's reason, as reading the file gives it.
        QFile Datei(Pfad);
        QVERIFY(Datei.open(QIODevice::ReadOnly));
        // The error text is taken from a real read, because the reader's message quotes the
        // system's reason.
        Datei.read(1);
        QVERIFY(Datei.error() != QFileDevice::NoError);
        QCOMPARE(OeeDatei::Lesen(Pfad).Fehler,
                 Lesefehler(Pfad, "Die Datei lässt sich nicht lesen: " + Datei.errorString()));
    }

    void schreibenScheitert_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Problem");
        QTest::newRow("Ordner") << "ordner.oee"
                                << "Das ist ein Ordner, keine Datei.";
        // The system's reason, as opening the file for writing gives it.
        QTest::newRow("Ordner fehlt") << "fehlt/x.oee" << QString();
    }

    void schreibenScheitert() {
        QFETCH(QString, Name);
        QFETCH(QString, Problem);
        QVERIFY(QDir(Ordner->path()).mkdir(QStringLiteral("ordner.oee")));
        const QString Pfad = Ordner->filePath(Name);
        if (Problem.isEmpty()) {
            QFile Probe(Pfad);
            QVERIFY(!Probe.open(QIODevice::WriteOnly));
            Problem = Probe.errorString();
        }
        QCOMPARE(OeeDatei::Schreiben(Pfad, BeispielEintraege()),
                 QStringLiteral("Die Datei „%1“ lässt sich nicht speichern:\n%2")
                     .arg(QDir::toNativeSeparators(Pfad), Problem));
        // The folder holds only the directory ordner.oee, so no file, not even a temporary one,
        // may remain after a failed write.
        QCOMPARE(QDir(Ordner->path()).entryList(QDir::Files), QStringList());
    }

    void schreibenVerweigert_data() {
        QTest::addColumn<TOeeEintraege>("Eintraege");
        QTest::addColumn<QString>("Problem");
        TOeeEintraege Negativ = BeispielEintraege();
        Negativ.Ruestzeit = -5;
        QTest::newRow("negativ") << Negativ << "Der Eintrag „Ruestzeit“ ist negativ: „-5“.";
        TOeeEintraege Kleinste = BeispielEintraege();
        Kleinste.Standardtakt = std::numeric_limits<int32_t>::min();
        QTest::newRow("INT32_MIN")
            << Kleinste << "Der Eintrag „Standardtakt“ ist negativ: „-2147483648“.";
        TOeeEintraege Jahr = BeispielEintraege();
        // A time far past 9999: the writer formats it, and the reader rejects the five-digit year
        // it gets.
        Jahr.Endezeitpunkt = 1.0e7;
        QTest::newRow("Jahr über 9999")
            << Jahr
            << "Der Eintrag „Endezeitpunkt“ ist kein Zeitpunkt der Form JJJJ-MM-TTTHH:MM "
               "zwischen 1899-12-30T00:00 und 9999-12-31T23:59: „29279-01-24T00:00“.";
        TOeeEintraege Sekunden = BeispielEintraege();
        // 30 seconds, as a fraction of a day; the reader accepts the text, but the entries it
        // reads back differ.
        Sekunden.Startzeitpunkt += 30.0 / 86400.0;
        QTest::newRow("Sekunden")
            << Sekunden << "Der Zeitraum lässt sich nicht auf die Minute genau speichern.";
    }

    // The writer refuses with the reader's own words what the reader would
    // refuse, and an old file stays as it was.
    void schreibenVerweigert() {
        QFETCH(TOeeEintraege, Eintraege);
        QFETCH(QString, Problem);
        const QString Pfad = Ordner->filePath(QStringLiteral("a.oee"));
        // A valid file first, so the test can show it stays unchanged after the refused write.
        QCOMPARE(OeeDatei::Schreiben(Pfad, BeispielEintraege()), QString());
        QCOMPARE(OeeDatei::Schreiben(Pfad, Eintraege),
                 QStringLiteral("Die Datei „%1“ lässt sich nicht speichern:\n%2")
                     .arg(QDir::toNativeSeparators(Pfad), Problem));
        QVERIFY(OeeDatei::Lesen(Pfad).Eintraege == BeispielEintraege());
    }

    // Saving again replaces the whole file, and leaves no temporary file.
    void ueberschreiben() {
        const QString Pfad = Ordner->filePath(QStringLiteral("a.oee"));
        TOeeEintraege Vorher = BeispielEintraege();
        // The first file is longer ("123456" against "200"), so a write that left old bytes behind
        // would change what is read.
        Vorher.Ruestzeit = 123456;
        QCOMPARE(OeeDatei::Schreiben(Pfad, Vorher), QString());
        QCOMPARE(OeeDatei::Schreiben(Pfad, BeispielEintraege()), QString());
        QVERIFY(OeeDatei::Lesen(Pfad).Eintraege == BeispielEintraege());
        QCOMPARE(QDir(Ordner->path()).entryList(QDir::Files), QStringList{"a.oee"});
    }

    // Seconds are not kept: the window shows the period to the minute.
    void eintraegeAusBerechnung() {
        TOEE Berechnung;
        // 59 seconds past the minute still print as 06:00, since Zeitpunkt cuts off seconds.
        Berechnung.Startzeitpunkt = Punkt(2026, 12, 13, 6, 0) + 59.0 / 86400.0;
        Berechnung.Endezeitpunkt = Punkt(2026, 12, 14, 6, 0);
        const TOeeEintraege E = TOeeEintraege::Aus(Berechnung);
        QCOMPARE(OeeDatei::Zeitpunkt(E.Startzeitpunkt), QStringLiteral("2026-12-13T06:00"));
        // Figures not set here come from a default TOEE; its order time converts to 960 and its
        // standard cycle to 90.
        QCOMPARE(E.Auftragszeit, 960);
        QCOMPARE(E.Liefermenge, Berechnung.Liefermenge);
        TOEE Zurueck;
        E.In(Zurueck);
        QCOMPARE(Zurueck.Standardtakt, 90.0);
        QCOMPARE(Zurueck.Startzeitpunkt, E.Startzeitpunkt);
        Berechnung.Maschinentakt = 51.5;
        // A cycle with a fraction cannot become an integer entry, so Aus throws EConvertError.
        QVERIFY_THROWS_EXCEPTION(EConvertError, TOeeEintraege::Aus(Berechnung));
    }

private:
    // Resetting the pointer destroys the QTemporaryDir, which removes the folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> Ordner;
};

// Runs the tests with a QCoreApplication only; the moc include is needed because Q_OBJECT sits in
// this .cpp.
QTEST_GUILESS_MAIN(TstOeeDatei)
#include "tst_oeedatei.moc"
