/*
 * Tests TOEE's computation, its error texts and the global OEEBerechnung object. Standard() gives
 * the constructor's default figures over a fixed one-day period, and each test changes only the
 * inputs its case is about. Berechne returns a check code and stops at the first failed check. It
 * can also throw a math or integer-overflow error. To see how far a run got, every output field is
 * poisoned through member pointers before the run and checked for the poison after it.
 */
#include "calc/OEEUnit.h"
#include "rtl/Errors.h"

#include <QtTest>

#include <limits>
#include <map>

namespace {

// A fixed period of exactly one day; the constructor's own uses the clock.
constexpr double Start = 46000.25;

// A default-constructed TOEE whose period is pinned to exactly one day, so Kalenderzeit is 1440
// minutes on every run. All other inputs keep the constructor's figures, such as order time 960,
// set-up 200, disruption 180 and 25040 counted.
TOEE Standard() {
    TOEE Oee;
    Oee.Startzeitpunkt = Start;
    Oee.Endezeitpunkt = Start + 1.0;
    return Oee;
}

// Every field Berechne writes, by name, so that a test can poison them and
// see which ones a run reached.
const std::map<QString, double TOEE::*>& DoubleAusgaben() {
    // Built once. Because std::map orders by key, iteration runs alphabetically. Both poisoning
    // and the reach check use this table, so an output it lacks is neither poisoned nor reported.
    static const std::map<QString, double TOEE::*> Felder{
        {"Kalenderzeit", &TOEE::Kalenderzeit},
        {"Nichtproduktionszeit", &TOEE::Nichtproduktionszeit},
        {"Betriebszeit", &TOEE::Betriebszeit},
        {"Produktionszeit", &TOEE::Produktionszeit},
        {"Durchschnittstakt", &TOEE::Durchschnittstakt},
        {"Effektivtakt", &TOEE::Effektivtakt},
        {"Geschwindigkeitsverlustzeit", &TOEE::Geschwindigkeitsverlustzeit},
        {"Leistungsverlustzeit", &TOEE::Leistungsverlustzeit},
        {"Stockungsverlustzeit", &TOEE::Stockungsverlustzeit},
        {"Nutzungszeit", &TOEE::Nutzungszeit},
        {"Ausschusszeit", &TOEE::Ausschusszeit},
        {"Gutmengenzeit", &TOEE::Gutmengenzeit},
        {"Verfuegbarkeitsfaktor", &TOEE::Verfuegbarkeitsfaktor},
        {"Leistungsfaktor", &TOEE::Leistungsfaktor},
        {"Qualitaetsfaktor", &TOEE::Qualitaetsfaktor},
        {"Gesamtanlageneffektivitaet", &TOEE::Gesamtanlageneffektivitaet}};
    return Felder;
}

// Integer outputs kept apart from the double ones because a member pointer's type must match the
// field's type.
const std::map<QString, int32_t TOEE::*>& IntAusgaben() {
    static const std::map<QString, int32_t TOEE::*> Felder{
        {"Ausschussmenge", &TOEE::Ausschussmenge},
        {"Gesamtmenge", &TOEE::Gesamtmenge},
        {"Gutstueckmenge", &TOEE::Gutstueckmenge},
        {"Liefermenge", &TOEE::Liefermenge}};
    return Felder;
}

// Values a run is not expected to produce. Erreicht tests for exact equality, so a field that a
// run set to exactly this value would count as not reached.
constexpr double DoubleGift = -7777.5;
constexpr int32_t IntGift = -7777;

// Touches outputs only. It must run after the inputs are set and before Berechne, or the poison
// would be either overwritten or never tested.
void Vergiften(TOEE& Oee) {
    for (const auto& [Name, Feld] : DoubleAusgaben())
        Oee.*Feld = DoubleGift;
    for (const auto& [Name, Feld] : IntAusgaben())
        Oee.*Feld = IntGift;
}

// Names of the output fields that no longer hold the poison.
QStringList Erreicht(const TOEE& Oee) {
    // Sorted, so the result can be compared with an expected list in any order once that list
    // passes through Sortiert.
    QStringList Namen;
    for (const auto& [Name, Feld] : DoubleAusgaben())
        if (Oee.*Feld != DoubleGift)
            Namen << Name;
    for (const auto& [Name, Feld] : IntAusgaben())
        if (Oee.*Feld != IntGift)
            Namen << Name;
    Namen.sort();
    return Namen;
}

QStringList Sortiert(QStringList Namen) {
    Namen.sort();
    return Namen;
}

} // namespace

