# Results and chart onto the clipboard, F9 and the context menu.
oee_add_qtest(tst_form_bericht SOURCES tst_form_bericht.cpp FormFixture.h
              LIBS oee_app oee_version_record)
target_compile_definitions(tst_form_bericht PRIVATE OEE_PROJECT_VERSION="${PROJECT_VERSION}")

if(NOT WIN32)
    # The same on a real X server, whose clipboard is the desktop's.
    add_test(NAME tst_form_bericht_xvfb
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/unter_xvfb.sh $<TARGET_FILE:tst_form_bericht>)
    set_tests_properties(tst_form_bericht_xvfb PROPERTIES TIMEOUT 300)

    # The running program as a screen reader sees it, over AT-SPI.
    add_test(NAME e2e_zugang
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_zugang.sh $<TARGET_FILE:oee-rechner>)
    set_tests_properties(e2e_zugang PROPERTIES TIMEOUT 180)
endif()

# The baseline: noted or read from a file, shown beside the factors, in the
# hints, the chart and the copy, and dropped again.
oee_add_qtest(tst_form_vergleich SOURCES tst_form_vergleich.cpp FormFixture.h ../../oeefile/tests/OeeBeispiel.h
              LIBS oee_app oee_version_record)
