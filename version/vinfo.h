#pragma once

#include "version/VersionRecord.h"

#include <cstddef>
#include <string>

// HMODULE: what names a module, the platform's own or a stand-in for it.
#include "ModuleHandle.h"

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

// The raw bytes of the version resource (type 16, identifier 1) of Instance,
// nullptr being the running executable; Data is null when there is none.
// The bytes stay valid as long as the module is loaded.
struct TResourceBytes {
    const unsigned char* Data = nullptr;
    std::size_t Size = 0;
};
TResourceBytes VersionResource(HMODULE Instance);

// The program's one version object; exists between the two calls below.
extern TVersionInfo* VersionInfo;

// The running program's file version, from VersionInfo; throws
// std::logic_error outside the two calls below.
std::string Dateiversion();
// "OEE-Rechner 6.1.0.7": how reports and workbooks name what made them.
std::string ProgrammUndVersion();

// Module initialisation and finalisation, called by start-up after
// OEEUnitInitialisieren() and by shut-down before OEEUnitFinalisieren().
// VInfoInitialisieren() lets the errors of TVersionInfo() through and then
// leaves VersionInfo null.
void VInfoInitialisieren();
void VInfoFinalisieren();
