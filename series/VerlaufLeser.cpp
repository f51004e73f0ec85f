/*
 * Starten cancels any earlier run, then starts one coordinating thread that lists the files and
 * spreads their evaluation over one worker per core. The workers share a TLauf through a
 * shared_ptr, so the run's data outlives the leser if it is deleted first. Workers claim files
 * from an atomic counter and write each result into its own slot. The last worker to leave merges
 * all slots into the copy of the series. Progress and the result go back to the leser's thread as
 * queued calls, which do nothing once the leser is gone or has started another run.
 */
#include "series/VerlaufLeser.h"

#include "series/VerlaufDateien.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>

// What the threads of one run share. The leser may be gone before they
// end; they then report to nobody.
struct TVerlaufLeser::TLauf {
    TVerlauf Verlauf;
    QStringList Dateien;
    QList<TVerlaufAuswertung> Auswertungen;
    std::atomic<bool> Abgebrochen{false};
    std::atomic<int> Naechste{0};
    std::atomic<int> Fertig{0};
    std::atomic<int> Laufend{0};
};

// The run is flagged as cancelled before the join, so workers stop claiming files instead of
// working through the whole list.
TVerlaufLeser::~TVerlaufLeser() {
    if (FLauf)
        FLauf->Abgebrochen = true;
    Beenden();
}

void TVerlaufLeser::Starten(const QStringList& Pfade, const TVerlauf& Basis) {
    Abbrechen();
    auto Lauf = std::make_shared<TLauf>();
    Lauf->Verlauf = Basis;
    FLauf = Lauf;
    const QPointer<TVerlaufLeser> Ich(this);
    // Each thread takes the next file; the last one to finish hands the
    // result over. Listing a folder is part of the work, so it happens here
    // too, before the threads start.
    const int Anzahl = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    FFaeden.emplace_back([Lauf, Pfade, Anzahl, Ich, this] {
        Lauf->Dateien = VerlaufDateien(Pfade);
        Lauf->Auswertungen.resize(Lauf->Dateien.size());
        const auto Arbeiten = [Lauf, Ich, this] {
            const int Gesamt = static_cast<int>(Lauf->Dateien.size());
            // Naechste++ hands each index to exactly one thread, and only that thread writes the
            // slot, so Auswertungen needs no lock.
            for (int I = Lauf->Naechste++; I < Gesamt && !Lauf->Abgebrochen; I = Lauf->Naechste++) {
                Lauf->Auswertungen[I] = VerlaufAuswerten(Lauf->Dateien[I]);
                const int Fertig = ++Lauf->Fertig;
                // Fertig values are unique across threads, so each multiple of 256 is reported
                // once: 1000 files report at 256, 512 and 768.
                if (Fertig % 256 == 0)
                    QMetaObject::invokeMethod(
                        this,
                        [Ich, Lauf, Fertig, Gesamt] {
                            if (Ich && Ich->FLauf == Lauf)
                                emit Ich->Fortschritt(Fertig, Gesamt);
                        },
                        Qt::QueuedConnection);
            }
            // Only the thread that brings Laufend to zero merges. By then every other thread has
            // left its loop, so every claimed slot is written.
            if (--Lauf->Laufend != 0)
                return;
            if (!Lauf->Abgebrochen)
                Lauf->Verlauf.Hinzufuegen(Lauf->Auswertungen);
            QMetaObject::invokeMethod(
                this,
                [Ich, Lauf] {
                    // A result from a run that Starten or Abbrechen has replaced, or from a
                    // deleted leser, is dropped.
                    if (!Ich || Ich->FLauf != Lauf)
                        return;
                    Ich->Beenden();
                    if (!Lauf->Abgebrochen)
                        emit Ich->Gelesen(Lauf->Verlauf);
                    emit Ich->Beendet();
                },
                Qt::QueuedConnection);
        };
        // Laufend is set before any helper starts, so a helper that finishes early cannot see zero
        // while others still work.
        Lauf->Laufend = Anzahl;
        std::vector<std::thread> Helfer;
        for (int I = 1; I < Anzahl; ++I)
            Helfer.emplace_back(Arbeiten);
        Arbeiten();
        for (std::thread& Faden : Helfer)
            Faden.join();
    });
}

void TVerlaufLeser::Abbrechen() {
    if (!FLauf)
        return;
    FLauf->Abgebrochen = true;
    Beenden();
    emit Beendet();
}

void TVerlaufLeser::Beenden() {
    for (std::thread& Faden : FFaeden)
        if (Faden.joinable())
            Faden.join();
    FFaeden.clear();
    FLauf.reset();
}