class TstOEEUnit : public QObject {
    Q_OBJECT
private slots:
    void constructorWorkedExample();
    void independentReferenceCase();
    void checks_data();
    void checks();
    void failedCheckLeavesLaterFields_data();
    void failedCheckLeavesLaterFields();
    void negativeEntriesDivideByZero_data();
    void negativeEntriesDivideByZero();
    void quantityOverflowIsAnError();
    void fehlerText_data();
    void fehlerText();
    void globalLifecycle();
};

// The constructor takes Startzeitpunkt from the clock and a one-day span, and it already holds
// computed results. For example, Produktionszeit 520 = 900 - 200 - 180, and Durchschnittstakt
// 51.0384615 = 26540 / 520.
void TstOEEUnit::constructorWorkedExample() {
    const double Vorher = Now();
    TOEE Oee;
    QVERIFY(Oee.Startzeitpunkt >= Vorher - 1e-9);
    QVERIFY(qAbs(Oee.Endezeitpunkt - Oee.Startzeitpunkt - 1.0) < 1e-6);
    QCOMPARE(Oee.Kalenderzeit, 1440.0);
    QCOMPARE(Oee.Nichtproduktionszeit, 480.0);
    QCOMPARE(Oee.Betriebszeit, 900.0);
    QCOMPARE(Oee.Produktionszeit, 520.0);
    QCOMPARE(Oee.Ausschussmenge, 2700);
    QCOMPARE(Oee.Gesamtmenge, 26540);
    QCOMPARE(Oee.Gutstueckmenge, 23840);
    QCOMPARE(Oee.Liefermenge, 23840);
    QCOMPARE(Oee.Maschinentakt, 65.0);
    QCOMPARE(Oee.Standardtakt, 90.0);
    QCOMPARE(Oee.Ausschusszeit, 30.0);
    // Non-integral results are compared within 5e-7. On failure the actual value is printed to 12
    // digits.
    const struct {
        double Ist, Soll;
    } Naeherungen[] = {{Oee.Durchschnittstakt, 51.0384615},
                       {Oee.Effektivtakt, 37.9142857},
                       {Oee.Geschwindigkeitsverlustzeit, 111.6923077},
                       {Oee.Leistungsverlustzeit, 225.1111111},
                       {Oee.Stockungsverlustzeit, 113.4188034},
                       {Oee.Nutzungszeit, 294.8888889},
                       {Oee.Gutmengenzeit, 264.8888889},
                       {Oee.Verfuegbarkeitsfaktor, 0.5777778},
                       {Oee.Leistungsfaktor, 0.5670940},
                       {Oee.Qualitaetsfaktor, 0.8982668},
                       {Oee.Gesamtanlageneffektivitaet, 0.2943210},
                       {Oee.Maximaltakt, 89.0},
                       {Oee.Solltakt, 37.9142857}};
    for (const auto& N : Naeherungen)
        QVERIFY2(qAbs(N.Ist - N.Soll) < 5e-7, qPrintable(QString::number(N.Ist, 'g', 12)));
}

