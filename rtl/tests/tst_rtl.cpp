/*
 * Qt Test cases for the date-time conversion and the checked arithmetic of CheckedMath. Each _data
 * slot fills a table of named rows, and QtTest runs the slot of the same name once per row,
 * reading the columns with QFETCH. The date tests pin known day numbers, millisecond round trips,
 * negative values and the current time. The arithmetic tests check which error class each failing
 * operation throws, that NaN operands pass through, and the 32-bit overflow guards.
 */
#include "rtl/CheckedMath.h"
#include "rtl/DateTime.h"
#include "rtl/Errors.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TstRtl : public QObject {
    Q_OBJECT
private slots:
    void dateTimeKnownDays_data();
    void dateTimeKnownDays();
    void dateTimeRoundTripsMilliseconds();
    void dateTimeNegativeKeepsTimeOfDay();
    void nowIsCloseToSystemClock();
    void divisionErrors_data();
    void divisionErrors();
    void floatOverflowThrows();
    void nanOperandPropagates();
    void int32Guard_data();
    void int32Guard();
};

void TstRtl::dateTimeKnownDays_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<double>("wert");
    // Counting from 30 December 1899 as 0, 1 January 1900 is 2 and 1 February is 33. In the
    // Gregorian calendar 1900 has no 29 February, so 1 March is 33 + 28 = 61.
    QTest::newRow("epoch") << 1899 << 12 << 30 << 0.0;
    QTest::newRow("1900-03-01") << 1900 << 3 << 1 << 61.0;
    QTest::newRow("2000-01-01") << 2000 << 1 << 1 << 36526.0;
    QTest::newRow("2024-02-29") << 2024 << 2 << 29 << 45351.0;
    // A day before the epoch is negative: -1.0 is midnight of 29 December 1899.
    QTest::newRow("1899-12-29") << 1899 << 12 << 29 << -1.0;
}

void TstRtl::dateTimeKnownDays() {
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(double, wert);
    TDatumZeit Teile;
    Teile.Jahr = jahr;
    Teile.Monat = monat;
    Teile.Tag = tag;
    QCOMPARE(EncodeDateTime(Teile), wert);
    // Decoding the expected value rather than the encoded one checks each direction on its own.
    const TDatumZeit Zurueck = DecodeDateTime(wert);
    QCOMPARE(Zurueck.Jahr, jahr);
    QCOMPARE(Zurueck.Monat, monat);
    QCOMPARE(Zurueck.Tag, tag);
}

void TstRtl::dateTimeRoundTripsMilliseconds() {
    // 23:59:59.999 is the last millisecond of the day. The round trip must neither lose the 999
    // nor roll over into 14 December.
    TDatumZeit Teile{2026, 12, 13, 23, 59, 59, 999};
    const TDatumZeit Zurueck = DecodeDateTime(EncodeDateTime(Teile));
    QCOMPARE(Zurueck.Tag, 13);
    QCOMPARE(Zurueck.Stunde, 23);
    QCOMPARE(Zurueck.Minute, 59);
    QCOMPARE(Zurueck.Sekunde, 59);
    QCOMPARE(Zurueck.Millisekunde, 999);
    // 06:00 is a quarter of a day.
    QCOMPARE(EncodeDateTime({2000, 1, 1, 6, 0, 0, 0}), 36526.25);
}

