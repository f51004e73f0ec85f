#pragma once

#include "series/Verlauf.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// Reads and evaluates the files of a series off the GUI thread, on every
// core, and adds them to a copy of the series there (sorting, overlaps,
// groups and sums): the window only takes the result, however many files
// there are. Reports progress now and then and the result once, through the
// event loop; a cancelled run reports nothing but its end.
class TVerlaufLeser : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~TVerlaufLeser() override;

    // Starts reading the files the paths name (see VerlaufDateien), to be
    // added to Basis; a run still going is cancelled first.
    void Starten(const QStringList& Pfade, const TVerlauf& Basis = {});
    void Abbrechen();
    bool Laeuft() const { return FLauf != nullptr; }

signals:
    void Fortschritt(int Fertig, int Gesamt);
    // Basis with the files added.
    void Gelesen(const TVerlauf& Verlauf);
    // After Gelesen, or after a cancelled run.
    void Beendet();

private:
    struct TLauf;
    void Beenden();

    std::shared_ptr<TLauf> FLauf;
    std::vector<std::thread> FFaeden;
};