// A second case worked out by hand as fractions: two days, 2400 min order
// time, 120 interruptions, 100 set-up, 80 disruption, 100000 counted,
// 2000 scrap after and 1000 before the sensor, rates 50 and 60.
void TstOEEUnit::independentReferenceCase() {
    // Expected figures follow from the inputs. Betriebszeit 2280 = 2400 - 120. Produktionszeit
    // 2100 = 2280 - 100 - 80. Gesamtmenge 101000 = 100000 + 1000. Gutstueckmenge 98000 = 101000 -
    // 3000.
    TOEE Oee = Standard();
    Oee.Endezeitpunkt = Start + 2.0;
    Oee.Auftragszeit = 2400;
    Oee.Unterbrechungszeit = 120;
    Oee.Ruestzeit = 100;
    Oee.Stoerzeit = 80;
    Oee.GezaehlteMenge = 100000;
    Oee.AusschussNachSensor = 2000;
    Oee.AusschussVorSensor = 1000;
    Oee.Maschinentakt = 50;
    Oee.Standardtakt = 60;
    QCOMPARE(Oee.Berechne(), 0);
    QCOMPARE(Oee.Kalenderzeit, 2880.0);
    QCOMPARE(Oee.Nichtproduktionszeit, 480.0);
    QCOMPARE(Oee.Betriebszeit, 2280.0);
    QCOMPARE(Oee.Produktionszeit, 2100.0);
    QCOMPARE(Oee.Gesamtmenge, 101000);
    QCOMPARE(Oee.Gutstueckmenge, 98000);
    QCOMPARE(Oee.Ausschussmenge, 3000);
    QCOMPARE(Oee.Maschinentakt, 50.0);
    // 80 = 2100 - 101000 / 50, and Ausschusszeit 50 = 3000 / 60.
    QCOMPARE(Oee.Geschwindigkeitsverlustzeit, 80.0);
    QCOMPARE(Oee.Ausschusszeit, 50.0);
    // qFuzzyCompare is relative and cannot compare against 0, but no expected value here is 0.
    // 2180 is Produktionszeit plus Stoerzeit.
    QVERIFY(qFuzzyCompare(Oee.Durchschnittstakt, 101000.0 / 2100.0));
    QVERIFY(qFuzzyCompare(Oee.Effektivtakt, 101000.0 / 2180.0));
    QVERIFY(qFuzzyCompare(Oee.Nutzungszeit, 5050.0 / 3.0));
    QVERIFY(qFuzzyCompare(Oee.Leistungsverlustzeit, 1250.0 / 3.0));
    QVERIFY(qFuzzyCompare(Oee.Stockungsverlustzeit, 1010.0 / 3.0));
    QVERIFY(qFuzzyCompare(Oee.Gutmengenzeit, 4900.0 / 3.0));
    // 35/38 = 2100/2280 and 98/101 = 98000/101000. The OEE 3430/4788 is the product of the three
    // factors, since 35 * 101 * 98 / (38 * 126 * 101) reduces to it.
    QVERIFY(qFuzzyCompare(Oee.Verfuegbarkeitsfaktor, 35.0 / 38.0));
    QVERIFY(qFuzzyCompare(Oee.Leistungsfaktor, 101.0 / 126.0));
    QVERIFY(qFuzzyCompare(Oee.Qualitaetsfaktor, 98.0 / 101.0));
    QVERIFY(qFuzzyCompare(Oee.Gesamtanlageneffektivitaet, 3430.0 / 4788.0));
}

