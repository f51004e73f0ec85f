#pragma once

// HMODULE as <windows.h> declares it, a pointer to an incomplete struct,
// named without that header: its macros (min, max, FindResource ...) stay
// out of every file that includes vinfo.h. Only VersionResource.cpp, which
// calls the Windows API, includes <windows.h>; the two declarations name the
// same type.
struct HINSTANCE__;
using HMODULE = HINSTANCE__*;
