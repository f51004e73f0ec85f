/*
 * Tests the conversion between a TDateTime day value and Qt's QDate and QTime in both directions
 * through DatumVon, ZeitVon and DatumZeitAus. A table of fixed values is read into date and time,
 * turned back into a value, and read again. A loop over days spread from year 1 to 9999 checks
 * that the way there and back keeps every date and millisecond time. An invalid date or time must
 * make DatumZeitAus throw EConvertError.
 */
#include "platform/DateTimeEdits.h"
#include "rtl/Errors.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Date-time values to Qt's date and time and back, including values before
// 30 December 1899, whose fraction counts forward from the start of the day.
class TstDateTimeEdits : public QObject {
    Q_OBJECT
private slots:
    void werte_data() {
        QTest::addColumn<double>("Wert");
        QTest::addColumn<QDate>("Datum");
        QTest::addColumn<QTime>("Zeit");
        // Whether DatumZeitAus gives exactly Wert back (-0.75 and 0.75 are
        // the same moment; the positive form is the canonical one).
        QTest::addColumn<bool>("Kanonisch");

        // One millisecond as a fraction of a day, since a day has 86,400,000 ms.
        const double Ms = 1.0 / 86400000.0;
        // Value 0 is the epoch itself: 30 December 1899 at midnight.
        QTest::newRow("Epoche") << 0.0 << QDate(1899, 12, 30) << QTime(0, 0) << true;
        // The whole part 45000 counts days from the epoch, giving 15 March 2023. The fraction .5
        // is half a day, which is noon.
        QTest::newRow("Mittag") << 45000.5 << QDate(2023, 3, 15) << QTime(12, 0) << true;
        // The minutes of the day over 1440: 375 / 1440 ≈ 0.2604 of a day is 06:15.
        QTest::newRow("Viertel nach sechs")
            << 45000.0 + (6 * 60 + 15) / 1440.0 << QDate(2023, 3, 15) << QTime(6, 15) << true;
        // 43200123 ms is 12 hours plus 123 ms.
        QTest::newRow("Millisekunde") << 45000.0 + 43200123.0 / 86400000.0 << QDate(2023, 3, 15)
                                      << QTime(12, 0, 0, 123) << true;
        // The whole part counts days back, but the fraction still counts forward from midnight. So
        // -1.25 is day -1 (29 December) plus 0.25 of a day, which is 06:00.
        QTest::newRow("Tag davor, 6 Uhr") << -1.25 << QDate(1899, 12, 29) << QTime(6, 0) << true;
        // -2.75 is day -2 (28 December) plus 0.75 of a day, which is 18:00.
        QTest::newRow("zwei Tage davor, 18 Uhr")
            << -2.75 << QDate(1899, 12, 28) << QTime(18, 0) << true;
        // The whole part of -0.75 is zero, so it is 30 December at 18:00, the same moment as 0.75.
        // Converting back gives the positive form, so the row is not canonical.
        QTest::newRow("minus null Komma") << -0.75 << QDate(1899, 12, 30) << QTime(18, 0) << false;
        // 1.9999999999 lies 1e-10 of a day (about 0.0000086 ms) below 2.0. The time rounds to
        // midnight and the date moves on to 1 January 1900, so the value coming back is 2.0.
        QTest::newRow("rundet auf Mitternacht")
            << 1.9999999999 << QDate(1900, 1, 1) << QTime(0, 0) << false;
        // The same rounding on the negative side: the value ends as day -2 at midnight, 28
        // December 1899.
        QTest::newRow("negativ rundet auf Mitternacht")
            << -1.9999999999 << QDate(1899, 12, 28) << QTime(0, 0) << false;
        QTest::newRow("Schalttag") << 36585.0 << QDate(2000, 2, 29) << QTime(0, 0) << true;
        // The first day of year 1 lies 693593 days before the epoch.
        QTest::newRow("Jahr 1") << -693593.0 << QDate(1, 1, 1) << QTime(0, 0) << true;
        // QDate has no year 0, so the day before 1 January of year 1 is 31 December of year -1.
        // The fraction .5 makes it noon.
        QTest::newRow("Jahr vor 1") << -693594.5 << QDate(-1, 12, 31) << QTime(12, 0) << true;
        // The last millisecond of year 9999. Only the date and time read from the value that comes
        // back are compared here, not the value itself.
        QTest::newRow("Jahr 9999")
            << 2958465.0 + 86399999 * Ms << QDate(9999, 12, 31) << QTime(23, 59, 59, 999) << false;
        // NaN and infinity both read as the epoch at midnight. The value coming back is therefore
        // not the input.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QDate(1899, 12, 30)
                             << QTime(0, 0) << false;
        QTest::newRow("unendlich") << std::numeric_limits<double>::infinity() << QDate(1899, 12, 30)
                                   << QTime(0, 0) << false;
    }