// One row per edge case: what differs from the standard figures, the code,
// and the figures the case is about.
void TstOEEUnit::checks_data() {
    QTest::addColumn<double>("spanneTage");
    QTest::addColumn<double>("auftrag");
    QTest::addColumn<double>("ruesten");
    QTest::addColumn<double>("stoerung");
    QTest::addColumn<int>("gezaehlt");
    QTest::addColumn<int>("nachSensor");
    QTest::addColumn<int>("vorSensor");
    QTest::addColumn<double>("maschTakt");
    QTest::addColumn<double>("standTakt");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("kalender");

    // One minute expressed in days, the unit of the period's endpoints.
    const double Min = 1.0 / 1440.0;
    QTest::newRow("standard") << 1.0 << 960.0 << 200.0 << 180.0 << 25040 << 1200 << 1500 << 65.0
                              << 90.0 << 0 << 1440.0;
    // Fifty-nine seconds gives a Kalenderzeit of 0 whole minutes, and code 1 is expected. One full
    // minute passes that check but fails code 2, since 960 > 1.
    QTest::newRow("59 seconds") << 59.0 / 86400.0 << 960.0 << 200.0 << 180.0 << 25040 << 1200
                                << 1500 << 65.0 << 90.0 << 1 << 0.0;
    QTest::newRow("one minute") << Min << 960.0 << 200.0 << 180.0 << 25040 << 1200 << 1500 << 65.0
                                << 90.0 << 2 << 1.0;
    QTest::newRow("end before start")
        << -1.0 << 960.0 << 200.0 << 180.0 << 25040 << 1200 << 1500 << 65.0 << 90.0 << 1 << 1440.0;
    QTest::newRow("order = calendar")
        << 1.0 << 1440.0 << 200.0 << 180.0 << 25040 << 1200 << 1500 << 65.0 << 90.0 << 0 << 1440.0;
    // Set-up 720 plus disruption 180 equals Betriebszeit 900, leaving Produktionszeit 0, so code 5
    // is expected. One more minute of set-up exceeds it and gives code 4.
    QTest::newRow("setup+disruption = operating")
        << 1.0 << 960.0 << 720.0 << 180.0 << 25040 << 1200 << 1500 << 65.0 << 90.0 << 5 << 1440.0;
    QTest::newRow("setup+disruption > operating")
        << 1.0 << 960.0 << 721.0 << 180.0 << 25040 << 1200 << 1500 << 65.0 << 90.0 << 4 << 1440.0;
    QTest::newRow("scrap after = counted")
        << 1.0 << 960.0 << 200.0 << 180.0 << 25040 << 25040 << 1500 << 65.0 << 90.0 << 6 << 1440.0;
    // Scrap 0 is not less than a count of 0, so the same code 6 is expected as for scrap equal to
    // the count.
    QTest::newRow("counted 0, scrap 0")
        << 1.0 << 960.0 << 200.0 << 180.0 << 0 << 0 << 1500 << 65.0 << 90.0 << 6 << 1440.0;
    // The total 5 - 100 = -95 makes the average rate negative, so code 8 is expected. With 5 - 5 =
    // 0 the run reaches code 11 instead.
    QTest::newRow("negative total")
        << 1.0 << 960.0 << 200.0 << 180.0 << 5 << 0 << -100 << 65.0 << 90.0 << 8 << 1440.0;
    QTest::newRow("total 0") << 1.0 << 960.0 << 200.0 << 180.0 << 5 << 0 << -5 << 65.0 << 90.0 << 11
                             << 1440.0;
    // Both rates lie below the average 26540 / 520 and are expected to be raised. A rate exactly
    // equal to the average stays as it is.
    QTest::newRow("rates 40/45 raised")
        << 1.0 << 960.0 << 200.0 << 180.0 << 25040 << 1200 << 1500 << 40.0 << 45.0 << 0 << 1440.0;
    QTest::newRow("rate = average, not raised") << 1.0 << 960.0 << 200.0 << 180.0 << 25040 << 1200
                                                << 1500 << 26540.0 / 520.0 << 90.0 << 0 << 1440.0;
}

