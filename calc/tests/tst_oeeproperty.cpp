/*
 * Generates entry sets under four distributions, copies each one into a single reused TOEE and
 * runs Berechne. Each outcome is recorded by its result code or by the name of the math error
 * thrown. A run that returns 0 must also pass the cascade checks in PruefeErfolg. Each test row
 * seeds its own generator, so a failure message with its seed, case number and full entries can be
 * replayed. After all cases the outcome counts must reach a minimum number of successes, and the
 * row must have either no math errors or at least one, as its column says.
 */
#include "calc/OEEUnit.h"
#include "rtl/Errors.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>

// Random entries against Berechne: whatever the window can hand over, the
// result is a known code or a declared math error, and a successful run
// leaves a cascade that adds up.

namespace {

using Zufall = std::mt19937;

// A row's seed is this value plus its distribution's index, so every row draws a fixed sequence of
// its own.
constexpr uint32_t Startwert = 0x4F454531u;
// The minimum success counts are fractions of this number; for example, the realistic row needs
// 75000 / 5 = 15000 runs that return 0.
constexpr int FaelleJeVerteilung = 75000;
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
// A few roundings per cascade level, each at most half an ulp of the
// largest term involved.
constexpr double RelativeToleranz = 64 * std::numeric_limits<double>::epsilon();

// The enumerators travel through the int column "Art" and are cast back, and each one's index also
// shifts the seed.
enum class Verteilung { Realistisch, VollerBereich, Grenzwerte, BreiteDaten };

// The entries of one case, kept apart from the instance because Berechne
// raises the rates in place.
struct Eingaben {
    // Start and Ende are day values handed to Startzeitpunkt and Endezeitpunkt.
    double Start = 0;
    double Ende = 0;
    double Auftrag = 0;
    double Unterbrechung = 0;
    double Ruesten = 0;
    double Stoerung = 0;
    int32_t Gezaehlt = 0;
    int32_t Vor = 0;
    int32_t Nach = 0;
    double Maschinentakt = 0;
    double Standardtakt = 0;
};

// Seventeen significant digits print every double exactly, so a failing case can be rebuilt from
// its message.
std::string Beschreibung(const Eingaben& E) {
    std::ostringstream Aus;
    Aus << std::setprecision(17) << "Startzeitpunkt=" << E.Start << " Endezeitpunkt=" << E.Ende
        << " Auftragszeit=" << E.Auftrag << " Unterbrechungszeit=" << E.Unterbrechung
        << " Ruestzeit=" << E.Ruesten << " Stoerzeit=" << E.Stoerung
        << " GezaehlteMenge=" << E.Gezaehlt << " AusschussVorSensor=" << E.Vor
        << " AusschussNachSensor=" << E.Nach << " Maschinentakt=" << E.Maschinentakt
        << " Standardtakt=" << E.Standardtakt;
    return Aus.str();
}

// Both bounds are clamped into the int32 range, and Bis is raised to at least Von. A request such
// as Von 5, Bis 2 then yields 5 instead of breaking the distribution's requirement that a <= b.
int32_t Ganzzahl(Zufall& Z, int64_t Von, int64_t Bis) {
    Von = std::clamp<int64_t>(Von, IntMin, IntMax);
    Bis = std::clamp<int64_t>(Bis, Von, IntMax);
    return std::uniform_int_distribution<int32_t>(static_cast<int32_t>(Von),
                                                  static_cast<int32_t>(Bis))(Z);
}

int32_t VollerBereich(Zufall& Z) {
    return Ganzzahl(Z, IntMin, IntMax);
}

bool Wahrscheinlich(Zufall& Z, double P) {
    return std::bernoulli_distribution(P)(Z);
}

// Borders of the int32 range and of zero, small values, or anything.
int32_t Grenzwert(Zufall& Z) {
    static constexpr std::array<int32_t, 9> Werte{IntMin, IntMin + 1, -2,         -1,    0,
                                                  1,      2,          IntMax - 1, IntMax};
    // Each of the three kinds, listed borders, small values within ±1000 or the full range, has
    // the same chance.
    switch (Ganzzahl(Z, 0, 2)) {
    case 0:
        return Werte[static_cast<size_t>(Ganzzahl(Z, 0, Werte.size() - 1))];
    case 1:
        return Ganzzahl(Z, -1000, 1000);
    default:
        return VollerBereich(Z);
    }
}

double Tage(Zufall& Z, double Von, double Bis) {
    return std::uniform_real_distribution<double>(Von, Bis)(Z);
}

// A period within the working life of the program: some days, now and then
// backwards or shorter than two minutes.
void RealistischerZeitraum(Zufall& Z, Eingaben& E) {
    E.Start = Tage(Z, 40000, 60000);
    // Most spans fall within seven days. Of the rest, about 5 % are under two minutes, and those
    // below one minute hit code 1; about 5 % of the remainder run backwards, which also gives code
    // 1.
    double Spanne = Tage(Z, 0, 7);
    if (Wahrscheinlich(Z, 0.05))
        Spanne = Tage(Z, 0, 2.0 / 1440);
    else if (Wahrscheinlich(Z, 0.05))
        Spanne = -Tage(Z, 0, 1);
    E.Ende = E.Start + Spanne;
}

// Dates from year 1 to 9999 and beyond, down to values no calendar has.
double WeiterZeitpunkt(Zufall& Z) {
    static constexpr std::array<double, 9> Extreme{std::numeric_limits<double>::max(),
                                                   -std::numeric_limits<double>::max(),
                                                   1e300,
                                                   -1e300,
                                                   std::numeric_limits<double>::denorm_min(),
                                                   1e-300,
                                                   0.0,
                                                   -0.0,
                                                   -693594.0};
    // One draw in ten takes an extreme from the list: the ends of the double range, denormal and
    // tiny values, and zero of both signs.
    if (Wahrscheinlich(Z, 0.1))
        return Extreme[static_cast<size_t>(Ganzzahl(Z, 0, Extreme.size() - 1))];
    return Tage(Z, -693594, 2958466);
}

void BreiterZeitraum(Zufall& Z, Eingaben& E) {
    E.Start = WeiterZeitpunkt(Z);
    // Half the time the end is a second, independent date; otherwise it lies between 10 days
    // before and 100000 days after the start.
    E.Ende = Wahrscheinlich(Z, 0.5) ? WeiterZeitpunkt(Z) : E.Start + Tage(Z, -10, 100000);
}

// Times shaped like a real shift: the order mostly fits the period, the
// losses mostly fit the order.
void RealistischeZeiten(Zufall& Z, Eingaben& E) {
    // The cap of 1e7 days keeps Kalender times 1440 far inside int64. With a span of one day,
    // Kalender is 1440 and Auftrag is drawn from 0 to 1470, so a few orders exceed the period and
    // reach code 2.
    const double Spanne = std::min(std::fabs(E.Ende - E.Start), 1e7);
    const int64_t Kalender = static_cast<int64_t>(Spanne * 1440);
    E.Auftrag = Ganzzahl(Z, 0, Kalender + Kalender / 50 + 2);
    // The interruption can exceed the order only when the order is tiny; for example, Auftrag 0
    // allows up to 2, which gives code 3.
    E.Unterbrechung = Ganzzahl(Z, 0, static_cast<int64_t>(E.Auftrag) / 4 + 2);
    const int64_t Betrieb = static_cast<int64_t>(E.Auftrag - E.Unterbrechung);
    // Each loss may reach half of Betrieb plus 2. For small Betrieb their sum can therefore pass
    // it, giving code 4, or match it, giving code 5.
    E.Ruesten = Ganzzahl(Z, 0, Betrieb / 2 + 2);
    E.Stoerung = Ganzzahl(Z, 0, Betrieb / 2 + 2);
}

void RealistischeMengen(Zufall& Z, Eingaben& E) {
    // Zero counts and zero rates are included. Gezaehlt 0 with Nach 0 gives code 6, and rates of 0
    // are raised by Berechne before they are used.
    E.Gezaehlt = Ganzzahl(Z, 0, 200000);
    E.Vor = Ganzzahl(Z, 0, E.Gezaehlt / 10 + 3);
    E.Nach = Ganzzahl(Z, 0, E.Gezaehlt / 10 + 3);
    E.Maschinentakt = Ganzzahl(Z, 0, 300);
    E.Standardtakt = Ganzzahl(Z, 0, 300);
}

// The nine draws always happen in this order, so the sequence, and with it each case number, stays
// the same for a given seed.
template <typename Quelle> void AlleZahlen(Eingaben& E, Quelle Zahl) {
    E.Auftrag = Zahl();
    E.Unterbrechung = Zahl();
    E.Ruesten = Zahl();
    E.Stoerung = Zahl();
    E.Gezaehlt = Zahl();
    E.Vor = Zahl();
    E.Nach = Zahl();
    E.Maschinentakt = Zahl();
    E.Standardtakt = Zahl();
}

Eingaben Erzeuge(Zufall& Z, Verteilung V) {
    Eingaben E;
    switch (V) {
    case Verteilung::Realistisch:
        RealistischerZeitraum(Z, E);
        RealistischeZeiten(Z, E);
        RealistischeMengen(Z, E);
        break;
    case Verteilung::VollerBereich:
        RealistischerZeitraum(Z, E);
        AlleZahlen(E, [&Z] { return VollerBereich(Z); });
        break;
    case Verteilung::Grenzwerte:
        RealistischerZeitraum(Z, E);
        // In one case in five the end moves by a border number of minutes from the start. For
        // example, −1 gives a span one minute backwards, and IntMax gives about 1.49 million days.
        if (Wahrscheinlich(Z, 0.2))
            E.Ende = E.Start + Grenzwert(Z) / 1440.0;
        AlleZahlen(E, [&Z] { return Grenzwert(Z); });
        break;
    case Verteilung::BreiteDaten:
        BreiterZeitraum(Z, E);
        RealistischeZeiten(Z, E);
        if (Wahrscheinlich(Z, 0.5))
            RealistischeMengen(Z, E);
        else
            AlleZahlen(E, [&Z] { return Grenzwert(Z); });
        break;
    }
    return E;
}

// Liefermenge is not copied, because Berechne overwrites it before anything reads it.
void Uebertrage(const Eingaben& E, TOEE& Oee) {
    Oee.Startzeitpunkt = E.Start;
    Oee.Endezeitpunkt = E.Ende;
    Oee.Auftragszeit = E.Auftrag;
    Oee.Unterbrechungszeit = E.Unterbrechung;
    Oee.Ruestzeit = E.Ruesten;
    Oee.Stoerzeit = E.Stoerung;
    Oee.GezaehlteMenge = E.Gezaehlt;
    Oee.AusschussVorSensor = E.Vor;
    Oee.AusschussNachSensor = E.Nach;
    Oee.Maschinentakt = E.Maschinentakt;
    Oee.Standardtakt = E.Standardtakt;
}

// One level of the cascade: the whole against the sum of its parts.
std::string PruefeSumme(const char* Name, double Ganzes, std::initializer_list<double> Teile) {
    // The tolerance scales with the largest magnitude among the whole and its parts. For a whole
    // of 1440 it is about 64 × 2.2e-16 × 1440 ≈ 2e-11.
    double Summe = 0;
    double Groesste = std::fabs(Ganzes);
    for (double Teil : Teile) {
        Summe += Teil;
        Groesste = std::max(Groesste, std::fabs(Teil));
    }
    if (std::fabs(Ganzes - Summe) <= RelativeToleranz * Groesste)
        return {};
    std::ostringstream Aus;
    Aus << std::setprecision(17) << Name << " " << Ganzes << " != Summe der Teile " << Summe;
    return Aus.str();
}

// What a run that returned 0 must leave behind; empty when all holds.
std::string PruefeErfolg(const TOEE& O) {
    const std::array<double, 18> Ausgaben{
        O.Kalenderzeit,         O.Nichtproduktionszeit, O.Betriebszeit,
        O.Produktionszeit,      O.Durchschnittstakt,    O.Effektivtakt,
        O.Maschinentakt,        O.Standardtakt,         O.Geschwindigkeitsverlustzeit,
        O.Leistungsverlustzeit, O.Stockungsverlustzeit, O.Nutzungszeit,
        O.Ausschusszeit,        O.Gutmengenzeit,        O.Verfuegbarkeitsfaktor,
        O.Leistungsfaktor,      O.Qualitaetsfaktor,     O.Gesamtanlageneffektivitaet};
    // All 18 derived doubles must be finite before any sum is compared.
    if (!std::all_of(Ausgaben.begin(), Ausgaben.end(), [](double W) { return std::isfinite(W); }))
        return "eine Ausgabe ist nicht endlich";
    if (O.Kalenderzeit < 1 || O.Kalenderzeit != std::trunc(O.Kalenderzeit))
        return "Kalenderzeit ist keine ganze positive Zahl";
    // Berechne raises Maschinentakt to the average and Standardtakt to Maschinentakt, so after a
    // success the three rates must be ordered.
    if (!(O.Standardtakt >= O.Maschinentakt && O.Maschinentakt >= O.Durchschnittstakt &&
          O.Durchschnittstakt >= 0))
        return "Takte nicht geordnet";
    // The sum is formed in int64 so that it cannot overflow. (Gezaehlt − Nach) + (Vor + Nach) must
    // equal Gezaehlt + Vor.
    if (O.Liefermenge != O.Gutstueckmenge ||
        int64_t{O.Gutstueckmenge} + O.Ausschussmenge != int64_t{O.Gesamtmenge})
        return "Mengen passen nicht zusammen";
    // Four levels are checked from the top down, and the first finding that is not empty is
    // returned. Kalenderzeit splits as Nichtproduktionszeit plus Auftragszeit, and Auftragszeit is
    // the interruption plus Betriebszeit.
    for (const std::string& Befund :
         {PruefeSumme("Kalenderzeit", O.Kalenderzeit,
                      {O.Nichtproduktionszeit, O.Unterbrechungszeit, O.Betriebszeit}),
          PruefeSumme("Betriebszeit", O.Betriebszeit,
                      {O.Produktionszeit, O.Ruestzeit, O.Stoerzeit}),
          PruefeSumme("Produktionszeit", O.Produktionszeit,
                      {O.Nutzungszeit, O.Geschwindigkeitsverlustzeit, O.Stockungsverlustzeit}),
          PruefeSumme("Nutzungszeit", O.Nutzungszeit, {O.Gutmengenzeit, O.Ausschusszeit})})
        if (!Befund.empty())
            return Befund;
    return {};
}

// Runs one case; returns the result code or the name of the error thrown,
// and describes any violated property in Befund.
std::string Lauf(TOEE& Oee, const Eingaben& E, std::string& Befund) {
    Uebertrage(E, Oee);
    try {
        const int32_t Code = Oee.Berechne();
        // Only codes 0 to 8 and 11 are expected; any other value is a finding.
        if ((Code < 0 || Code > 8) && Code != 11)
            Befund = "unbekannter Ergebniscode " + std::to_string(Code);
        else if (Code == 0)
            Befund = PruefeErfolg(Oee);
        return std::to_string(Code);
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EOverflow&) {
        return "EOverflow";
    } catch (const EIntOverflow&) {
        return "EIntOverflow";
    } catch (const std::exception& Fehler) {
        Befund = std::string("unerwarteter Fehler: ") + Fehler.what();
    } catch (...) {
        Befund = "unerwarteter Fehler ohne Typ";
    }
    return "?";
}

} // namespace

