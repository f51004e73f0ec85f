# The main window, the real one, driven by keys and mouse.
oee_add_qtest(tst_form_aufbau SOURCES tst_form_aufbau.cpp FormFixture.h
              LIBS oee_app oee_version_record)
oee_add_qtest(tst_form_ablauf SOURCES tst_form_ablauf.cpp FormFixture.h
              LIBS oee_app oee_version_record)
# The period across a change of the clocks, in a zone that has one.
oee_add_qtest(tst_form_sommerzeit SOURCES tst_form_sommerzeit.cpp FormFixture.h ../../oeefile/tests/OeeBeispiel.h
              LIBS oee_app oee_version_record)
set_tests_properties(tst_form_sommerzeit PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${OEE_OFFSCREEN};TZ=Europe/Berlin")

# The built program on a private X server: its window appears with the
# caption and size it should have; the screenshot stays in the build tree.
# (The Windows build has its own run of the program under Wine.)
if(NOT WIN32)
    add_test(NAME e2e_window
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_window.sh $<TARGET_FILE:oee-rechner>
                     ${CMAKE_CURRENT_BINARY_DIR}/oee-rechner-fenster.png)
    set_tests_properties(e2e_window PROPERTIES TIMEOUT 120)
endif()

# Start-up and shut-down as main runs them.
oee_add_qtest(tst_form_programm SOURCES tst_form_programm.cpp LIBS oee_app oee_version_record)
oee_add_qtest(tst_form_ohneversion SOURCES tst_form_start.cpp LIBS oee_app)
# A broken record is planted through the Linux build's data symbols.
if(NOT WIN32)
    oee_add_qtest(tst_form_kaputteversion SOURCES tst_form_start.cpp LIBS oee_app)
    target_compile_definitions(tst_form_kaputteversion PRIVATE OEE_KAPUTTER_DATENSATZ)
endif()

# These start the Linux program or run on a private X server.
if(NOT WIN32)
    # The desktop entry starts a program that the install puts into bin/ (the
    # staged tree comes from the packaging tests' fixture).
    add_test(NAME executable_installed
             COMMAND sh -c "name=$(sed -n 's/^Exec=//p' \"$0\" | cut -d' ' -f1) && test -n \"$name\" && \
    test -x \"$1/bin/$name\""
                     ${PROJECT_SOURCE_DIR}/app/oee-rechner.desktop
                     ${PROJECT_BINARY_DIR}/packaging-test/usr)
    set_tests_properties(executable_installed PROPERTIES FIXTURES_REQUIRED oee_staging)

    # Without a display, and with no version record besides: exit code 1 and a
    # German line on stderr each, instead of Qt's abort.
    add_executable(oee-rechner-ohneversion ${PROJECT_SOURCE_DIR}/app/main.cpp)
    target_link_libraries(oee-rechner-ohneversion PRIVATE oee_app oee_vinfo)
    oee_configure_target(oee-rechner-ohneversion)
    add_test(NAME start_ohne_anzeige
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/start_ohne_anzeige.sh $<TARGET_FILE:oee-rechner>
                     $<TARGET_FILE:oee-rechner-ohneversion>)
    set_tests_properties(start_ohne_anzeige PROPERTIES TIMEOUT 120)

    # The window on small screens: a 1366-pixel laptop at 125 % and full HD at
    # 200 %. The window test runs on that private X server, not headless.
    add_executable(tst_form_bildschirm tst_form_bildschirm.cpp FormFixture.h)
    target_link_libraries(tst_form_bildschirm PRIVATE oee_app oee_version_record Qt6::Test)
    oee_configure_target(tst_form_bildschirm)
    foreach(fall "1366x768x24;1.25;125" "1920x1080x24;2;200")
        list(GET fall 0 bildschirm)
        list(GET fall 1 faktor)
        list(GET fall 2 prozent)
        add_test(NAME e2e_bildschirm_${prozent}
                 COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_bildschirm.sh $<TARGET_FILE:oee-rechner>
                         $<TARGET_FILE:tst_form_bildschirm> ${bildschirm} ${faktor})
        set_tests_properties(e2e_bildschirm_${prozent} PROPERTIES TIMEOUT 180)
    endforeach()
endif()

# Typing as people type, with real keys on a private X server.
if(NOT WIN32)
    add_test(NAME e2e_tippen
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_tippen.sh $<TARGET_FILE:oee-rechner>
                     ${PROJECT_VERSION})
    set_tests_properties(e2e_tippen PROPERTIES TIMEOUT 180)
endif()