void TstOEEUnit::checks() {
    QFETCH(double, spanneTage);
    QFETCH(double, auftrag);
    QFETCH(double, ruesten);
    QFETCH(double, stoerung);
    QFETCH(int, gezaehlt);
    QFETCH(int, nachSensor);
    QFETCH(int, vorSensor);
    QFETCH(double, maschTakt);
    QFETCH(double, standTakt);
    QFETCH(int, code);
    QFETCH(double, kalender);

    TOEE Oee = Standard();
    Oee.Endezeitpunkt = Start + spanneTage;
    Oee.Auftragszeit = auftrag;
    Oee.Ruestzeit = ruesten;
    Oee.Stoerzeit = stoerung;
    Oee.GezaehlteMenge = gezaehlt;
    Oee.AusschussNachSensor = nachSensor;
    Oee.AusschussVorSensor = vorSensor;
    Oee.Maschinentakt = maschTakt;
    Oee.Standardtakt = standTakt;
    QCOMPARE(Oee.Berechne(), code);
    QCOMPARE(Oee.Kalenderzeit, kalender);

    // The extra checks are keyed by row name, so renaming a row silently drops them.
    const QString Fall = QTest::currentDataTag();
    if (Fall == "order = calendar") {
        QCOMPARE(Oee.Nichtproduktionszeit, 0.0);
    } else if (Fall == "setup+disruption = operating") {
        QCOMPARE(Oee.Produktionszeit, 0.0);
        QCOMPARE(TOEE::FehlerText(code),
                 std::string("Fehler: Die Produktionszeit ist nicht größer als null."));
    } else if (Fall == "total 0") {
        QCOMPARE(Oee.Gesamtmenge, 0);
        QCOMPARE(Oee.Nutzungszeit, 0.0);
    } else if (Fall == "rates 40/45 raised") {
        // 26540 / 520 + 1 ≈ 52.0385. The speed loss 9.9926 = 520 - 26540 / 52.0385. With the
        // standard rate raised to the same value, the stall loss is expected to be 0.
        const double Erhoeht = 26540.0 / 520.0 + 1.0;
        QCOMPARE(Oee.Maschinentakt, Erhoeht);
        QCOMPARE(Oee.Standardtakt, Erhoeht);
        QVERIFY(qAbs(Oee.Geschwindigkeitsverlustzeit - 9.9926090) < 1e-6);
        QCOMPARE(Oee.Leistungsverlustzeit, Oee.Geschwindigkeitsverlustzeit);
        QCOMPARE(Oee.Stockungsverlustzeit, 0.0);
    } else if (Fall == "rate = average, not raised") {
        // Exact comparison holds because the row passed in the same expression.
        QCOMPARE(Oee.Maschinentakt, 26540.0 / 520.0);
        QCOMPARE(Oee.Durchschnittstakt, Oee.Maschinentakt);
    }
}

// Poison every output, run into one check, and see exactly which outputs
// the run reached: the others keep the previous run's values.
void TstOEEUnit::failedCheckLeavesLaterFields_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("erreicht");
    // The lists are cumulative: each adds the fields that the next check stage writes. Codes 1 and
    // 2 both reach Kalenderzeit only, and codes 5 and 6 both reach Produktionszeit.
    const QStringList Bis2{"Kalenderzeit"};
    const QStringList Bis3 = Bis2 + QStringList{"Nichtproduktionszeit"};
    const QStringList Bis4 = Bis3 + QStringList{"Betriebszeit"};
    const QStringList Bis6 = Bis4 + QStringList{"Produktionszeit"};
    const QStringList Bis7 = Bis6 + QStringList{"Ausschussmenge", "Gesamtmenge", "Gutstueckmenge"};
    // Durchschnittstakt is expected to be written before check 8 rejects it as negative.
    const QStringList Bis8 = Bis7 + QStringList{"Liefermenge", "Durchschnittstakt", "Effektivtakt"};
    const QStringList Bis11 =
        Bis8 + QStringList{"Geschwindigkeitsverlustzeit", "Leistungsverlustzeit",
                           "Stockungsverlustzeit", "Nutzungszeit"};
    QStringList Alle;
    for (const auto& [Name, Feld] : DoubleAusgaben())
        Alle << Name;
    for (const auto& [Name, Feld] : IntAusgaben())
        Alle << Name;
    QTest::newRow("1") << 1 << Bis2;
    QTest::newRow("2") << 2 << Bis2;
    QTest::newRow("3") << 3 << Bis3;
    QTest::newRow("4") << 4 << Bis4;
    QTest::newRow("5") << 5 << Bis6;
    QTest::newRow("6") << 6 << Bis6;
    QTest::newRow("8") << 8 << Bis8;
    QTest::newRow("11") << 11 << Bis11;
    // A run without error is expected to change every listed output.
    QTest::newRow("0") << 0 << Alle;
}

