#include "app/FormUnit.h"
#include "app/Programm.h"
#include "app/vinfo.h"
#include "calc/OEEUnit.h"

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

#include <vector>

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
