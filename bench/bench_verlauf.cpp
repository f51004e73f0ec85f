#include "calc/OEEUnit.h"
#include "oeefile/OeeDatei.h"
#include "series/VerlaufCsv.h"
#include "series/VerlaufDateien.h"
#include "series/VerlaufDiagrammDaten.h"
#include "series/VerlaufLeser.h"
#include "series/VerlaufModell.h"
#include "series/VerlaufPdf.h"
#include "series/VerlaufXlsx.h"
#include "window/VerlaufFenster.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

// A series at a plant's scale: folders of generated .oee files (a year of
// shifts on several lines), read, evaluated and summed as the series window
// does it, and the parts that time divides into.

namespace {

// One folder per size, made once: a shift of eight hours each, on ten lines,
// with figures that differ from file to file.
QString Ordner(int Anzahl) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> Ordner;
    auto& Dir = Ordner[Anzahl];
    if (!Dir) {
        Dir = std::make_unique<QTemporaryDir>();
        TOeeEintraege E = TOeeEintraege::Aus(TOEE());
        for (int I = 0; I < Anzahl; ++I) {
            const int Linie = I % 10;
            const QString Unter = QStringLiteral("Linie %1").arg(Linie);
            if (I < 10)
                QDir(Dir->path()).mkdir(Unter);
            E.Startzeitpunkt = 46000.0 + (I / 10) / 3.0;
            E.Endezeitpunkt = E.Startzeitpunkt + 1.0 / 3.0;
            E.Auftragszeit = 450;
            E.Unterbrechungszeit = 30;
            E.Ruestzeit = 20 + I % 40;
            E.Stoerzeit = 10 + I % 70;
            E.GezaehlteMenge = 20000 + I % 997;
            E.AusschussVorSensor = 100 + I % 50;
            E.AusschussNachSensor = 80;
            QFile Datei(Dir->filePath(Unter + QStringLiteral("/%1.oee").arg(I)));
            if (!Datei.open(QIODevice::WriteOnly) ||
                Datei.write(OeeDatei::Daten(E, {QStringLiteral("Linie %1").arg(Linie), {}, {}})) <
                    0)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(Datei.fileName()));
        }
    }
    return Dir->path();
}

