#pragma once

#include "rtl/DateTime.h"

// The period's points are entered, shown and kept in files as local
// wall-clock time. The calculation takes them in the zone's standard time,
// without daylight saving, so that the difference of two points is the time
// that really passed: 31.10.2027 00:00 to 06:00 in Berlin is 420 minutes.
// In a zone without daylight saving both are the same.
namespace Ortszeit {

// Wall-clock time to standard time. A wall time that occurs twice (when the
// clocks go back) counts as the first; one that does not exist (skipped when
// they go forward) is read in the time before the skip.
TDateTime OhneSommerzeit(TDateTime Wand);

// Standard time to wall-clock time.
TDateTime MitSommerzeit(TDateTime Standard);

// Whether the wall-clock time occurs at all.
bool GibtEs(TDateTime Wand);

} // namespace Ortszeit
