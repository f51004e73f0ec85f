# What Windows users get: the portable .exe with a short German readme and
# the licence texts as a zip, and a per-machine MSI built with wixl. Both
# land at the top of the build folder.
find_program(OEE_WIXL wixl REQUIRED)
find_program(OEE_MSIBUILD msibuild REQUIRED)
include(${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/ThirdPartyNotices.cmake)

set(OEE_HERSTELLER "OEE-Rechner-Projekt")
set(_stufe "${PROJECT_BINARY_DIR}/windows-paket")

# The static Qt links into the .exe: its licences, the notices of the code of
# others inside it and where its source comes from travel with the program.
get_filename_component(_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(_lizenzen)
foreach(_prefix "${QT6_INSTALL_PREFIX}" "${_qt_prefix}")
    if(NOT _lizenzen AND _prefix AND EXISTS "${_prefix}/lizenzen/qt-version.txt")
        set(_lizenzen "${_prefix}/lizenzen")
    endif()
endforeach()
if(NOT _lizenzen)
    message(FATAL_ERROR "${_qt_prefix}/lizenzen fehlt: das statische Qt für Windows kommt von "
                        "scripts/lib/qt-windows.sh, das die Lizenztexte dorthin legt")
endif()
file(STRINGS "${_lizenzen}/qt-version.txt" _qt_quellversion LIMIT_COUNT 1)
oee_text_fuer_windows("${PROJECT_SOURCE_DIR}/LICENSE" "${_stufe}/LIZENZ.txt")
oee_qt_lizenztext(_lgpl "${_lizenzen}" LGPL-3.0-only)
oee_qt_lizenztext(_gpl "${_lizenzen}" GPL-3.0-only)
oee_text_fuer_windows("${_lgpl}" "${_stufe}/LGPL-3.0.txt")
oee_text_fuer_windows("${_gpl}" "${_stufe}/GPL-3.0.txt")
oee_drittanbieter_hinweise("${_lizenzen}" "${_stufe}/DRITTANBIETER.txt" "${Qt6_VERSION}"
                           "${_qt_quellversion}")
# The static libxlsxwriter and its zlib, once the program links them.
if(TARGET oee::xlsxwriter)
    oee_xlsx_hinweise_anhaengen("${OEE_XLSX_WINDOWS}/lizenzen" "${_stufe}/DRITTANBIETER.txt")
endif()
set(_texte LIESMICH.txt LIZENZ.txt LGPL-3.0.txt GPL-3.0.txt DRITTANBIETER.txt)

# Windows readers expect CR LF in a .txt.
configure_file(${PROJECT_SOURCE_DIR}/app/windows/LIESMICH.txt.in ${_stufe}/LIESMICH.txt
               @ONLY NEWLINE_STYLE CRLF)
set(_inhalt oee-rechner.exe ${_texte})
list(TRANSFORM _texte PREPEND "${_stufe}/" OUTPUT_VARIABLE _texte_pfade)

add_custom_command(OUTPUT "${_stufe}/oee-rechner.exe" "${_stufe}/oee-rechner.ico"
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:oee-rechner> "${_stufe}/oee-rechner.exe"
    COMMAND ${CMAKE_COMMAND} -E copy "${OEE_ICO_FILE}" "${_stufe}/oee-rechner.ico"
    DEPENDS oee-rechner oee_windows_icon "${OEE_ICO_FILE}"
    COMMENT "Staging the program for its packages"
    VERBATIM)

# oee_msi(<msi> <wxs name> <project version>)
# Builds the MSI of the staged files for the given version. wixl writes
# English (1033) into the summary information whatever the package says;
# msibuild then sets German there, like the product's language.
function(oee_msi msi wxs version)
    oee_msi_version(OEE_MSI_VERSION "${version}")
    set(OEE_PAKETVERSION "${version}")
    configure_file(${PROJECT_SOURCE_DIR}/app/windows/oee-rechner.wxs.in ${_stufe}/${wxs} @ONLY)
    add_custom_command(OUTPUT "${msi}"
        # wixl takes source files relative to the folder it runs in.
        COMMAND "${OEE_WIXL}" -a x64 -o "${msi}" ${wxs}
        COMMAND "${OEE_MSIBUILD}" "${msi}" -s "OEE-Rechner ${version}" "${OEE_HERSTELLER}" "x64;1031"
        WORKING_DIRECTORY "${_stufe}"
        DEPENDS "${_stufe}/oee-rechner.exe" "${_stufe}/oee-rechner.ico" "${_stufe}/${wxs}"
                ${_texte_pfade}
        COMMENT "Packing ${msi}"
        VERBATIM)
endfunction()

oee_msi("${OEE_MSI}" oee-rechner.wxs "${PROJECT_VERSION}")
add_custom_command(OUTPUT "${OEE_ZIP}"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${OEE_ZIP}"
    COMMAND ${CMAKE_COMMAND} -E tar cf "${OEE_ZIP}" --format=zip ${_inhalt}
    WORKING_DIRECTORY "${_stufe}"
    DEPENDS "${_stufe}/oee-rechner.exe" ${_texte_pfade}
    COMMENT "Packing the zip"
    VERBATIM)
add_custom_target(windows_pakete ALL DEPENDS "${OEE_ZIP}" "${OEE_MSI}")

# The next version's MSI, for the test that a later version replaces the
# installed one: the same files under the next version.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/msi-folgeversion")
oee_msi("${OEE_FOLGE_MSI}" oee-rechner-folgeversion.wxs "${OEE_FOLGEVERSION}")
add_custom_target(windows_folgeversion_msi ALL DEPENDS "${OEE_FOLGE_MSI}")
