/*
 * Runs Programm, the same start-up path that main uses, several times within one test process,
 * each time with a callback that receives the built window. QTEST_APPLESS_MAIN creates no
 * application object, so each call builds and tears down its own, and the tests check what exists
 * before, during and after each run. A start-up function registered with
 * Q_COREAPP_STARTUP_FUNCTION calls BeimAnwendungsstart whenever an application object is created,
 * which lets fensterbauScheitert take a global away just before the window is built. Message
 * boxes, dialogs and std::cerr are diverted through hooks, and the hooks are reset with scope
 * guards so a failed check does not leak them into the next slot.
 */
#include "app/Programm.h"
#include "calc/OEEUnit.h"
#include "platform/MessageBox.h"
#include "version/vinfo.h"
#include "window/Dialoge.h"
#include "window/FormUnit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <iostream>
#include <sstream>
#include <vector>

namespace {

// What the next start-up takes away once the globals exist: the application
// object is created between them and the window.
void (*BeimAnwendungsstart)() = nullptr;

// A null pointer means a normal start; the pointer is read each time an application object is
// created.
void Anwendungsstart() {
    if (BeimAnwendungsstart)
        BeimAnwendungsstart();
}

} // namespace

// The registration runs for every application object, so it also fires on each Programm call in
// this process.
Q_COREAPP_STARTUP_FUNCTION(Anwendungsstart)

// The program from start-up to shut-down, as main runs it; the window is
// closed as soon as it shows.
class TstFormProgramm : public QObject {
    Q_OBJECT
private slots:
    void startUndEnde() {
        // Nothing may exist before the run, so anything seen inside the callback was created by
        // Programm itself.
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo);

        // The observations are stored here because the window and the application object are gone
        // once Programm returns. GlobaleBeimZerstoeren starts true and AnwendungBeimZerstoeren
        // starts false, so the checks after the run pass only if the destroyed handler actually
        // ran.
        struct {
            bool Gezeigt = false;
            bool GlobaleBeimZeigen = false;
            bool MitMenue = false;
            bool Sichtbar = false;
            QString Titel;
            QString DesktopName;
            bool Zerstoert = false;
            bool GlobaleBeimZerstoeren = true;
            bool AnwendungBeimZerstoeren = false;
        } B;
        int Argc = 1;
        char Name[] = "tst_form_programm";
        // QApplication takes argc by reference and char** argv, so the name is a writable array
        // and the list ends with a null pointer.
        char* Argv[] = {Name, nullptr};
        const int Ergebnis = Programm(Argc, Argv, [&B](TForm1& Fenster) {
            B.Gezeigt = true;
            B.GlobaleBeimZeigen = OEEBerechnung && VersionInfo;
            // Built with its commands, as the program runs it.
            B.MitMenue = Fenster.findChild<QMenuBar*>() != nullptr;
            B.Sichtbar = Fenster.isVisible();
            B.Titel = Fenster.windowTitle();
            B.DesktopName = QGuiApplication::desktopFileName();
            // The handler captures B by reference. That is valid because the window is destroyed
            // inside Programm, while B still lives.
            QObject::connect(&Fenster, &QObject::destroyed, [&B] {
                B.Zerstoert = true;
                B.GlobaleBeimZerstoeren = OEEBerechnung || VersionInfo;
                B.AnwendungBeimZerstoeren = QCoreApplication::instance() != nullptr;
            });
            // Closing the main window ends the event loop.
            QTimer::singleShot(0, &Fenster, &QWidget::close);
        });

