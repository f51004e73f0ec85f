#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "rtl/Errors.h"

#include <QPushButton>
#include <QtTest>

// The default error report: an exception from a handler ends up as the text
// of one message box and the event loop goes on.
class TstApplication : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Meldungen.clear();
        SetShowMessageHook([this](const QString& Text) { Meldungen << Text; });
    }
    void cleanup() { SetShowMessageHook({}); }

    void guardReportsTheGermanText() {
        Geschuetzt([] { throw EConvertError("\"abc\" ist kein gültiger ganzzahliger Wert."); });
        QCOMPARE(Meldungen, QStringList{"\"abc\" ist kein gültiger ganzzahliger Wert."});
    }

    void guardReportsUnknownErrors() {
        Geschuetzt([] { throw 42; });
        QCOMPARE(Meldungen, QStringList{"Unbekannter Fehler."});
    }

    void guardPassesWithoutError() {
        int Aufrufe = 0;
        Geschuetzt([&] { ++Aufrufe; });
        QCOMPARE(Aufrufe, 1);
        QVERIFY(Meldungen.isEmpty());
    }

    // A click handler that throws: the report shows, the button still works.
    void handlerErrorDoesNotStopTheLoop() {
        QPushButton Knopf("Berechnen");
        int Klicks = 0;
        connect(&Knopf, &QPushButton::clicked, &Knopf, [&] {
            Geschuetzt([&] {
                ++Klicks;
                throw EZeroDivide("Division durch Null: 5 / 0.");
            });
        });
        Knopf.show();
        QTest::mouseClick(&Knopf, Qt::LeftButton);
        QTest::mouseClick(&Knopf, Qt::LeftButton);
        QCOMPARE(Klicks, 2);
        QCOMPARE(Meldungen.size(), 2);
        QCOMPARE(Meldungen.first(), QString("Division durch Null: 5 / 0."));
    }

    void laterReportArrivesOnTheNextTurn() {
        TApplication::HandleExceptionLater(EOverflow("Gleitkommaüberlauf."));
        QVERIFY(Meldungen.isEmpty());
        QTRY_COMPARE(Meldungen, QStringList{"Gleitkommaüberlauf."});
    }

    void titleIsTheExecutableName() { QCOMPARE(TApplication::Title(), QString("tst_application")); }

private:
    QStringList Meldungen;
};

QTEST_MAIN(TstApplication)
#include "tst_application.moc"
