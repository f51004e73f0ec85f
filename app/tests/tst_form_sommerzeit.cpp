#include "app/tests/FormFixture.h"
#include "oeefile/OeeDatei.h"
#include "oeefile/tests/OeeBeispiel.h"
#include "platform/EingabeHinweis.h"
#include "window/Dialoge.h"

#include <QDateEdit>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimeZone>

// The window in Berlin (the test runs with TZ=Europe/Berlin): the period's
// length is the time that really passed, across a change of the clocks.
class TstFormSommerzeit : public QObject, private TFormFixture {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QTimeZone::systemTimeZone().hasDaylightTime())
            QSKIP("Die Zeitzone des Tests kennt keine Sommerzeit (TZ=Europe/Berlin fehlt?).");
        QVERIFY(Ordner.isValid());
        TDialogHooks Hooks;
        Hooks.Datei = [this](const TDateiWahl&) { return Gewaehlt; };
        Hooks.Frage = [](const QString&) { return TAntwort::Verwerfen; };
        SetDialogHooks(Hooks);
    }
    void cleanupTestCase() { SetDialogHooks({}); }
    void init() { QVERIFY(Starten()); }
    void cleanup() { Beenden(); }

    // The night the clocks go back lasts 420 minutes, so an order time of
    // 400 passes; the file keeps the wall-clock times as they were.
    void nachtMitUmstellung() {
        TOeeEintraege Nacht = BeispielEintraege(400);
        Nacht.Startzeitpunkt = Punkt(2027, 10, 31, 0, 0);
        Nacht.Endezeitpunkt = Punkt(2027, 10, 31, 6, 0);
        Nacht.Unterbrechungszeit = 0;
        Nacht.Ruestzeit = 50;
        Nacht.Stoerzeit = 50;
        Gewaehlt = Ordner.filePath("Nacht.oee");
        QCOMPARE(OeeDatei::Schreiben(Gewaehlt, Nacht), QString());
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+O"));
        QCOMPARE(Meldungen, QStringList());
        QCOMPARE(Feld("KalZtEdit")->text(), QString("420"));
        QCOMPARE(Feld<QTimeEdit>("VonTimeEdit")->time(), QTime(0, 0));
        QCOMPARE(Feld<QTimeEdit>("BisTimeEdit")->time(), QTime(6, 0));
        QVERIFY(!Fenster->windowTitle().contains('*'));
        QTest::keySequence(Fenster.get(), QKeySequence("Ctrl+S"));
        const TOeeGelesen Gelesen = OeeDatei::Lesen(Gewaehlt);
        QCOMPARE(OeeDatei::Zeitpunkt(Gelesen.Eintraege.Startzeitpunkt),
                 QString("2027-10-31T00:00"));
        QCOMPARE(OeeDatei::Zeitpunkt(Gelesen.Eintraege.Endezeitpunkt), QString("2027-10-31T06:00"));
    }

    // A date typed east of UTC is that date (Qt's date edit keeps UTC, and
    // a local 00:00 became the day before). 02:30 on 28.03.2027 does not
    // exist: refused with the balloon, and the field shows the time taken
    // over before.
    void fehlendeUhrzeit() {
        Tippen("BisDateEdit", "28.03.2027");
        QCOMPARE(Feld<QDateEdit>("BisDateEdit")->date(), QDate(2027, 3, 28));
        const QTime Vorher = Feld<QTimeEdit>("BisTimeEdit")->time();
        Tippen("BisTimeEdit", "02:30");
        QCOMPARE(Feld<QTimeEdit>("BisTimeEdit")->time(), Vorher);
        const TEingabeHinweis* Hinweis = TEingabeHinweis::Sichtbarer(*Fenster);
        QVERIFY(Hinweis);
        QCOMPARE(Hinweis->text(), QString("Diese Uhrzeit gibt es am 28.03.2027 nicht: Die Uhr "
                                          "wird dort auf Sommerzeit vorgestellt."));
        QVERIFY(Meldungen.isEmpty());
    }

private:
    // Click, select all, type, Tab: as a person enters a date or a time.
    void Tippen(const char* Name, const QString& Text) {
        auto* Zielfeld = Feld<QWidget>(Name);
        QTest::mouseClick(Zielfeld, Qt::LeftButton);
        QTest::keyClick(Zielfeld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Zielfeld, Text);
        QTest::keyClick(Zielfeld, Qt::Key_Tab);
    }

    QTemporaryDir Ordner;
    QString Gewaehlt;
};

OEE_FORM_TEST_MAIN(TstFormSommerzeit)
#include "tst_form_sommerzeit.moc"