void TstOEEUnit::failedCheckLeavesLaterFields() {
    QFETCH(int, code);
    QFETCH(QStringList, erreicht);
    TOEE Oee = Standard();
    // Each case moves one input just past its check. Case 2: 2000 > 1440. Case 3: 1000 > 960. Case
    // 4: 800 + 180 > 900. Case 5: 720 + 180 = 900 leaves no production time.
    switch (code) {
    case 1:
        Oee.Endezeitpunkt = Start - 1.0;
        break;
    case 2:
        Oee.Auftragszeit = 2000;
        break;
    case 3:
        Oee.Unterbrechungszeit = 1000;
        break;
    case 4:
        Oee.Ruestzeit = 800;
        break;
    case 5:
        Oee.Ruestzeit = 720;
        break;
    case 6:
        Oee.AusschussNachSensor = Oee.GezaehlteMenge;
        break;
    case 8:
        Oee.GezaehlteMenge = 5;
        Oee.AusschussNachSensor = 0;
        Oee.AusschussVorSensor = -100;
        break;
    case 11:
        Oee.GezaehlteMenge = 5;
        Oee.AusschussNachSensor = 0;
        Oee.AusschussVorSensor = -5;
        break;
    default:
        break;
    }
    Vergiften(Oee);
    QCOMPARE(Oee.Berechne(), code);
    // Poisoned fields the run left untouched show exactly where it stopped.
    QCOMPARE(Erreicht(Oee), Sortiert(erreicht));
}

// Negative entries can make a divisor zero: the run ends with a math error
// at that step; what it assigned before stays.
void TstOEEUnit::negativeEntriesDivideByZero_data() {
    QTest::addColumn<double>("unterbrechung");
    QTest::addColumn<double>("ruesten");
    QTest::addColumn<double>("stoerung");
    QTest::addColumn<int>("vorSensor");
    QTest::addColumn<double>("maschTakt");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("letztesFeld");
    QTest::addColumn<QString>("erstesFehlendes");
    // Produktionszeit + Stoerzeit = Betriebszeit - Ruestzeit = 0.
    QTest::newRow("production+disruption 0") << 60.0 << 900.0 << -100.0 << 1500 << 65.0 << "zero"
                                             << "Durchschnittstakt"
                                             << "Effektivtakt";
    // Auftragszeit = Unterbrechungszeit: Betriebszeit 0 in the factors.
    QTest::newRow("operating time 0") << 960.0 << -100.0 << 0.0 << 1500 << 65.0 << "zero"
                                      << "Gutmengenzeit"
                                      << "Verfuegbarkeitsfaktor";
    // Total 0 and machine rate 0: 0 / 0.
    QTest::newRow("0 / machine rate 0") << 60.0 << 200.0 << 180.0 << -25040 << 0.0 << "invalid"
                                        << "Effektivtakt"
                                        << "Geschwindigkeitsverlustzeit";
}

void TstOEEUnit::negativeEntriesDivideByZero() {
    QFETCH(double, unterbrechung);
    QFETCH(double, ruesten);
    QFETCH(double, stoerung);
    QFETCH(int, vorSensor);
    QFETCH(double, maschTakt);
    QFETCH(QString, fehler);
    QFETCH(QString, letztesFeld);
    QFETCH(QString, erstesFehlendes);
    TOEE Oee = Standard();
    Oee.Unterbrechungszeit = unterbrechung;
    Oee.Ruestzeit = ruesten;
    Oee.Stoerzeit = stoerung;
    Oee.AusschussVorSensor = vorSensor;
    Oee.Maschinentakt = maschTakt;
    // Fields assigned before the throw lose their poison. Fields from the failing step on keep it.
    Vergiften(Oee);
    if (fehler == "zero")
        QVERIFY_THROWS_EXCEPTION(EZeroDivide, Oee.Berechne());
    else
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, Oee.Berechne());
    const QStringList Reached = Erreicht(Oee);
    QVERIFY(Reached.contains(letztesFeld));
    QVERIFY(!Reached.contains(erstesFehlendes));
}

