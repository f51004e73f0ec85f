# The file commands on the real window: menu bar, shortcuts, open, save,
# caption and the question before changes are lost.
oee_add_qtest(tst_form_datei SOURCES tst_form_datei.cpp FormFixture.h ../../oeefile/tests/OeeBeispiel.h
              LIBS oee_app oee_version_record)
target_compile_definitions(tst_form_datei PRIVATE OEE_PROJECT_VERSION="${PROJECT_VERSION}")

# The PDF sheet, read back with poppler's tools (Linux only: they are Linux
# programs).
if(NOT WIN32)
    oee_add_qtest(tst_form_pdf SOURCES tst_form_pdf.cpp FormFixture.h
                  LIBS oee_app oee_version_record)
    target_compile_definitions(tst_form_pdf PRIVATE OEE_PROJECT_VERSION="${PROJECT_VERSION}")
    # "Als Excel-Tabelle speichern…", the workbook read by openpyxl.
    oee_add_qtest(tst_form_xlsx SOURCES tst_form_xlsx.cpp FormFixture.h
                  LIBS oee_app oee_version_record)
    target_compile_definitions(tst_form_xlsx PRIVATE OEE_TESTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
endif()

# Its fonts on every platform, from the PDF's own bytes.
oee_add_qtest(tst_pdf_schriften SOURCES tst_pdf_schriften.cpp FormFixture.h
              LIBS oee_app oee_version_record)

# The built program with a file as its argument, on a private X server.
if(NOT WIN32)
    add_test(NAME e2e_datei
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_datei.sh $<TARGET_FILE:oee-rechner>
                     ${CMAKE_CURRENT_BINARY_DIR}/bilder-datei)
    set_tests_properties(e2e_datei PROPERTIES TIMEOUT 180)
endif()

# A file name outside every ANSI code page, as the command line gives it.
add_executable(tst_befehlszeile tst_befehlszeile.cpp)
target_link_libraries(tst_befehlszeile PRIVATE oee_app)
oee_configure_target(tst_befehlszeile)
add_test(NAME tst_befehlszeile COMMAND tst_befehlszeile "Łódź 生产线 3.oee")

# The series window "OEE-Verlauf" beside the main window.
oee_add_qtest(tst_verlauf_fenster SOURCES tst_verlauf_fenster.cpp FormFixture.h
              ../../oeefile/tests/OeeBeispiel.h LIBS oee_app oee_version_record)

# The command line's file, series and grouping.
oee_add_qtest(tst_aufruf SOURCES tst_aufruf.cpp LIBS oee_app)

# The built program with --verlauf on a generated folder, on a private X
# server; its copied table against sums worked out by the script.
if(NOT WIN32)
    add_test(NAME e2e_verlauf
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_verlauf.sh $<TARGET_FILE:oee-rechner>)
    set_tests_properties(e2e_verlauf PROPERTIES TIMEOUT 180)
    # Reports written from the command line without a display, read back.
    add_test(NAME e2e_bericht
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_bericht.sh $<TARGET_FILE:oee-rechner>)
    set_tests_properties(e2e_bericht PROPERTIES TIMEOUT 180)
endif()