// Resident memory in MiB.
double Speicher() {
    QFile Statm(QStringLiteral("/proc/self/statm"));
    if (!Statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> Teile = Statm.readAll().split(' ');
    return Teile.size() > 1 ? Teile[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

TVerlauf Lesen(const QString& Pfad) {
    TVerlaufLeser Leser;
    TVerlauf Ergebnis;
    QEventLoop Schleife;
    QObject::connect(&Leser, &TVerlaufLeser::Gelesen,
                     [&Ergebnis](const TVerlauf& Verlauf) { Ergebnis = Verlauf; });
    QObject::connect(&Leser, &TVerlaufLeser::Beendet, &Schleife, &QEventLoop::quit);
    Leser.Starten({Pfad});
    Schleife.exec();
    return Ergebnis;
}

// The whole path of the series window: listing the folder, reading and
// evaluating every file on every core, sorting, overlaps and sums (in the
// reader's thread), and the model taking the result.
void BM_VerlaufGanz(benchmark::State& State) {
    const QString Pfad = Ordner(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        TVerlaufModell Modell;
        Modell.SetVerlauf(Lesen(Pfad));
        if (Modell.Verlauf().Gesamt().Anzahl() != State.range(0))
            State.SkipWithError("not every file counted");
    }
}
BENCHMARK(BM_VerlaufGanz)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts, one thread: listing the folder; reading the files (file
// system and JSON); evaluating them; sorting and summing.
void BM_Auflisten(benchmark::State& State) {
    const QString Pfad = Ordner(static_cast<int>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(VerlaufDateien({Pfad}));
}
BENCHMARK(BM_Auflisten)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DateienLesen(benchmark::State& State) {
    const QStringList Dateien = VerlaufDateien({Ordner(static_cast<int>(State.range(0)))});
    for (auto _ : State)
        for (const QString& Datei : Dateien)
            benchmark::DoNotOptimize(OeeDatei::Lesen(Datei));
}
BENCHMARK(BM_DateienLesen)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Auswerten(benchmark::State& State) {
    const QStringList Dateien = VerlaufDateien({Ordner(static_cast<int>(State.range(0)))});
    QList<TOeeEintraege> Eintraege;
    for (const QString& Datei : Dateien)
        Eintraege << OeeDatei::Lesen(Datei).Eintraege;
    for (auto _ : State)
        for (const TOeeEintraege& E : Eintraege) {
            TOEE Figuren;
            E.In(Figuren);
            benchmark::DoNotOptimize(Figuren.Berechne());
        }
}
BENCHMARK(BM_Auswerten)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SummenUndGruppen(benchmark::State& State) {
    const QList<TVerlaufAuswertung> Gelesen =
        Lesen(Ordner(static_cast<int>(State.range(0)))).Auswertungen();
    for (auto _ : State) {
        TVerlaufModell Modell;
        Modell.Hinzufuegen(Gelesen);
        Modell.SetGruppierung(TGruppierung::Woche);
        benchmark::DoNotOptimize(Modell.rowCount());
    }
}
BENCHMARK(BM_SummenUndGruppen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the window does on the GUI thread with a series of that size:
// regrouping it, and filling and painting the two charts.
void BM_Umgruppieren(benchmark::State& State) {
    TVerlaufModell Modell;
    Modell.SetVerlauf(Lesen(Ordner(static_cast<int>(State.range(0)))));
    int Wahl = 0;
    for (auto _ : State) {
        Modell.SetGruppierung(Wahl ? TGruppierung::Tag : TGruppierung::Keine);
        Wahl = 1 - Wahl;
    }
}
BENCHMARK(BM_Umgruppieren)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DiagrammeFuellen(benchmark::State& State) {
    TVerlaufModell Modell;
    Modell.SetVerlauf(Lesen(Ordner(static_cast<int>(State.range(0)))));
    TVerlaufTrend Trend;
    TVerlustPareto Pareto;
    Trend.resize(640, 300);
    Pareto.resize(420, 300);
    for (auto _ : State) {
        Trend.SetPunkte(TrendPunkte(Modell.Verlauf()));
        Pareto.SetVerluste(Verluste(Modell.Verlauf()));
        benchmark::DoNotOptimize(Trend.grab());
        benchmark::DoNotOptimize(Pareto.grab());
    }
}
BENCHMARK(BM_DiagrammeFuellen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Writing the reports of 10,000 rows, grouped by day: the CSV text, and the
// workbook (libxlsxwriter, its zip included).
void BM_Schreiben(benchmark::State& State) {
    TVerlauf Verlauf = Lesen(Ordner(10000));
    Verlauf.SetGruppierung(TGruppierung::Tag);
    const bool Csv = State.range(0) == 0;
    State.SetLabel(Csv ? "csv" : "xlsx");
    for (auto _ : State) {
        QString Fehler;
        const QByteArray Daten =
            Csv ? VerlaufAlsCsv(Verlauf) : VerlaufAlsXlsx(Verlauf, QStringLiteral("Bench"), Fehler);
        if (Daten.isEmpty() || !Fehler.isEmpty())
            State.SkipWithError("nothing written");
        State.counters["KiB"] = static_cast<double>(Daten.size()) / 1024.0;
    }
}
BENCHMARK(BM_Schreiben)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The series as PDF: the charts' page and every table page laid out and
// painted, grouped by day.
void BM_VerlaufPdf(benchmark::State& State) {
    TVerlaufModell Modell;
    Modell.SetVerlauf(Lesen(Ordner(static_cast<int>(State.range(0)))));
    Modell.SetGruppierung(TGruppierung::Tag);
    const QDateTime Exportiert = QDateTime::currentDateTime();
    for (auto _ : State) {
        const QByteArray Pdf =
            VerlaufAlsPdf(Modell.Verlauf(), QStringLiteral("OEE-Rechner"), Exportiert);
        State.counters["KiB"] = static_cast<double>(Pdf.size()) / 1024.0;
    }
}
BENCHMARK(BM_VerlaufPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest the series window keeps its event loop waiting while it reads
// a folder, takes the result, paints table and charts, groups by week and
// back: a timer that asks to tick every 5 ms notes the largest gap between
// two ticks (the wall time is the whole run).
void BM_FensterStockung(benchmark::State& State) {
    const QString Pfad = Ordner(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        TVerlaufFenster Fenster;
        Fenster.resize(1200, 800);
        Fenster.show();
        QElapsedTimer Uhr;
        qint64 Letzter = 0, Laengster = 0;
        QTimer Takt;
        Takt.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Takt, &QTimer::timeout, [&] {
            const qint64 Jetzt = Uhr.nsecsElapsed();
            Laengster = std::max(Laengster, Jetzt - Letzter);
            Letzter = Jetzt;
        });
        const auto Laufen = [](int Millisekunden) {
            QEventLoop Schleife;
            QTimer::singleShot(Millisekunden, &Schleife, &QEventLoop::quit);
            Schleife.exec();
        };
        QEventLoop Schleife;
        QObject::connect(&Fenster, &TVerlaufFenster::Geladen, &Schleife, &QEventLoop::quit);
        Uhr.start();
        Takt.start(5);
        Fenster.Hinzufuegen({Pfad});
        Schleife.exec();
        Laufen(300);
        for (const TGruppierung G : {TGruppierung::Woche, TGruppierung::Keine}) {
            QTimer::singleShot(0, &Fenster, [&Fenster, G] { Fenster.SetGruppierung(G); });
            Laufen(300);
        }
        State.counters["längste Stockung ms"] = static_cast<double>(Laengster) / 1e6;
    }
}
BENCHMARK(BM_FensterStockung)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What 100,000 rows hold in memory, model included, beyond the process
// before them.
void BM_Speicher(benchmark::State& State) {
    const QString Pfad = Ordner(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        const double Vorher = Speicher();
        auto Modell = std::make_unique<TVerlaufModell>();
        Modell->SetVerlauf(Lesen(Pfad));
        State.counters["MiB"] = Speicher() - Vorher;
        State.counters["MiB gesamt"] = Speicher();
    }
}
BENCHMARK(BM_Speicher)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int Argc, char** Argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int QtArgc = 1;
    QApplication Anwendung(QtArgc, Argv);
    OEEUnitInitialisieren();
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OEEUnitFinalisieren();
    return 0;
}
