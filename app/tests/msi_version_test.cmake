# The MSI version rule (cmake/MsiVersion.cmake) as a table: project versions
# in ascending order with the MSI version each gets, which must ascend too,
# and versions the rule refuses with a message instead of a wrong order.
# Run: cmake -P msi_version_test.cmake
set(_regel "${CMAKE_CURRENT_LIST_DIR}/../../cmake/MsiVersion.cmake")
include("${_regel}")

set(tabelle
    "6.1.0.7=6.1.7" "6.1.0.8=6.1.8" "6.1.0.10=6.1.10" "6.1.0.999=6.1.999" "6.1.1=6.1.1000"
    "6.1.1.1=6.1.1001" "6.1.2.15=6.1.2015" "6.1.65.535=6.1.65535" "6.2=6.2.0" "6.2.0.1=6.2.1"
    "6.10.0.0=6.10.0" "7.0.0.0=7.0.0" "255.255.0.0=255.255.0")
set(fehler 0)
set(vorige "")
foreach(zeile ${tabelle})
    string(REPLACE "=" ";" paar "${zeile}")
    list(GET paar 0 version)
    list(GET paar 1 erwartet)
    oee_msi_version(msi "${version}")
    if(NOT msi STREQUAL erwartet)
        message(SEND_ERROR "${version}: MSI-Version ${msi}, erwartet ${erwartet}")
        set(fehler 1)
    endif()
    if(vorige AND NOT msi VERSION_GREATER vorige)
        message(SEND_ERROR "${version} (${msi}) ordnet sich nicht nach ${vorige} ein")
        set(fehler 1)
    endif()
    set(vorige "${msi}")
endforeach()

foreach(version 6.1.0.1000 6.1.66.0 6.1.65.536 256.0.0.0 6.256 6.1.0.7-beta "")
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DVERSION=${version}" -P "${_regel}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE meldung)
    if(rc EQUAL 0)
        message(SEND_ERROR "\"${version}\" angenommen als ${aus}${meldung}")
        set(fehler 1)
    elseif(NOT meldung MATCHES "MSI|Keine Versionsnummer")
        message(SEND_ERROR "\"${version}\" abgelehnt ohne Grund: ${meldung}")
        set(fehler 1)
    endif()
endforeach()
if(fehler)
    message(FATAL_ERROR "Die MSI-Versionsregel ist verletzt")
endif()
list(LENGTH tabelle n)
message("MSI-Versionsregel: ${n} Versionen in Ordnung, 7 abgelehnt")
