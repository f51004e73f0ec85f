#pragma once

#include "app/VersionRecord.h"

#include <cstddef>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
// Linux executables carry no resource section: the build links the version
// record in as data (target oee_version_record), and a module handle points at
// the description of what a module carries. The null handle stands for the
// running executable, as on Windows.
struct TModuleResources {
    const unsigned char* VersionRecord = nullptr;
    std::size_t VersionRecordSize = 0;
};
using HMODULE = const TModuleResources*;
#endif

// The version record of the running executable, read once at start-up.
class TVersionInfo {
public:
    // Reads the running executable's record. Throws EResNotFound when it has
    // none and EVersionRecordError when it is malformed.
    TVersionInfo();
    TVersionInfo(const TVersionInfo&) = delete;
    TVersionInfo& operator=(const TVersionInfo&) = delete;

    // Reads and parses the version resource (type 16, identifier 1) of
    // Instance, nullptr being the running executable. A failed load keeps
    // the record read before.
    void LoadFromModule(HMODULE Instance);

    // The value of Key (exact, case-sensitive) from the last string table
    // holding it, each table's first match counting; empty when no table
    // has it. At most 255 characters.
    std::string StringValue(const std::string& Key) const;
    std::string GetFileVersion() const { return StringValue("FileVersion"); }

    const TVersionRecord& Record() const { return FRecord; }

private:
    TVersionRecord FRecord;
};

// The program's one version object; exists between the two calls below.
extern TVersionInfo* VersionInfo;

// Module initialisation and finalisation, called by start-up after
// OEEUnitInitialisieren() and by shut-down before OEEUnitFinalisieren().
// VInfoInitialisieren() lets the errors of TVersionInfo() through and then
// leaves VersionInfo null.
void VInfoInitialisieren();
void VInfoFinalisieren();
