# The Linux program is hardened as Debian builds its packages: position
# independent, stack protector and stack clash protection, control-flow
# protection, checked libc calls (which need optimisation, so not in a Debug
# build) and a read-only relocation table bound at start.
# The sanitizer and fuzz builds bring their own instrumentation; the Windows
# linker marks the .exe for ASLR and DEP by itself.
if(NOT WIN32 AND NOT OEE_SANITIZE AND NOT OEE_FUZZ)
    set(OEE_HAERTEN ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()

# Settings every target of our own gets: strict warnings, the hardening
# above and, in the sanitizer build, ASan + UBSan without recovery.
function(oee_configure_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    if(OEE_HAERTEN)
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_compile_options(${target} PRIVATE -fstack-protector-strong -fstack-clash-protection
                                                 -fcf-protection)
        target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
        target_link_options(${target} PRIVATE -Wl,-z,relro,-z,now)
    endif()
    if(OEE_SANITIZE)
        set(_san -fsanitize=address,undefined,float-divide-by-zero -fno-sanitize-recover=all
                 -fno-omit-frame-pointer)
        target_compile_options(${target} PRIVATE ${_san})
        target_link_options(${target} PRIVATE ${_san})
    endif()
endfunction()

# The headless platform with a desktop-sized screen: its own default screen
# (800 x 600) is smaller than the main window, which would then scroll.
set(OEE_OFFSCREEN "offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/offscreen-screen.json")

# Qt Widgets' headers take most of a test's compile time: they are compiled
# once per build into a header that every test reuses. Reuse needs the same
# flags and the same definitions of the macros those headers read, so every
# test links Qt Widgets and gets the settings below. Qt Test stays out: it
# reads macros that differ per test folder.
function(_oee_test_vorkompiliert)
    if(TARGET oee_test_kopf)
        return()
    endif()
    add_library(oee_test_kopf OBJECT "${_OEE_TARGETS_DIR}/test-kopf.cpp")
    target_link_libraries(oee_test_kopf PRIVATE Qt6::Widgets)
    oee_configure_target(oee_test_kopf)
    target_compile_definitions(oee_test_kopf PRIVATE OEE_PROJECT_VERSION="${PROJECT_VERSION}")
    target_precompile_headers(oee_test_kopf PRIVATE <QtWidgets>)
endfunction()
set(_OEE_TARGETS_DIR "${CMAKE_CURRENT_LIST_DIR}")

# oee_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable, registered with CTest and run headless.
function(oee_add_qtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    _oee_test_vorkompiliert()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM oee_test_kopf)
    # The moc collection of a test is mostly empty: loading the header would
    # cost it more than it saves.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp"
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    # A static Qt links only its default platform plugin; the tests run on
    # the offscreen one.
    if(TARGET Qt6::QOffscreenIntegrationPlugin AND NOT QT6_IS_SHARED_LIBS_BUILD)
        qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
    oee_configure_target(${name})
    # The version the build gives the program, for tests that read it back.
    target_compile_definitions(${name} PRIVATE OEE_PROJECT_VERSION="${PROJECT_VERSION}")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${OEE_OFFSCREEN}" TIMEOUT 600)
endfunction()
