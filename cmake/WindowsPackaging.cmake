# What Windows users get: the portable .exe with a short German readme as a
# zip, and a per-machine MSI built with wixl. Both land at the top of the
# build folder.
find_program(OEE_WIXL wixl REQUIRED)

set(OEE_HERSTELLER "OEE-Rechner-Projekt")
set(_stufe "${PROJECT_BINARY_DIR}/windows-paket")
set(OEE_ZIP "${PROJECT_BINARY_DIR}/oee-rechner-${PROJECT_VERSION}-win64.zip")
set(OEE_MSI "${PROJECT_BINARY_DIR}/oee-rechner-${PROJECT_VERSION}-x64.msi")

# Windows readers expect CR LF in a .txt.
configure_file(${PROJECT_SOURCE_DIR}/app/windows/LIESMICH.txt.in ${_stufe}/LIESMICH.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/app/windows/oee-rechner.wxs.in ${_stufe}/oee-rechner.wxs
               @ONLY)

add_custom_command(OUTPUT "${OEE_ZIP}" "${OEE_MSI}"
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:oee-rechner> "${_stufe}/oee-rechner.exe"
    COMMAND ${CMAKE_COMMAND} -E copy "${OEE_ICO_FILE}" "${_stufe}/oee-rechner.ico"
    COMMAND ${CMAKE_COMMAND} -E rm -f "${OEE_ZIP}"
    COMMAND ${CMAKE_COMMAND} -E tar cf "${OEE_ZIP}" --format=zip oee-rechner.exe LIESMICH.txt
    # wixl takes source files relative to the folder it runs in.
    COMMAND "${OEE_WIXL}" -a x64 -o "${OEE_MSI}" oee-rechner.wxs
    WORKING_DIRECTORY "${_stufe}"
    DEPENDS oee-rechner oee_windows_icon "${OEE_ICO_FILE}" "${_stufe}/LIESMICH.txt" "${_stufe}/oee-rechner.wxs"
    COMMENT "Packing the zip and the MSI"
    VERBATIM)
add_custom_target(windows_pakete ALL DEPENDS "${OEE_ZIP}" "${OEE_MSI}")
