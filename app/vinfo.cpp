/*
 * Loads the running executable's version record into a global TVersionInfo and looks up its string
 * values. On Windows the record is resource type 16, identifier 1, found, loaded and locked
 * through the Win32 resource calls. Elsewhere a null handle is replaced by the weakly linked
 * oee_version_record data. Either way a missing record throws EResNotFound, and the bytes go to
 * ParseVersionRecord. VInfoInitialisieren creates the global object, and VInfoFinalisieren deletes
 * it and nulls the pointer.
 */
#include "app/vinfo.h"

#include "rtl/Errors.h"

TVersionInfo* VersionInfo = nullptr;

namespace {

constexpr std::size_t MaxZeichen = 255;

const char* const NichtGefunden =
    "Ressource nicht gefunden: Versionsinformation (Typ 16, Nummer 1)";

// Cuts UTF-8 text to its first MaxZeichen characters, never inside one.
std::string Kuerzen(const std::string& Text) {
    std::size_t Zeichen = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        // Only lead bytes are counted, since a byte 10xxxxxx continues a character. With 300 ASCII
        // bytes, the 256th lead byte sits at I = 255, so substr keeps the first 255 bytes.
        const bool Folgebyte = (static_cast<unsigned char>(Text[I]) & 0xC0) == 0x80;
        if (!Folgebyte && ++Zeichen > MaxZeichen)
            return Text.substr(0, I);
    }
    return Text;
}

} // namespace

#ifndef _WIN32
extern "C" {
// Defined by the source that target oee_version_record generates. Weak, so
// that an executable built without it still links and reports the missing
// resource like Windows does.
extern const unsigned char oee_version_record_data[] __attribute__((weak));
extern const std::size_t oee_version_record_size __attribute__((weak));
}
#endif

TVersionInfo::TVersionInfo() {
    LoadFromModule(nullptr);
}

#ifdef _WIN32
void TVersionInfo::LoadFromModule(HMODULE Instance) {
    const HRSRC Info = FindResourceW(Instance, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
    const HGLOBAL Geladen = Info ? LoadResource(Instance, Info) : nullptr;
    const void* Daten = Geladen ? LockResource(Geladen) : nullptr;
    if (!Daten)
        throw EResNotFound(NichtGefunden);
    FRecord = ParseVersionRecord(static_cast<const unsigned char*>(Daten),
                                 SizeofResource(Instance, Info));
}
#else
void TVersionInfo::LoadFromModule(HMODULE Instance) {
    TModuleResources Eigene;
    if (!Instance) {
        // The weak symbol's address is null when the generated source was not linked. Eigene then
        // stays empty and the throw below fires.
        if (&oee_version_record_size != nullptr)
            Eigene = {oee_version_record_data, oee_version_record_size};
        // Eigene lives to the end of the function, so the parse below can still read it.
        Instance = &Eigene;
    }
    if (!Instance->VersionRecord)
        throw EResNotFound(NichtGefunden);
    // FRecord is assigned only after parsing returns, so a throw leaves the earlier record in
    // place.
    FRecord = ParseVersionRecord(Instance->VersionRecord, Instance->VersionRecordSize);
}
#endif

std::string TVersionInfo::StringValue(const std::string& Key) const {
    std::string Result;
    for (const TStringTable& Tabelle : FRecord.StringTables) {
        for (const TVersionEntry& Eintrag : Tabelle.Entries) {
            if (Eintrag.Key == Key) {
                Result = Kuerzen(Eintrag.Value);
                // The break leaves only the inner loop, so a later table overwrites Result.
                break;
            }
        }
    }
    return Result;
}

void VInfoInitialisieren() {
    // A second call keeps the existing object.
    if (!VersionInfo)
        VersionInfo = new TVersionInfo;
}

void VInfoFinalisieren() {
    // Deleting null does nothing, so this also works without a prior initialisation.
    delete VersionInfo;
    VersionInfo = nullptr;
}
