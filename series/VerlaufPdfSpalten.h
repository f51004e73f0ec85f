#pragma once

#include "series/VerlaufTabelle.h"

#include <QStringList>

#include <array>

class QPaintDevice;
class TVerlauf;

// The series table's columns on a PDF page: one font size for all, as large
// as lets every column's figures and name fit across the width.
namespace VerlaufPdfSpalten {

struct TSpalte {
    // The column's name: one line, or a compound broken before its last part
    // ("Geschwindigkeits-", "verluste") when whole names fit at no size.
    QStringList Kopf;
    double Breite = 0.0;   // in the device's units, Luft on each side included
    bool Rechts = false;   // figures, right-aligned
    bool Kuerzbar = false; // texts from the files, cut with "…" where too long
};

struct TTabellensatz {
    double Punkt = 7.0; // the font's size in points
    double Luft = 0.0;  // between a cell's text and its column's edge
    int KopfZeilen = 1;
    std::array<TSpalte, VerlaufTabelle::Anzahl> Spalten;

    double Gesamtbreite() const;
};

// Every cell measured once in Familie on Geraet, for a table at most Weite
// wide (device units).
TTabellensatz Setzen(const TVerlauf& Verlauf, const QString& Familie, QPaintDevice* Geraet,
                     double Weite);

} // namespace VerlaufPdfSpalten