    void werte() {
        QFETCH(double, Wert);
        QFETCH(QDate, Datum);
        QFETCH(QTime, Zeit);
        QFETCH(bool, Kanonisch);
        QCOMPARE(DatumVon(Wert), Datum);
        QCOMPARE(ZeitVon(Wert), Zeit);

        // Even where the value coming back differs from Wert, reading it again must give the same
        // date and time.
        const TDateTime Zurueck = DatumZeitAus(Datum, Zeit);
        QCOMPARE(DatumVon(Zurueck), Datum);
        QCOMPARE(ZeitVon(Zurueck), Zeit);
        if (Kanonisch)
            QCOMPARE(Zurueck, Wert);
    }

    // Every millisecond time on days spread over years 1 to 9999 survives
    // the way to the value and back.
    void hinUndZurueck() {
        // Julian day numbers give the loop its bounds. The step of 997 visits about 3,660 days
        // across the whole range.
        const qint64 Erster = QDate(1, 1, 1).toJulianDay();
        const qint64 Letzter = QDate(9999, 12, 31).toJulianDay();
        qint64 Zeitpunkt = 0;
        for (qint64 Tag = Erster; Tag <= Letzter; Tag += 997) {
            const QDate Datum = QDate::fromJulianDay(Tag);
            // Each step keeps Zeitpunkt in 0 … 86399999, one millisecond of the day, and changes
            // it from day to day. The first value is 12345. The product stays below 7e11, so it
            // fits in qint64.
            Zeitpunkt = (Zeitpunkt * 7919 + 12345) % 86400000;
            const QTime Zeit = QTime::fromMSecsSinceStartOfDay(static_cast<int>(Zeitpunkt));
            const TDateTime Wert = DatumZeitAus(Datum, Zeit);
            QCOMPARE(DatumVon(Wert), Datum);
            QCOMPARE(ZeitVon(Wert), Zeit);
            // std::trunc takes the whole part toward zero. That part equals the day offset from
            // the epoch on both sides of it, because negative values keep a forward-counting
            // fraction.
            QCOMPARE(std::trunc(Wert),
                     static_cast<double>(Tag - QDate(1899, 12, 30).toJulianDay()));
        }
    }

    void ungueltigesDatum_data() {
        QTest::addColumn<QDate>("Datum");
        QTest::addColumn<QTime>("Zeit");
        // A default-constructed QDate or QTime is invalid. Either one alone must make DatumZeitAus
        // throw.
        QTest::newRow("kein Datum") << QDate() << QTime(12, 0);
        QTest::newRow("keine Zeit") << QDate(2024, 1, 1) << QTime();
    }

    void ungueltigesDatum() {
        QFETCH(QDate, Datum);
        QFETCH(QTime, Zeit);
        QVERIFY_THROWS_EXCEPTION(EConvertError, DatumZeitAus(Datum, Zeit));
    }
};

QTEST_APPLESS_MAIN(TstDateTimeEdits)
#include "tst_datetimeedits.moc"
