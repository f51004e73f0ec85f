#include "version/vinfo.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <type_traits>

static_assert(std::is_same_v<HMODULE, HINSTANCE>,
              "ModuleHandle.h must name the handle type of <windows.h>");

// The record as the executable's resource section holds it: no copy, and
// nothing to release, since a loaded module's resources stay mapped.
TResourceBytes VersionResource(HMODULE Instance) {
    const HRSRC Info = FindResourceW(Instance, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
    const HGLOBAL Geladen = Info ? LoadResource(Instance, Info) : nullptr;
    const void* Daten = Geladen ? LockResource(Geladen) : nullptr;
    if (!Daten)
        return {};
    return {static_cast<const unsigned char*>(Daten), SizeofResource(Instance, Info)};
}
