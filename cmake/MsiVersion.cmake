# Windows Installer compares only the first three fields of a product
# version (major <= 255, minor <= 255, build <= 65535), so a later project
# version that differs only in its fourth field would not replace the
# installed one. The four fields map onto three as
#
#     major.minor.patch.tweak  ->  major.minor.(patch * 1000 + tweak)
#
# (6.1.0.7 -> 6.1.7, 6.1.2.15 -> 6.1.2015), which keeps the order of every
# version with tweak below 1000 and patch * 1000 + tweak up to 65535.

# oee_msi_version(<out-var> <version>)
function(oee_msi_version out version)
    if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)(\\.([0-9]+))?(\\.([0-9]+))?$")
        message(FATAL_ERROR "Keine Versionsnummer: \"${version}\"")
    endif()
    set(major ${CMAKE_MATCH_1})
    set(minor ${CMAKE_MATCH_2})
    set(patch 0)
    set(tweak 0)
    if(NOT "${CMAKE_MATCH_4}" STREQUAL "")
        set(patch ${CMAKE_MATCH_4})
    endif()
    if(NOT "${CMAKE_MATCH_6}" STREQUAL "")
        set(tweak ${CMAKE_MATCH_6})
    endif()
    # Leading zeros would read as octal in math(); the length checks keep the
    # numbers far from math()'s range.
    foreach(teil major minor patch tweak)
        string(REGEX REPLACE "^0+([0-9])" "\\1" ${teil} "${${teil}}")
        string(LENGTH "${${teil}}" laenge)
        if(laenge GREATER 6)
            message(FATAL_ERROR "Version ${version}: ${teil} ist zu groß für ein MSI")
        endif()
    endforeach()
    if(major GREATER 255 OR minor GREATER 255)
        message(FATAL_ERROR "Version ${version}: ein MSI erlaubt höchstens 255 als erste und zweite Zahl")
    endif()
    if(tweak GREATER 999)
        message(FATAL_ERROR "Version ${version}: die vierte Zahl muss unter 1000 bleiben, "
                            "sonst ordnet das MSI sie nicht richtig ein")
    endif()
    math(EXPR build "${patch} * 1000 + ${tweak}")
    if(build GREATER 65535)
        message(FATAL_ERROR "Version ${version}: dritte Zahl * 1000 + vierte Zahl ist ${build}, "
                            "ein MSI erlaubt höchstens 65535")
    endif()
    set(${out} "${major}.${minor}.${build}" PARENT_SCOPE)
endfunction()

# As a script (cmake -DVERSION=… -P MsiVersion.cmake) it prints the MSI
# version, for the tests of the rule.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED VERSION)
    oee_msi_version(msi "${VERSION}")
    message("${msi}")
endif()
