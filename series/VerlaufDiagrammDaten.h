#pragma once

#include "series/VerlaufTrend.h"
#include "series/VerlustPareto.h"

#include <QList>

class TVerlauf;

// What the series window's charts show of a series. The trend: every
// evaluation that counts, or with groups every group's sum, in order of
// start; each point knows its table row. The losses: the five of the
// cascade summed over what counts, "Störungen", "Rüsten", "Stockungen",
// "Geschwindigkeit" and "Ausschuss".
QList<TTrendPunkt> TrendPunkte(const TVerlauf& Verlauf);
QList<TVerlust> Verluste(const TVerlauf& Verlauf);
