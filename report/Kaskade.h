#pragma once

#include "chart/OEEPanelUnit.h"

class TOEE;

// The cascade of an evaluation as the chart takes it: which figure of the
// calculation each of the chart's thirteen times is.
TKaskade KaskadeAus(const TOEE& Figuren);
