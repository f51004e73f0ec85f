#include "app/FormUnit.h"
#include "app/Programm.h"
#include "app/vinfo.h"
#include "calc/OEEUnit.h"

#include <QGuiApplication>
#include <QTimer>
#include <QtTest>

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
        QCOMPARE(B.Titel, QString("tst_form_programm  V.6.1.0.7"));
        QCOMPARE(B.DesktopName, QString("oee-rechner"));
        // Both globals were gone when the window was destroyed, and the
        // application object was still there.
        QVERIFY(B.Zerstoert);
        QVERIFY(!B.GlobaleBeimZerstoeren);
        QVERIFY(B.AnwendungBeimZerstoeren);
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo && !Form1);
    }
};

QTEST_APPLESS_MAIN(TstFormProgramm)
#include "tst_form_programm.moc"
