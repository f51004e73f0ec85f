# libxlsxwriter, for the Excel workbooks: target oee::xlsxwriter.
# On Linux Debian's libxlsxwriter-dev (pkg-config); for Windows the static
# build that scripts/lib/xlsx-windows.sh leaves in a cache folder, named by
# OEE_XLSX_WINDOWS.
if(TARGET oee::xlsxwriter)
    return()
endif()
if(WIN32)
    # The preset passes the prefix on every configure, so a new build of the
    # library (a new cache folder) replaces the old one; the paths below are
    # therefore not cached.
    set(OEE_XLSX_WINDOWS "$ENV{OEE_XLSX_WINDOWS}" CACHE PATH "static libxlsxwriter for Windows")
    set(_oee_xlsx_teile include/xlsxwriter.h include/xlsxwriter/workbook.h lib/libxlsxwriter.a
                        lib/libz.a)
    foreach(_teil ${_oee_xlsx_teile})
        if(NOT OEE_XLSX_WINDOWS OR NOT EXISTS "${OEE_XLSX_WINDOWS}/${_teil}")
            message(FATAL_ERROR "libxlsxwriter für Windows fehlt (\"${OEE_XLSX_WINDOWS}/${_teil}\"): "
                                "OEE_XLSX_WINDOWS=\"$(scripts/lib/xlsx-windows.sh | tail -n1)\" setzen")
        endif()
    endforeach()
    add_library(oee::xlsxwriter STATIC IMPORTED GLOBAL)
    set_target_properties(oee::xlsxwriter PROPERTIES
        IMPORTED_LOCATION "${OEE_XLSX_WINDOWS}/lib/libxlsxwriter.a"
        INTERFACE_INCLUDE_DIRECTORIES "${OEE_XLSX_WINDOWS}/include"
        INTERFACE_LINK_LIBRARIES "${OEE_XLSX_WINDOWS}/lib/libz.a")
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(OEE_XLSX REQUIRED IMPORTED_TARGET GLOBAL xlsxwriter)
    add_library(oee::xlsxwriter ALIAS PkgConfig::OEE_XLSX)
endif()
