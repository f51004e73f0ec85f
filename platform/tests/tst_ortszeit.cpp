#include "platform/Ortszeit.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

#include <cmath>

namespace {

TDateTime Punkt(int Jahr, int Monat, int Tag, int Stunde, int Minute) {
    TDatumZeit T;
    T.Jahr = Jahr;
    T.Monat = Monat;
    T.Tag = Tag;
    T.Stunde = Stunde;
    T.Minute = Minute;
    return EncodeDateTime(T);
}

long long Minuten(TDateTime Von, TDateTime Bis) {
    return std::llround((Bis - Von) * 1440.0);
}

} // namespace

// Wall-clock time against the time that passes, in Berlin (the test runs
// with TZ=Europe/Berlin).
class TstOrtszeit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QTimeZone::systemTimeZone().hasDaylightTime())
            QSKIP("Die Zeitzone des Tests kennt keine Sommerzeit (TZ=Europe/Berlin fehlt?).");
    }

    void dauer_data() {
        QTest::addColumn<double>("Von");
        QTest::addColumn<double>("Bis");
        QTest::addColumn<int>("Minuten");
        QTest::newRow("Winternacht")
            << Punkt(2026, 12, 13, 22, 0) << Punkt(2026, 12, 14, 6, 0) << 480;
        QTest::newRow("Sommernacht")
            << Punkt(2027, 7, 13, 22, 0) << Punkt(2027, 7, 14, 6, 0) << 480;
        QTest::newRow("Uhr zurück")
            << Punkt(2027, 10, 31, 0, 0) << Punkt(2027, 10, 31, 6, 0) << 420;
        QTest::newRow("Uhr vor") << Punkt(2027, 3, 28, 0, 0) << Punkt(2027, 3, 28, 6, 0) << 300;
        QTest::newRow("Jahr") << Punkt(2027, 1, 1, 0, 0) << Punkt(2028, 1, 1, 0, 0) << 365 * 1440;
        QTest::newRow("Sommer über die Umstellung")
            << Punkt(2027, 3, 27, 12, 0) << Punkt(2027, 3, 28, 12, 0) << 1380;
    }

    // The length in standard time is the time that really passed; the wall
    // time comes back unchanged.
    void dauer() {
        QFETCH(double, Von);
        QFETCH(double, Bis);
        QFETCH(int, Minuten);
        const TDateTime A = Ortszeit::OhneSommerzeit(Von);
        const TDateTime E = Ortszeit::OhneSommerzeit(Bis);
        QCOMPARE(::Minuten(A, E), Minuten);
        QCOMPARE(Ortszeit::MitSommerzeit(A), Von);
        QCOMPARE(Ortszeit::MitSommerzeit(E), Bis);
    }

    // 02:30 on 31.10.2027 occurs twice: it is the first (summer time), an
    // hour before the second 02:30. On 28.03.2027 it does not occur.
    void doppeltUndFehlend() {
        const TDateTime Doppelt = Punkt(2027, 10, 31, 2, 30);
        QVERIFY(Ortszeit::GibtEs(Doppelt));
        QCOMPARE(Minuten(Ortszeit::OhneSommerzeit(Punkt(2027, 10, 31, 0, 0)),
                         Ortszeit::OhneSommerzeit(Doppelt)),
                 150LL);
        QVERIFY(!Ortszeit::GibtEs(Punkt(2027, 3, 28, 2, 30)));
        QVERIFY(Ortszeit::GibtEs(Punkt(2027, 3, 28, 3, 0)));
        QVERIFY(Ortszeit::GibtEs(Punkt(2027, 3, 28, 1, 59)));
    }
};

QTEST_GUILESS_MAIN(TstOrtszeit)
#include "tst_ortszeit.moc"
