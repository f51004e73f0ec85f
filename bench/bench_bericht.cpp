#include "bench/ImProgramm.h"
#include "report/DiagrammBild.h"
#include "window/FormAktionen.h"
#include "window/FormUnit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QtTest>

#include <benchmark/benchmark.h>

// The two copies as the user starts them in the shown main window: the
// action of the context menu (the same as Ctrl+Shift+C) up to the data on
// the clipboard. The chart's PNG is written when a program reads it, at
// paste time: BM_DiagrammPng measures that on its own.

namespace {

TForm1* Fenster = nullptr;

QAction* Aktion(const QString& Text) {
    for (QAction* A : Fenster->actions())
        if (A->text().remove(QLatin1Char('&')) == Text)
            return A;
    return nullptr;
}

void Kopieren(benchmark::State& State, const QString& Text, const QString& Format) {
    QAction* A = Aktion(Text);
    if (!A) {
        State.SkipWithError("the window has no such action");
        return;
    }
    for (auto _ : State) {
        A->trigger();
        const QMimeData* Daten = QGuiApplication::clipboard()->mimeData();
        if (!Daten || !Daten->hasFormat(Format)) {
            State.SkipWithError("nothing reached the clipboard");
            return;
        }
        QGuiApplication::clipboard()->clear();
    }
}

void BM_ErgebnisseKopieren(benchmark::State& State) {
    Kopieren(State, QStringLiteral("Ergebnisse kopieren"), QStringLiteral("text/html"));
}
BENCHMARK(BM_ErgebnisseKopieren)->Unit(benchmark::kMillisecond);

void BM_DiagrammKopieren(benchmark::State& State) {
    Kopieren(State, QStringLiteral("Diagramm kopieren"), QStringLiteral("image/png"));
}
BENCHMARK(BM_DiagrammKopieren)->Unit(benchmark::kMillisecond);

// The two parts of the chart copy on their own: drawing at twice the
// density (part of the copy), and writing the PNG (when it is pasted).
void BM_DiagrammZeichnen(benchmark::State& State) {
    QWidget* Panel = &Fenster->Diagramm();
    for (auto _ : State)
        benchmark::DoNotOptimize(DiagrammBild::Bild(*Panel));
}
BENCHMARK(BM_DiagrammZeichnen)->Unit(benchmark::kMillisecond);

void BM_DiagrammPng(benchmark::State& State) {
    QWidget* Panel = &Fenster->Diagramm();
    const QImage Bild = DiagrammBild::Bild(*Panel);
    for (auto _ : State)
        benchmark::DoNotOptimize(DiagrammBild::PngDaten(Bild));
}
BENCHMARK(BM_DiagrammPng)->Unit(benchmark::kMillisecond);

} // namespace

int main(int Argc, char** Argv) {
    return BenchmarksImProgramm(Argc, Argv, &Fenster, true);
}
