#include "app/FormUnit.h"
#include "app/Programm.h"
#include "app/vinfo.h"
#include "calc/OEEUnit.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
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

void Anwendungsstart() {
    if (BeimAnwendungsstart)
        BeimAnwendungsstart();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Anwendungsstart)

// The program from start-up to shut-down, as main runs it; the window is
// closed as soon as it shows.
class TstFormProgramm : public QObject {
    Q_OBJECT
private slots:
    void startUndEnde() {
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo && !Form1);

        struct {
            bool Gezeigt = false;
            bool GlobaleBeimZeigen = false;
            bool IstForm1 = false;
            bool Sichtbar = false;
            QString Titel;
            QString DesktopName;
            bool Zerstoert = false;
            bool GlobaleBeimZerstoeren = true;
            bool AnwendungBeimZerstoeren = false;
        } B;
        int Argc = 1;
        char Name[] = "tst_form_programm";
        char* Argv[] = {Name, nullptr};
        const int Ergebnis = Programm(Argc, Argv, [&B](TForm1& Fenster) {
            B.Gezeigt = true;
            B.GlobaleBeimZeigen = OEEBerechnung && VersionInfo;
            B.IstForm1 = Form1 == &Fenster;
            B.Sichtbar = Fenster.isVisible();
            B.Titel = Fenster.windowTitle();
            B.DesktopName = QGuiApplication::desktopFileName();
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
        QVERIFY(B.IstForm1);
        QVERIFY(B.Sichtbar);
        QCOMPARE(B.Titel, QString("tst_form_programm  V." OEE_PROJECT_VERSION));
        QCOMPARE(B.DesktopName, QString("oee-rechner"));
        // Both globals were gone when the window was destroyed, and the
        // application object was still there.
        QVERIFY(B.Zerstoert);
        QVERIFY(!B.GlobaleBeimZerstoeren);
        QVERIFY(B.AnwendungBeimZerstoeren);
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo && !Form1);
    }

    void fensterbauScheitert_data() {
        QTest::addColumn<bool>("OhneVersion");
        QTest::addColumn<QString>("Fehler");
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
        BeimAnwendungsstart = OhneVersion ? &VInfoFinalisieren : &OEEUnitFinalisieren;
        std::ostringstream Fehlerausgabe;
        std::streambuf* Vorher = std::cerr.rdbuf(Fehlerausgabe.rdbuf());
        QStringList Meldungen;
        bool AnwendungBeiMeldung = false;
        SetShowMessageHook([&](const QString& Text) {
            Meldungen << Text;
            AnwendungBeiMeldung = qobject_cast<QApplication*>(QCoreApplication::instance());
        });
        const auto Zurueck = qScopeGuard([Vorher] {
            BeimAnwendungsstart = nullptr;
            std::cerr.rdbuf(Vorher);
            SetShowMessageHook({});
        });
        bool Gezeigt = false;
        int Argc = 1;
        char Name[] = "oee-rechner";
        char* Argv[] = {Name, nullptr};
        const int Ergebnis = Programm(Argc, Argv, [&Gezeigt](TForm1&) { Gezeigt = true; });

        QCOMPARE(Ergebnis, 1);
        QVERIFY(!Gezeigt);
        QCOMPARE(Meldungen, QStringList{Fehler});
        QVERIFY(AnwendungBeiMeldung);
        const QString Ausgabe = QString::fromStdString(Fehlerausgabe.str());
        QVERIFY2(Ausgabe.contains(Fehler), qPrintable(Ausgabe));
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo && !Form1);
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
        QFile Stil(Ordner.filePath("Rot.qss"));
        QVERIFY(Stil.open(QIODevice::WriteOnly));
        Stil.write("QWidget { background: red; }");
        Stil.close();
        const QString VorherOrdner = QDir::currentPath();
        const auto Zurueck = qScopeGuard([&VorherOrdner] { QDir::setCurrent(VorherOrdner); });
        QVERIFY(QDir::setCurrent(Ordner.path()));

        std::vector<QByteArray> Texte{QByteArray("tst_form_programm")};
        for (const QString& Option : Optionen)
            Texte.push_back(Option.toLocal8Bit());
        std::vector<char*> Argv;
        for (QByteArray& Text : Texte)
            Argv.push_back(Text.data());
        Argv.push_back(nullptr);
        int Argc = int(Texte.size());

        struct {
            QStringList Argumente;
            Qt::LayoutDirection Richtung = Qt::RightToLeft;
            QString Stylesheet = "?";
            QString Stil;
            QString Plattform;
            QString Uhrzeit;
        } B;
        const int Ergebnis = Programm(Argc, Argv.data(), [&B](TForm1& Fenster) {
            B.Argumente = QCoreApplication::arguments();
            B.Richtung = QGuiApplication::layoutDirection();
            B.Stylesheet = qApp->styleSheet();
            B.Stil = Fenster.style()->name();
            B.Plattform = QGuiApplication::platformName();
            auto* Zeit = Fenster.findChild<QTimeEdit*>("VonTimeEdit");
            Zeit->setTime(QTime(15, 57));
            B.Uhrzeit = Zeit->text();
            QTimer::singleShot(0, &Fenster, &QWidget::close);
        });

        QCOMPARE(Ergebnis, 0);
        QCOMPARE(B.Argumente, QStringList{"tst_form_programm"});
        QCOMPARE(B.Richtung, Qt::LeftToRight);
        QCOMPARE(B.Stylesheet, QString());
        QVERIFY2(B.Stil != "windows", qPrintable(B.Stil));
        QCOMPARE(B.Plattform, QString("offscreen"));
        QCOMPARE(B.Uhrzeit, QString("15:57"));
    }
};

QTEST_APPLESS_MAIN(TstFormProgramm)
#include "tst_form_programm.moc"
