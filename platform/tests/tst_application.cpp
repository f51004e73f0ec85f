/*
 * Checks the application's error reporting and its German Qt texts through a message hook. init
 * clears the collected texts and installs a hook that appends each message box text instead of
 * showing it; cleanup removes the hook again. Geschuetzt runs a callable at once and reports
 * anything it throws, while HandleExceptionLater defers its report to a later event-loop turn. The
 * remaining tests cover translated key names, edit-menu entries and the title.
 */
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/QtTexte.h"
#include "rtl/Errors.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The default error report: an exception from a handler ends up as the text
// of one message box and the event loop goes on.
class TstApplication : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Meldungen.clear();
        // The hook captures this, so cleanup resets it; otherwise a later message would still land
        // in this object's list.
        SetShowMessageHook([this](const QString& Text) { Meldungen << Text; });
    }
    void cleanup() { SetShowMessageHook({}); }

    void guardReportsTheGermanText() {
        Geschuetzt([] { throw EConvertError("\"abc\" ist kein gültiger ganzzahliger Wert."); });
        QCOMPARE(Meldungen, QStringList{"\"abc\" ist kein gültiger ganzzahliger Wert."});
    }

    void guardReportsUnknownErrors() {
        // A thrown value that is not an exception class still gives exactly one message, with a
        // fixed text.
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
        // mouseClick delivers the click synchronously. The second click shows that the button
        // still reacts after the first handler threw.
        QTest::mouseClick(&Knopf, Qt::LeftButton);
        QTest::mouseClick(&Knopf, Qt::LeftButton);
        QCOMPARE(Klicks, 2);
        QCOMPARE(Meldungen.size(), 2);
        // The message is the exception's text, unchanged.
        QCOMPARE(Meldungen.first(), QString("Division durch Null: 5 / 0."));
    }

    void laterReportArrivesOnTheNextTurn() {
        TApplication::HandleExceptionLater(EOverflow("Gleitkommaüberlauf."));
        // Nothing is reported during the call itself. QTRY_COMPARE then runs the event loop until
        // the list matches or its timeout ends.
        QVERIFY(Meldungen.isEmpty());
        QTRY_COMPARE(Meldungen, QStringList{"Gleitkommaüberlauf."});
    }

    // Qt's own texts in German, whatever the locale: key names and the
    // entry fields' edit menu.
    void qtTexteAufDeutsch() {
        // With an English default locale, German texts below show that they do not follow the
        // locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(QtTexteAufDeutsch());
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText),
                 QString("Strg+Umschalt+C"));
        QLineEdit Feld;
        // The menu belongs to the caller, so unique_ptr deletes it at the end of the test.
        std::unique_ptr<QMenu> Menue(Feld.createStandardContextMenu());
        QStringList Eintraege;
        for (const QAction* Aktion : Menue->actions())
            if (!Aktion->isSeparator())
                Eintraege << Aktion->text().remove('&').section('\t', 0, 0);
        QVERIFY2(Eintraege.contains("Rückgängig") && Eintraege.contains("Einfügen"),
                 qPrintable(Eintraege.join(", ")));
    }

    // The test binary is named tst_application, so that is the expected title.
    void titleIsTheExecutableName() { QCOMPARE(TApplication::Title(), QString("tst_application")); }

private:
    QStringList Meldungen;
};

QTEST_MAIN(TstApplication)
#include "tst_application.moc"
