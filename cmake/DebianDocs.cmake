# What Debian expects beside the program: the licence in machine-readable
# form, the changelog of a native package and the manual page, the last two
# compressed as dh_compress does (gzip -9n: no name, no time stamp, so the
# same input gives the same bytes), and lintian's overrides for German words
# that it takes for misspelt English.
set(_doku "${PROJECT_BINARY_DIR}/debian-doku")

# oee_rfc2822_datum(<out-var> <YYYY-MM-DD>)
# The date as a Debian changelog's trailer wants it, at midnight UTC.
function(oee_rfc2822_datum out datum)
    if(NOT datum MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "Datum nicht in der Form JJJJ-MM-TT: ${datum}")
    endif()
    math(EXPR j "${CMAKE_MATCH_1}")
    math(EXPR m "${CMAKE_MATCH_2}")
    math(EXPR t "${CMAKE_MATCH_3}")
    set(tt "${CMAKE_MATCH_3}")
    # Zeller's congruence, January and February counted as months 13 and 14
    # of the year before; 0 is Saturday.
    set(zj ${j})
    set(zm ${m})
    if(m LESS 3)
        math(EXPR zj "${j} - 1")
        math(EXPR zm "${m} + 12")
    endif()
    math(EXPR h "(${t} + (13 * (${zm} + 1)) / 5 + ${zj} + ${zj} / 4 - ${zj} / 100 + ${zj} / 400) % 7")
    set(tage Sat Sun Mon Tue Wed Thu Fri)
    set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET tage ${h} tag)
    math(EXPR mi "${m} - 1")
    list(GET monate ${mi} monat)
    set(${out} "${tag}, ${tt} ${monat} ${j} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Copyright line and permission notice come from LICENSE, their one source.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" _lizenz)
if(NOT _lizenz MATCHES "Copyright \\(c\\) ([^\n]+)")
    message(FATAL_ERROR "LICENSE nennt keinen Copyright-Inhaber")
endif()
set(OEE_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${_lizenz}" "Permission is hereby granted" _anfang)
if(_anfang LESS 0)
    message(FATAL_ERROR "LICENSE enthält nicht den Text der MIT-Lizenz")
endif()
string(SUBSTRING "${_lizenz}" ${_anfang} -1 _text)
string(STRIP "${_text}" _text)
# A field's continuation lines start with a space; an empty one is " .".
string(REPLACE "\n\n" "\n.\n" _text "${_text}")
string(REPLACE "\n" "\n " _text "${_text}")
set(OEE_LIZENZ_DEP5 " ${_text}")

oee_rfc2822_datum(OEE_RELEASE_DATE_RFC2822 "${OEE_RELEASE_DATE}")
configure_file("${PROJECT_SOURCE_DIR}/app/debian/copyright.in" "${_doku}/copyright" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/app/debian/changelog.in" "${_doku}/changelog" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/app/oee-rechner.1.in" "${_doku}/oee-rechner.1" @ONLY)

find_program(OEE_GZIP gzip REQUIRED)
set(_gepackt)
foreach(datei changelog oee-rechner.1)
    add_custom_command(OUTPUT "${_doku}/${datei}.gz"
        COMMAND "${OEE_GZIP}" -9nkf "${_doku}/${datei}"
        DEPENDS "${_doku}/${datei}"
        COMMENT "Compressing ${datei}"
        VERBATIM)
    list(APPEND _gepackt "${_doku}/${datei}.gz")
endforeach()
add_custom_target(debian_doku ALL DEPENDS ${_gepackt})

install(FILES "${_doku}/copyright" "${_doku}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${_doku}/oee-rechner.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/app/debian/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME oee-rechner)

# cpack strips the program with a plain strip; Debian's dh_strip also drops
# the compiler's .comment and the old .note section.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:oee-rechner>\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")
