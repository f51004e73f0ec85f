#include "app/Programm.h"
#include "calc/OEEUnit.h"
#include "platform/MessageBox.h"
#include "version/vinfo.h"
#include "window/FormUnit.h"

#include <QApplication>
#include <QStringList>
#include <QtTest>

#include <cstddef>
#include <iostream>
#include <sstream>

#ifdef OEE_KAPUTTER_DATENSATZ
// A record whose first block claims more bytes than there are.
extern "C" {
extern const unsigned char oee_version_record_data[] = {0x40, 0x00, 0x34, 0x00, 0x00, 0x00};
extern const std::size_t oee_version_record_size = sizeof(oee_version_record_data);
}
constexpr const char* ErwarteterFehler = "Versionsinformation fehlerhaft";
#else
// This executable carries no version record at all.
constexpr const char* ErwarteterFehler = "Ressource nicht gefunden: Versionsinformation";
#endif

// Start-up with a missing or broken version record ends before any window
// exists, with the error on stderr and in the plain message box, and exit
// code 1.
class TstFormStart : public QObject {
    Q_OBJECT
private slots:
    void endetBeimStart() {
        std::ostringstream Fehlerausgabe;
        std::streambuf* Vorher = std::cerr.rdbuf(Fehlerausgabe.rdbuf());
        QStringList Meldungen;
        bool AnwendungBeiMeldung = false;
        SetShowMessageHook([&](const QString& Text) {
            Meldungen << Text;
            AnwendungBeiMeldung = qobject_cast<QApplication*>(QCoreApplication::instance());
        });
        bool Gezeigt = false;
        int Argc = 1;
        char Name[] = "oee-rechner";
        char* Argv[] = {Name, nullptr};
        const int Ergebnis = Programm(Argc, Argv, [&Gezeigt](TForm1&) { Gezeigt = true; });
        std::cerr.rdbuf(Vorher);
        SetShowMessageHook({});

        QCOMPARE(Ergebnis, 1);
        QVERIFY(!Gezeigt);
        const QString Text = QString::fromStdString(Fehlerausgabe.str());
        QVERIFY2(Text.contains(QString::fromUtf8(ErwarteterFehler)), qPrintable(Text));
        QCOMPARE(Meldungen.size(), 1);
        QVERIFY2(Meldungen.first().startsWith(QString::fromUtf8(ErwarteterFehler)),
                 qPrintable(Meldungen.first()));
        QVERIFY(Text.contains(Meldungen.first()));
        QVERIFY(AnwendungBeiMeldung);
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!OEEBerechnung && !VersionInfo);
    }
};

QTEST_APPLESS_MAIN(TstFormStart)
#include "tst_form_start.moc"