class TstOeeProperty : public QObject {
    Q_OBJECT

private slots:
    void zufallsEingaben_data();
    void zufallsEingaben();
};

void TstOeeProperty::zufallsEingaben_data() {
    // The row's distribution, its minimum number of successes, and whether it must stay free of
    // math errors.
    QTest::addColumn<int>("Art");
    QTest::addColumn<int>("MindestErfolge");
    QTest::addColumn<bool>("NurNichtNegativ");
    // The minimum successes keep the generators honest: a generator that
    // never gets past the checks would test the cascade not at all.
    // Entries that are not negative leave no divisor at zero, so they must
    // never end in an error; the other kinds must reach the error paths.
    QTest::newRow("realistisch") << int(Verteilung::Realistisch) << FaelleJeVerteilung / 5 << true;
    QTest::newRow("voller int32-Bereich")
        << int(Verteilung::VollerBereich) << FaelleJeVerteilung / 200 << false;
    QTest::newRow("Grenzwerte") << int(Verteilung::Grenzwerte) << FaelleJeVerteilung / 500 << false;
    QTest::newRow("breite Zeitraeume")
        << int(Verteilung::BreiteDaten) << FaelleJeVerteilung / 20 << false;
}

void TstOeeProperty::zufallsEingaben() {
    QFETCH(int, Art);
    QFETCH(int, MindestErfolge);
    QFETCH(bool, NurNichtNegativ);

    const uint32_t Seed = Startwert + static_cast<uint32_t>(Art);
    Zufall Z(Seed);
    // One instance serves every case. Every entry is overwritten each time, and outputs left over
    // from earlier runs are inspected only after a result of 0.
    TOEE Oee;
    std::map<std::string, int> Ausgang;
    for (int Fall = 0; Fall < FaelleJeVerteilung; ++Fall) {
        const Eingaben E = Erzeuge(Z, static_cast<Verteilung>(Art));
        std::string Befund;
        // The first finding stops the row through QFAIL with the seed, the case number and all
        // entries.
        ++Ausgang[Lauf(Oee, E, Befund)];
        if (!Befund.empty()) {
            const std::string Meldung = "Seed " + std::to_string(Seed) + ", Fall " +
                                        std::to_string(Fall) + ": " + Befund + "\n  " +
                                        Beschreibung(E);
            QFAIL(Meldung.c_str());
        }
    }

    QString Statistik;
    // The map iterates in name order, so the statistics line has the same layout on every run.
    for (const auto& [Name, Anzahl] : Ausgang)
        Statistik += QStringLiteral(" %1:%2").arg(QString::fromStdString(Name)).arg(Anzahl);
    qInfo("Seed %u, Ausgaenge%s", Seed, qPrintable(Statistik));

    // operator[] inserts 0 for a key that never occurred, so a row with no success reads as 0 and
    // fails here.
    QVERIFY2(Ausgang["0"] >= MindestErfolge, qPrintable(Statistik));
    const int Fehler = Ausgang["EZeroDivide"] + Ausgang["EInvalidOp"] + Ausgang["EOverflow"] +
                       Ausgang["EIntOverflow"];
    if (NurNichtNegativ)
        QVERIFY2(Fehler == 0, qPrintable(Statistik));
    else
        QVERIFY2(Fehler > 0, qPrintable(Statistik));
}

QTEST_GUILESS_MAIN(TstOeeProperty)
#include "tst_oeeproperty.moc"
