#pragma once

#include <cstddef>

// Linux executables carry no resource section: the build links the version
// record in as data (target oee_version_record), and a module handle points at
// the description of what a module carries. The null handle stands for the
// running executable, as on Windows.
struct TModuleResources {
    const unsigned char* VersionRecord = nullptr;
    std::size_t VersionRecordSize = 0;
};
using HMODULE = const TModuleResources*;