        QCOMPARE(Ergebnis, 0);
        QVERIFY(B.Gezeigt);
        QVERIFY(B.GlobaleBeimZeigen);
        QVERIFY(B.MitMenue);
        QVERIFY(B.Sichtbar);
        // The title is the program name from argv[0], two spaces, "V." and the version.
        QCOMPARE(B.Titel, QString("tst_form_programm  V." OEE_PROJECT_VERSION));
        QCOMPARE(B.DesktopName, QString("oee-rechner"));
        // Both globals were gone when the window was destroyed, and the
        // application object was still there.
        QVERIFY(B.Zerstoert);
        // Together these three checks fix the teardown order: both globals go first, then the
        // window, then the application object.
        QVERIFY(!B.GlobaleBeimZerstoeren);
        QVERIFY(B.AnwendungBeimZerstoeren);
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo);
    }

    void fensterbauScheitert_data() {
        QTest::addColumn<bool>("OhneVersion");
        QTest::addColumn<QString>("Fehler");
        // OhneVersion picks which global is removed at start-up; Fehler is the exact text expected
        // in the message box and on stderr.
        QTest::newRow("ohne VersionInfo")
            << true << "Die Versionsinformation VersionInfo existiert nicht.";
        QTest::newRow("ohne OEEBerechnung")
            << false << "Das Berechnungsobjekt OEEBerechnung existiert nicht.";
    }

    // A window that cannot be built ends the program with exit code 1; the
    // error is on stderr and, for a program without a console, in the box.
    void fensterbauScheitert() {
        QFETCH(bool, OhneVersion);
        QFETCH(QString, Fehler);
        // The chosen function runs when the application object is created, after the globals exist
        // and before the window is built, so the window is built without that global.
        BeimAnwendungsstart = OhneVersion ? &VInfoFinalisieren : &OEEUnitFinalisieren;
        std::ostringstream Fehlerausgabe;
        // rdbuf returns the previous buffer, which the guard puts back, so later output goes to
        // the real stderr again.
        std::streambuf* Vorher = std::cerr.rdbuf(Fehlerausgabe.rdbuf());
        QStringList Meldungen;
        bool AnwendungBeiMeldung = false;
        SetShowMessageHook([&](const QString& Text) {
            Meldungen << Text;
            // qobject_cast gives null for a plain QCoreApplication, so this records whether a
            // widget application existed when the box was asked for.
            AnwendungBeiMeldung = qobject_cast<QApplication*>(QCoreApplication::instance());
        });
        // The guard restores the state on every exit, including an early return from a failed
        // check, and clears BeimAnwendungsstart so the next slot starts normally.
        const auto Zurueck = qScopeGuard([Vorher] {
            BeimAnwendungsstart = nullptr;
            std::cerr.rdbuf(Vorher);
            SetShowMessageHook({});
        });
        bool Gezeigt = false;
        int Argc = 1;
        char Name[] = "oee-rechner";
        char* Argv[] = {Name, nullptr};
        // The callback runs only for a built window, so here it must never be called.
        const int Ergebnis = Programm(Argc, Argv, [&Gezeigt](TForm1&) { Gezeigt = true; });

        // Exit code 1 and no window: the failure ends the program before the event loop.
        QCOMPARE(Ergebnis, 1);
        QVERIFY(!Gezeigt);
        QCOMPARE(Meldungen, QStringList{Fehler});
        QVERIFY(AnwendungBeiMeldung);
        const QString Ausgabe = QString::fromStdString(Fehlerausgabe.str());
        QVERIFY2(Ausgabe.contains(Fehler), qPrintable(Ausgabe));
        // Even after the failure, the application object and both globals must be gone.
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo);
    }

    void nurProgrammname_data() {
        QTest::addColumn<QStringList>("Optionen");
        QTest::newRow("-reverse") << QStringList{"-reverse"};
        QTest::newRow("-style") << QStringList{"-style", "windows"};
        QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "Rot.qss"};
        QTest::newRow("-platform") << QStringList{"-platform", "minimal"};
    }

    // The program takes no arguments: Qt's own options on its command line
    // change nothing, the application object sees only the name.
    void nurProgrammname() {
        QFETCH(QStringList, Optionen);
        QTemporaryDir Ordner;
        QVERIFY(Ordner.isValid());
        // The style sheet exists in the working directory, so "-stylesheet Rot.qss" would find it
        // if the option were honoured.
        QFile Stil(Ordner.filePath("Rot.qss"));
        QVERIFY(Stil.open(QIODevice::WriteOnly));
        Stil.write("QWidget { background: red; }");
        Stil.close();
        const QString VorherOrdner = QDir::currentPath();
        // The guard is created before the directory is changed, so the old working directory comes
        // back on every exit.
        const auto Zurueck = qScopeGuard([&VorherOrdner] { QDir::setCurrent(VorherOrdner); });
        QVERIFY(QDir::setCurrent(Ordner.path()));

        // Texte owns the argument bytes and is filled completely before the pointers are taken,
        // because growing it afterwards could move the buffers that Argv points into.
        std::vector<QByteArray> Texte{QByteArray("tst_form_programm")};
        for (const QString& Option : Optionen)
            Texte.push_back(Option.toLocal8Bit());
        std::vector<char*> Argv;
        for (QByteArray& Text : Texte)
            Argv.push_back(Text.data());
        Argv.push_back(nullptr);
        // Argc counts only the real arguments, not the null pointer that ends Argv.
        int Argc = int(Texte.size());

        // Richtung and Stylesheet start with values the checks reject, so they pass only if the
        // callback overwrote them.
        struct {
            QStringList Argumente;
            Qt::LayoutDirection Richtung = Qt::RightToLeft;
            QString Stylesheet = "?";
            QString Stil;
            QString Plattform;
            QString Uhrzeit;
        } B;
        // The time set below is a change: closing asks, and is told to go on.
        TDialogHooks Hooks;
        Hooks.Frage = [](const QString&) { return TAntwort::Verwerfen; };
        SetDialogHooks(Hooks);
        const auto OhneHooks = qScopeGuard([] { SetDialogHooks({}); });
        const int Ergebnis = Programm(Argc, Argv.data(), [&B](TForm1& Fenster) {
            B.Argumente = QCoreApplication::arguments();
            B.Richtung = QGuiApplication::layoutDirection();
            B.Stylesheet = qApp->styleSheet();
            B.Stil = Fenster.style()->name();
            B.Plattform = QGuiApplication::platformName();
            auto* Zeit = Fenster.findChild<QTimeEdit*>("VonTimeEdit");
            // The time is set and read back as text to check that the field shows 15:57 in 24-hour
            // form.
            Zeit->setTime(QTime(15, 57));
            B.Uhrzeit = Zeit->text();
            QTimer::singleShot(0, &Fenster, &QWidget::close);
        });

        QCOMPARE(Ergebnis, 0);
        // Only the program name is left in the arguments, so Qt's options were removed before the
        // application object parsed them.
        QCOMPARE(B.Argumente, QStringList{"tst_form_programm"});
        QCOMPARE(B.Richtung, Qt::LeftToRight);
        QCOMPARE(B.Stylesheet, QString());
        QVERIFY2(B.Stil != "windows", qPrintable(B.Stil));
        // Even the row that passes "-platform minimal" must end up on offscreen.
        QCOMPARE(B.Plattform, QString("offscreen"));
        QCOMPARE(B.Uhrzeit, QString("15:57"));
    }

    void dateiAlsArgument_data() {
        QTest::addColumn<QByteArray>("Inhalt"); // of the file; "fehlt": none, "pipe": a FIFO
        QTest::addColumn<int>("Zusaetzlich");   // further arguments after the file
        QTest::addColumn<QString>("Titel");
        QTest::addColumn<QString>("Auftragszeit");
        QTest::addColumn<int>("Meldungen");
        // Gut is a complete file whose Auftragszeit of 900 differs from the start figure of 960
        // shown in the other rows, so the field tells whether the file was loaded.
        const QByteArray Gut = "{\"Format\": \"OEE-Rechner\", \"Version\": 1, "
                               "\"Startzeitpunkt\": \"2026-12-13T06:00\", "
                               "\"Endezeitpunkt\": \"2026-12-14T06:00\", \"Auftragszeit\": 900, "
                               "\"Unterbrechungszeit\": 60, \"Ruestzeit\": 200, "
                               "\"Stoerzeit\": 180, \"GezaehlteMenge\": 25040, "
                               "\"AusschussVorSensor\": 1500, \"AusschussNachSensor\": 1200, "
                               "\"Liefermenge\": 23840, \"Maschinentakt\": 65, "
                               "\"Standardtakt\": 90}";
        // Kopf stops at "V." so the version itself never has to be written into the expected
        // title.
        const QString Kopf = QStringLiteral("tst_form_programm  V.");
        QTest::newRow("Datei") << Gut << 0 << Kopf + " – Schicht 1.oee"
                               << "900" << 0;
        QTest::newRow("kaputte Datei") << QByteArray("{\"Format\": ") << 0 << Kopf << "960" << 1;
        // With an extra argument the file is not opened either, and no message appears.
        QTest::newRow("zwei Argumente") << Gut << 1 << Kopf << "960" << 0;
        QTest::newRow("fehlt") << QByteArray("fehlt") << 0 << Kopf << "960" << 1;
        QTest::newRow("benannte Pipe") << QByteArray("pipe") << 0 << Kopf << "960" << 1;
    }

    // One argument naming a file opens it; a broken or missing one, or one
    // that is no plain file, gives its message at once and leaves the start
    // figures; more arguments are ignored.
    void dateiAlsArgument() {
        QFETCH(QByteArray, Inhalt);
        QFETCH(int, Zusaetzlich);
        QFETCH(QString, Titel);
        QFETCH(QString, Auftragszeit);
        QFETCH(int, Meldungen);
        QTemporaryDir Ordner;
        QVERIFY(Ordner.isValid());
        QFile Datei(Ordner.filePath("Schicht 1.oee"));
        // A named pipe is not a plain file, so the program must refuse it with a message. mkfifo
        // is looked up first so systems without it skip this row.
        if (Inhalt == "pipe") {
            if (QStandardPaths::findExecutable("mkfifo").isEmpty())
                QSKIP("Benannte Pipes gibt es nur unter Unix.");
            QCOMPARE(QProcess::execute("mkfifo", {Datei.fileName()}), 0);
        } else if (Inhalt != "fehlt") {
            QVERIFY(Datei.open(QIODevice::WriteOnly));
            Datei.write(Inhalt);
            Datei.close();
        }
        QByteArray Name("tst_form_programm");
        QByteArray Pfad = Datei.fileName().toLocal8Bit();
        QByteArray Weiteres("zweites");
        // The pointers point into Name, Pfad and Weiteres, which outlive the Programm call. The
        // path has a space but stays a single argument.
        std::vector<char*> Argv{Name.data(), Pfad.data()};
        if (Zusaetzlich)
            Argv.push_back(Weiteres.data());
        Argv.push_back(nullptr);
        // The trailing null pointer is not counted.
        int Argc = int(Argv.size()) - 1;

        QStringList Gemeldet;
        SetShowMessageHook([&Gemeldet](const QString& Text) { Gemeldet << Text; });
        const auto Zurueck = qScopeGuard([] { SetShowMessageHook({}); });
        QString Gezeigt;
        QString Feld;
        const int Ergebnis = Programm(Argc, Argv.data(), [&](TForm1& Fenster) {
            // After the file, which opens once the event loop runs.
            QTimer::singleShot(0, &Fenster, [&] {
                Gezeigt = Fenster.windowTitle();
                Feld = Fenster.findChild<QLineEdit*>("AuftragZtEdit")->text();
                Fenster.close();
            });
        });
        QCOMPARE(Ergebnis, 0);
        // The prefix up to "V." must match; the version after it is not compared.
        QVERIFY2(Gezeigt.startsWith(Titel.section("V.", 0, 0) + "V."), qPrintable(Gezeigt));
        // The part after " – " is "Schicht 1.oee" for an opened file and empty otherwise, so a
        // failed open must leave no file name in the title.
        QCOMPARE(Gezeigt.section(" – ", 1), Titel.section(" – ", 1));
        QCOMPARE(Feld, Auftragszeit);
        QCOMPARE(Gemeldet.size(), Meldungen);
        if (Meldungen)
            QVERIFY(Gemeldet.front().contains(QDir::toNativeSeparators(Datei.fileName())));
    }
};

// No application object is created by the test's main, which the checks for
// QCoreApplication::instance() being null before and after each run depend on.
QTEST_APPLESS_MAIN(TstFormProgramm)
#include "tst_form_programm.moc"
