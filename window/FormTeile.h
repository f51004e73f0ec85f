#pragma once

#include "calc/OEEUnit.h"

// What the window's two source files share: the main window's own part and
// its baseline part.

// The window only exists between start-up and shut-down, while both
// globals do; a window built outside that span is a programming error that
// must not become a null dereference.
TOEE& Berechnung();