void TstRtl::dateTimeNegativeKeepsTimeOfDay() {
    // -1.25 is 29 December 1899, 06:00.
    const TDatumZeit Teile = DecodeDateTime(-1.25);
    QCOMPARE(Teile.Tag, 29);
    QCOMPARE(Teile.Stunde, 6);
    QCOMPARE(EncodeDateTime({1899, 12, 29, 6, 0, 0, 0}), -1.25);
    // A NaN decodes to the epoch instead of throwing, so only the year is checked.
    const TDatumZeit Unsinn = DecodeDateTime(std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(Unsinn.Jahr, 1899);
}

void TstRtl::nowIsCloseToSystemClock() {
    const QDateTime Qt = QDateTime::currentDateTime();
    const TDatumZeit Teile = DecodeDateTime(Now());
    const QDateTime Unser(QDate(Teile.Jahr, Teile.Monat, Teile.Tag),
                          QTime(Teile.Stunde, Teile.Minute, Teile.Sekunde));
    // Only whole seconds are compared, and the two clocks are read at different moments, hence the
    // two-second tolerance.
    QVERIFY(std::abs(Unser.secsTo(Qt)) <= 2);
}

void TstRtl::divisionErrors_data() {
    QTest::addColumn<double>("zaehler");
    QTest::addColumn<double>("nenner");
    QTest::addColumn<QString>("fehler");
    const double Inf = std::numeric_limits<double>::infinity();
    // A zero divisor of either sign with a finite nonzero dividend is a division by zero, not an
    // invalid operation.
    QTest::newRow("x/0") << 5.0 << 0.0 << "zero";
    QTest::newRow("-x/-0") << -5.0 << -0.0 << "zero";
    // 0/0 and infinity/infinity have no value at all and count as invalid. 1e300 / 1e-300 = 1e600
    // lies beyond the largest double and overflows.
    QTest::newRow("0/0") << 0.0 << 0.0 << "invalid";
    QTest::newRow("inf/inf") << Inf << -Inf << "invalid";
    QTest::newRow("huge/tiny") << 1e300 << 1e-300 << "overflow";
    // This is the only row that does not throw: divisionErrors expects 3.5, which holds for 7 / 2
    // alone.
    QTest::newRow("fine") << 7.0 << 2.0 << "";
}

void TstRtl::divisionErrors() {
    QFETCH(double, zaehler);
    QFETCH(double, nenner);
    QFETCH(QString, fehler);
    if (fehler == "zero")
        QVERIFY_THROWS_EXCEPTION(EZeroDivide, CheckedMath::Dividiere(zaehler, nenner));
    else if (fehler == "invalid")
        QVERIFY_THROWS_EXCEPTION(EInvalidOp, CheckedMath::Dividiere(zaehler, nenner));
    else if (fehler == "overflow")
        QVERIFY_THROWS_EXCEPTION(EOverflow, CheckedMath::Dividiere(zaehler, nenner));
    else
        QCOMPARE(CheckedMath::Dividiere(zaehler, nenner), 3.5);
}

void TstRtl::floatOverflowThrows() {
    // The operands are finite, but each result exceeds the double range: 1e200 * 1e200 = 1e400,
    // and 1.7e308 + 1.7e308 = 3.4e308.
    QVERIFY_THROWS_EXCEPTION(EOverflow, CheckedMath::Multipliziere(1e200, 1e200));
    QVERIFY_THROWS_EXCEPTION(EOverflow, CheckedMath::Addiere(1.7e308, 1.7e308));
    QVERIFY_THROWS_EXCEPTION(EOverflow, CheckedMath::Subtrahiere(-1.7e308, 1.7e308));
    try {
        CheckedMath::Dividiere(12.5, 0.0);
        QFAIL("no error");
    } catch (const EZeroDivide& Fehler) {
        // The message names the operation that failed.
        QVERIFY(QString::fromUtf8(Fehler.what()).contains("12.5 / 0"));
    }
}

void TstRtl::nanOperandPropagates() {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // A NaN operand yields NaN rather than an exception, even with the zero divisor that otherwise
    // raises EZeroDivide.
    QVERIFY(std::isnan(CheckedMath::Dividiere(NaN, 0.0)));
    QVERIFY(std::isnan(CheckedMath::Addiere(NaN, 1.0)));
}

void TstRtl::int32Guard_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("addiereWirft");
    QTest::addColumn<bool>("subtrahiereWirft");
    const int Max = std::numeric_limits<int32_t>::max();
    const int Min = std::numeric_limits<int32_t>::min();
    // Each row says whether a + b and a - b leave the int32 range. Max + Min = -1 fits, while Max
    // - Min would be 2^32 - 1.
    QTest::newRow("max+1") << Max << 1 << true << false;
    QTest::newRow("min-1") << Min << 1 << false << true;
    QTest::newRow("max-(-1)") << Max << -1 << false << true;
    QTest::newRow("min+min") << Min << Min << true << false;
    QTest::newRow("max+min") << Max << Min << false << true;
    QTest::newRow("small") << 1000 << -5 << false << false;
}

void TstRtl::int32Guard() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, addiereWirft);
    QFETCH(bool, subtrahiereWirft);
    // The expected result is computed in 64 bits, where no row can overflow, and narrowed only in
    // rows where it fits.
    if (addiereWirft)
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, CheckedMath::AddiereInt32(a, b));
    else
        QCOMPARE(CheckedMath::AddiereInt32(a, b), static_cast<int32_t>(int64_t{a} + b));
    if (subtrahiereWirft)
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, CheckedMath::SubtrahiereInt32(a, b));
    else
        QCOMPARE(CheckedMath::SubtrahiereInt32(a, b), static_cast<int32_t>(int64_t{a} - b));
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object. The .moc include
// compiles the meta-object code for the Q_OBJECT class declared in this source file.
QTEST_APPLESS_MAIN(TstRtl)
#include "tst_rtl.moc"
