# Names and versions of the Windows packages, for their build
# (WindowsPackaging.cmake) and for their tests, which are set up first.
include(${CMAKE_CURRENT_LIST_DIR}/MsiVersion.cmake)

set(OEE_ZIP "${PROJECT_BINARY_DIR}/oee-rechner-${PROJECT_VERSION}-win64.zip")
set(OEE_MSI "${PROJECT_BINARY_DIR}/oee-rechner-${PROJECT_VERSION}-x64.msi")
oee_msi_version(OEE_MSI_VERSION "${PROJECT_VERSION}")

# The next version, for the test that a later MSI replaces the installed one:
# the project version with its last field one higher.
foreach(_teil MAJOR MINOR PATCH TWEAK)
    set(_${_teil} "${PROJECT_VERSION_${_teil}}")
    if(_${_teil} STREQUAL "")
        set(_${_teil} 0)
    endif()
endforeach()
math(EXPR _TWEAK "${_TWEAK} + 1")
set(OEE_FOLGEVERSION "${_MAJOR}.${_MINOR}.${_PATCH}.${_TWEAK}")
oee_msi_version(OEE_FOLGEVERSION_MSI "${OEE_FOLGEVERSION}")
set(OEE_FOLGE_MSI "${PROJECT_BINARY_DIR}/msi-folgeversion/oee-rechner-${OEE_FOLGEVERSION}-x64.msi")
