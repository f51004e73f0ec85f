# libxlsxwriter, for the Excel workbooks: target oee::xlsxwriter.
# On Linux Debian's libxlsxwriter-dev (pkg-config); for Windows the static
# build that scripts/lib/xlsx-windows.sh leaves in a cache folder, named by
# OEE_XLSX_WINDOWS.
if(TARGET oee::xlsxwriter)
    return()
endif()
if(WIN32)
    set(OEE_XLSX_WINDOWS "$ENV{OEE_XLSX_WINDOWS}" CACHE PATH "static libxlsxwriter for Windows")
    find_path(OEE_XLSX_INCLUDE xlsxwriter.h PATHS "${OEE_XLSX_WINDOWS}/include" NO_DEFAULT_PATH
              REQUIRED)
    find_library(OEE_XLSX_LIB libxlsxwriter.a PATHS "${OEE_XLSX_WINDOWS}/lib" NO_DEFAULT_PATH
                 REQUIRED)
    find_library(OEE_XLSX_ZLIB libz.a PATHS "${OEE_XLSX_WINDOWS}/lib" NO_DEFAULT_PATH REQUIRED)
    add_library(oee::xlsxwriter STATIC IMPORTED GLOBAL)
    set_target_properties(oee::xlsxwriter PROPERTIES
        IMPORTED_LOCATION "${OEE_XLSX_LIB}"
        INTERFACE_INCLUDE_DIRECTORIES "${OEE_XLSX_INCLUDE}"
        INTERFACE_LINK_LIBRARIES "${OEE_XLSX_ZLIB}")
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(OEE_XLSX REQUIRED IMPORTED_TARGET GLOBAL xlsxwriter)
    add_library(oee::xlsxwriter ALIAS PkgConfig::OEE_XLSX)
endif()
