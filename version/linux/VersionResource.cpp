#include "version/vinfo.h"

extern "C" {
// Defined by the source that target oee_version_record generates. Weak, so
// that an executable built without it still links and reports the missing
// resource like Windows does.
extern const unsigned char oee_version_record_data[] __attribute__((weak));
extern const std::size_t oee_version_record_size __attribute__((weak));
}

TResourceBytes VersionResource(HMODULE Instance) {
    if (!Instance) {
        if (&oee_version_record_size == nullptr)
            return {};
        return {oee_version_record_data, oee_version_record_size};
    }
    return {Instance->VersionRecord, Instance->VersionRecordSize};
}
