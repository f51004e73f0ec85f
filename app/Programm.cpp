#include "app/Programm.h"

#include "app/FormUnit.h"
#include "app/vinfo.h"
#include "calc/OEEUnit.h"
#include "platform/Application.h"

#include <QGuiApplication>
#include <QString>

#include <exception>
#include <iostream>
#include <memory>

namespace {
void Melden(const std::exception& Fehler) {
    std::cerr << "oee-rechner: " << Fehler.what() << std::endl;
}
} // namespace

int Programm(int& Argc, char** Argv, const TFensterGezeigt& Gezeigt) {
    OEEUnitInitialisieren();
    try {
        VInfoInitialisieren();
    } catch (const std::exception& Fehler) {
        // No window exists yet: the error can only go to the terminal.
        Melden(Fehler);
        OEEUnitFinalisieren();
        return 1;
    }

    int Ergebnis = 1;
    TApplication Anwendung(Argc, Argv);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("oee-rechner"));
    std::unique_ptr<TForm1> Fenster;
    try {
        Fenster = std::make_unique<TForm1>();
        Form1 = Fenster.get();
        Fenster->show();
        if (Gezeigt)
            Gezeigt(*Fenster);
        Ergebnis = TApplication::exec();
    } catch (const std::exception& Fehler) {
        Melden(Fehler);
    } catch (...) {
        std::cerr << "oee-rechner: Unbekannter Fehler." << std::endl;
    }

    // The module finalisations come before the window goes: it does not use
    // either global while it is destroyed.
    VInfoFinalisieren();
    OEEUnitFinalisieren();
    Form1 = nullptr;
    Fenster.reset();
    return Ergebnis;
}
