#include "version/VersionRecord.h"

#include <cstddef>
#include <cstdint>

// Any input must either parse or be refused with EVersionRecordError; a
// crash, an out-of-bounds read, undefined behaviour or any other exception
// is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    try {
        const TVersionRecord Record = ParseVersionRecord(Data, Size);
        static_cast<void>(Record);
    } catch (const EVersionRecordError&) {
    }
    return 0;
}