// Counted at the int32 maximum plus 1 before the sensor overflows Gesamtmenge. The error text is
// expected to name the maximum. Ausschussmenge 1201 = 1200 + 1 was already written.
void TstOEEUnit::quantityOverflowIsAnError() {
    TOEE Oee = Standard();
    Oee.GezaehlteMenge = std::numeric_limits<int32_t>::max();
    Oee.AusschussVorSensor = 1;
    Vergiften(Oee);
    try {
        Oee.Berechne();
        QFAIL("no error");
    } catch (const EIntOverflow& Fehler) {
        QVERIFY(QString::fromUtf8(Fehler.what()).contains("2147483647"));
    }
    QCOMPARE(Oee.Ausschussmenge, 1201);
    QCOMPARE(Oee.Gesamtmenge, IntGift);

    // Here the total equals the maximum. Gutstueckmenge = max - (-10) overflows instead, so
    // Gesamtmenge is expected to keep the maximum.
    TOEE Unten = Standard();
    Unten.GezaehlteMenge = std::numeric_limits<int32_t>::max();
    Unten.AusschussVorSensor = 0;
    Unten.AusschussNachSensor = -10;
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, Unten.Berechne());
    QCOMPARE(Unten.Gesamtmenge, std::numeric_limits<int32_t>::max());
}

void TstOEEUnit::fehlerText_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Only codes 1 to 11 have a text. Zero, negative codes, 12 and the int32 extremes are expected
    // to give an empty string.
    QTest::newRow("min") << std::numeric_limits<int32_t>::min() << "";
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1
                       << "Falscher Betrachtungszeitraum! Startzeitpunkt muss vor dem "
                          "Endezeitpunkt liegen.";
    QTest::newRow("2") << 2 << "Fehler: Die Auftragszeit ist größer als Kalenderzeit.";
    QTest::newRow("3") << 3 << "Fehler: Die Unterbrechungszeit ist größer als Auftragszeit.";
    QTest::newRow("4") << 4
                       << "Fehler: Der Verlust durch Rüsten und Störungen ist größer als die "
                          "gesamte Betriebszeit.";
    QTest::newRow("5") << 5 << "Fehler: Die Produktionszeit ist nicht größer als null.";
    QTest::newRow("6") << 6
                       << "Fehler: Der Ausschuss nach dem Sensor ist nicht kleiner als die "
                          "gezählte Menge.";
    QTest::newRow("7") << 7
                       << "Fehler: Der Ausschuss nach dem Sensor ist mehr als überhaupt gezählt "
                          "wurde. ";
    QTest::newRow("8") << 8 << "Fehler: Der Durchschnittstakt ist kleiner als null.";
    QTest::newRow("9") << 9
                       << "Fehler: Der Maschinentakt muss größer oder gleich dem "
                          "Durchschnittstakt sein.";
    QTest::newRow("10") << 10
                        << "Fehler: Der Standard-Takt muss größer oder gleich dem Maschinentakt "
                           "sein.";
    QTest::newRow("11") << 11 << "Fehler: Die Nutzungszeit ist zu klein!";
    QTest::newRow("12") << 12 << "";
    QTest::newRow("max") << std::numeric_limits<int32_t>::max() << "";
}

void TstOEEUnit::fehlerText() {
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(TOEE::FehlerText(code)), text);
}

// Expects the global to be null at the start, so no earlier test may initialise it. Initialising
// creates an object with the constructor's figures, and finalising resets the pointer to null.
void TstOEEUnit::globalLifecycle() {
    QVERIFY(OEEBerechnung == nullptr);
    OEEUnitInitialisieren();
    QVERIFY(OEEBerechnung != nullptr);
    QCOMPARE(OEEBerechnung->Kalenderzeit, 1440.0);
    OEEUnitFinalisieren();
    QVERIFY(OEEBerechnung == nullptr);
}

// No application object is created; the tests use no widgets or event loop.
QTEST_APPLESS_MAIN(TstOEEUnit)
#include "tst_oeeunit.moc"
