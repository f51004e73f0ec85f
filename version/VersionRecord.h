#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A version record that breaks the VS_VERSIONINFO layout. The message is
// German and names the fault and the byte offset of the block it lies in.
class EVersionRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// VS_FIXEDFILEINFO without its signature and structure version.
struct TFixedFileInfo {
    uint32_t FileVersionMS = 0;
    uint32_t FileVersionLS = 0;
    uint32_t ProductVersionMS = 0;
    uint32_t ProductVersionLS = 0;
    uint32_t FileFlagsMask = 0;
    uint32_t FileFlags = 0;
    uint32_t FileOS = 0;
    uint32_t FileType = 0;
    uint32_t FileSubtype = 0;
    uint32_t FileDateMS = 0;
    uint32_t FileDateLS = 0;
};

// Texts are UTF-8; the record holds them as UTF-16.
struct TVersionEntry {
    std::string Key;
    std::string Value;
};

// One StringTable block: its name ("040704E4") and its entries in record order.
struct TStringTable {
    std::string Name;
    std::vector<TVersionEntry> Entries;
};

struct TTranslation {
    uint16_t Language = 0;
    uint16_t CodePage = 0;
};

// The parsed record, tables and entries in the order the record holds them.
struct TVersionRecord {
    bool HasFixedFileInfo = false;
    TFixedFileInfo FixedFileInfo;
    std::vector<TStringTable> StringTables;
    std::vector<TTranslation> Translations;
};

// Parses the VS_VERSIONINFO record at the start of the Size bytes at Data.
// Every block is checked against its parent and the buffer before any of it
// is read, so no input reads out of bounds; a malformed record throws
// EVersionRecordError. Bytes after the root block are ignored.
TVersionRecord ParseVersionRecord(const unsigned char* Data, std::size_t Size);
