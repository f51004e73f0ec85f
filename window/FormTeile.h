#pragma once

#include "calc/OEEUnit.h"
#include "chart/OEEPanelUnit.h"

#include <array>

// What the window's two source files share: the main window's own part and
// its baseline part.

// The thirteen cascade times in the order the chart takes them.
struct TKaskadenFigur {
    void (TOEEPanel::*Setzen)(double);
    double TOEE::*Figur;
    double TKaskade::*Kaskade;
};
extern const std::array<TKaskadenFigur, 13> KaskadenFiguren;

// The window only exists between start-up and shut-down, while both
// globals do; a window built outside that span is a programming error that
// must not become a null dereference.
TOEE& Berechnung();
