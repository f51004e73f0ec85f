#include "bench/ImProgramm.h"
#include "calc/OEEUnit.h"
#include "oeefile/OeeDatei.h"
#include "window/Dialoge.h"
#include "window/Dokument.h"
#include "window/FormAktionen.h"
#include "window/FormUnit.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <benchmark/benchmark.h>

// The file commands as the user starts them in the shown main window:
// opening a file up to its evaluation on screen (read, check, evaluate,
// fields, chart repainted), saving, and the PDF sheet.

namespace {

TForm1* Fenster = nullptr;
QTemporaryDir* Ordner = nullptr;

TDokument& Dokument() {
    return Fenster->findChild<TFormAktionen*>()->Dokument();
}

// Two files with different figures, so that every opening changes the
// fields and the chart.
void BM_OeffnenUndZeigen(benchmark::State& State) {
    TOeeEintraege Eintraege = TOeeEintraege::Aus(TOEE());
    const QString Pfade[] = {Ordner->filePath("a.oee"), Ordner->filePath("b.oee")};
    for (const QString& Pfad : Pfade) {
        Eintraege.Ruestzeit += 10;
        if (!OeeDatei::Schreiben(Pfad, Eintraege).isEmpty()) {
            State.SkipWithError("cannot write the files");
            return;
        }
    }
    int Wahl = 0;
    for (auto _ : State) {
        Dokument().OeffnenDatei(Pfade[Wahl]);
        Fenster->repaint();
        Wahl = 1 - Wahl;
    }
    if (Dokument().Pfad().isEmpty())
        State.SkipWithError("no file opened");
}
BENCHMARK(BM_OeffnenUndZeigen)->Unit(benchmark::kMillisecond);

void BM_Speichern(benchmark::State& State) {
    const QString Pfad = Ordner->filePath("gespeichert.oee");
    TDialogHooks Hooks;
    Hooks.Datei = [&Pfad](const TDateiWahl&) { return Pfad; };
    SetDialogHooks(Hooks);
    if (!Dokument().SpeichernUnter()) {
        State.SkipWithError("cannot save");
        return;
    }
    for (auto _ : State)
        benchmark::DoNotOptimize(Dokument().Speichern());
    SetDialogHooks({});
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond);

void BM_PdfExportieren(benchmark::State& State) {
    const QString Pfad = Ordner->filePath("blatt.pdf");
    TDialogHooks Hooks;
    Hooks.Datei = [&Pfad](const TDateiWahl&) { return Pfad; };
    SetDialogHooks(Hooks);
    for (auto _ : State)
        Dokument().PdfExportieren();
    SetDialogHooks({});
    if (QFileInfo(Pfad).size() == 0)
        State.SkipWithError("no PDF written");
}
BENCHMARK(BM_PdfExportieren)->Unit(benchmark::kMillisecond);

} // namespace

int main(int Argc, char** Argv) {
    QTemporaryDir Temporaer;
    Ordner = &Temporaer;
    return BenchmarksImProgramm(Argc, Argv, &Fenster, false);
}
