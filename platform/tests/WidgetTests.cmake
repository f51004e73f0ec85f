oee_add_qtest(tst_editingdone SOURCES tst_editingdone.cpp LIBS oee_platform)
oee_add_qtest(tst_labelededit SOURCES tst_labelededit.cpp LIBS oee_platform)
oee_add_qtest(tst_datetimeedits SOURCES tst_datetimeedits.cpp LIBS oee_platform)
oee_add_qtest(tst_dateedit SOURCES tst_dateedit.cpp LIBS oee_platform)
oee_add_qtest(tst_dateedit_earliest SOURCES tst_dateedit_earliest.cpp LIBS oee_platform)
oee_add_qtest(tst_timeedit SOURCES tst_timeedit.cpp LIBS oee_platform)
oee_add_qtest(tst_hints SOURCES tst_hints.cpp LIBS oee_platform)
oee_add_qtest(tst_abschnitteingabe SOURCES tst_abschnitteingabe.cpp LIBS oee_platform)

# The cached line-edit background draws what the style draws, at whole and
# fractional pixel densities (150 %: 144 dpi).
oee_add_qtest(tst_feldstil SOURCES tst_feldstil.cpp LIBS oee_platform)
foreach(dichte 1.5 2)
    string(REPLACE "." "_" name "tst_feldstil_dpr${dichte}")
    add_test(NAME ${name} COMMAND tst_feldstil)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${dichte}" TIMEOUT 300)
endforeach()
# The label with prepared glyphs against a plain one.
oee_add_qtest(tst_statischertext SOURCES tst_statischertext.cpp LIBS oee_platform)
