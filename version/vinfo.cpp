/*
 * Owns the program's version object. Loading goes through VersionResource and ParseVersionRecord,
 * and StringValue searches the parsed string tables. VInfoInitialisieren creates the global
 * VersionInfo only while it is null, and VInfoFinalisieren deletes it. Dateiversion and
 * ProgrammUndVersion need it to exist.
 */
#include "version/vinfo.h"

#include "rtl/Errors.h"

#include <stdexcept>

TVersionInfo* VersionInfo = nullptr;

namespace {

constexpr std::size_t MaxZeichen = 255;

const char* const NichtGefunden =
    "Ressource nicht gefunden: Versionsinformation (Typ 16, Nummer 1)";

// Cuts UTF-8 text to its first MaxZeichen characters, never inside one.
std::string Kuerzen(const std::string& Text) {
    std::size_t Zeichen = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        // A byte of the form 10xxxxxx continues a character, so only lead bytes are counted. The
        // cut falls before the 256th lead byte: 300 'ä' keep 510 bytes.
        const bool Folgebyte = (static_cast<unsigned char>(Text[I]) & 0xC0) == 0x80;
        if (!Folgebyte && ++Zeichen > MaxZeichen)
            return Text.substr(0, I);
    }
    return Text;
}

} // namespace

TVersionInfo::TVersionInfo() {
    LoadFromModule(nullptr);
}

void TVersionInfo::LoadFromModule(HMODULE Instance) {
    const TResourceBytes Daten = VersionResource(Instance);
    if (!Daten.Data)
        throw EResNotFound(NichtGefunden);
    FRecord = ParseVersionRecord(Daten.Data, Daten.Size);
}

std::string TVersionInfo::StringValue(const std::string& Key) const {
    std::string Result;
    for (const TStringTable& Tabelle : FRecord.StringTables) {
        for (const TVersionEntry& Eintrag : Tabelle.Entries) {
            if (Eintrag.Key == Key) {
                Result = Kuerzen(Eintrag.Value);
                // This ends only the current table; later tables still overwrite Result.
                break;
            }
        }
    }
    return Result;
}

void VInfoInitialisieren() {
    if (!VersionInfo)
        VersionInfo = new TVersionInfo;
}

std::string Dateiversion() {
    if (!VersionInfo)
        throw std::logic_error("Die Versionsinformation VersionInfo existiert nicht.");
    return VersionInfo->GetFileVersion();
}

std::string ProgrammUndVersion() {
    return "OEE-Rechner " + Dateiversion();
}

void VInfoFinalisieren() {
    delete VersionInfo;
    VersionInfo = nullptr;
}
