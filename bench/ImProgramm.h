#pragma once

#include "app/Programm.h"
#include "window/FormUnit.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include <benchmark/benchmark.h>

// The real start-up and shut-down around the benchmarks named on the command
// line: they run once the main window is shown (with Aktivieren, once it is
// the active window as well), headless on a desktop-sized screen where the
// window does not scroll, with German settings; Fenster, if given, points to
// the window meanwhile. The event loop then ends at once. Returns the exit
// code.
inline int BenchmarksImProgramm(int& Argc, char** Argv, TForm1** Fenster, bool Aktivieren) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", OEE_OFFSCREEN);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    int Ergebnis = 0;
    const int Programmende = Programm(Argc, Argv, [&](TForm1& Gezeigt) {
        if (Aktivieren) {
            Gezeigt.activateWindow();
            if (!QTest::qWaitForWindowActive(&Gezeigt))
                Ergebnis = 1;
        }
        if (Ergebnis == 0) {
            if (Fenster)
                *Fenster = &Gezeigt;
            benchmark::Initialize(&Argc, Argv);
            if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
                Ergebnis = 1;
            else
                benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            if (Fenster)
                *Fenster = nullptr;
        }
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    return Ergebnis != 0 ? Ergebnis : Programmende;
}
