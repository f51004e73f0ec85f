#pragma once

#include "platform/Colors.h"

// The colours of the series charts: the hues of the OEE chart's chains
// (aqua for the running time, blue for the speed, lime for the good parts,
// red for stoppages), muted so that many lines next to each other stay calm.
namespace VerlaufFarben {

constexpr TColor Oee = RGBToColor(33, 47, 61);     // dark, the figure that counts
constexpr TColor Vf = RGBToColor(58, 146, 160);    // availability
constexpr TColor Lf = RGBToColor(84, 112, 184);    // performance
constexpr TColor Qf = RGBToColor(98, 158, 84);     // quality
constexpr TColor Marke = RGBToColor(214, 128, 32); // the world-class mark
constexpr TColor Gitter = RGBToColor(222, 226, 230);
constexpr TColor Achse = RGBToColor(140, 146, 152);
constexpr TColor Verlust = RGBToColor(192, 84, 80); // the loss bars
constexpr TColor Kumuliert = Oee;                   // the cumulative line

} // namespace VerlaufFarben
