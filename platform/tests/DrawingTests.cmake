oee_add_qtest(tst_canvas SOURCES tst_canvas.cpp LIBS oee_platform)
oee_add_qtest(tst_customcontrol SOURCES tst_customcontrol.cpp LIBS oee_platform)
oee_add_qtest(tst_numbertexts SOURCES tst_numbertexts.cpp LIBS oee_platform)

# The control once more on a screen with device pixel ratio 2.
add_test(NAME tst_customcontrol_dpr2 COMMAND tst_customcontrol)
set_tests_properties(tst_customcontrol_dpr2 PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" TIMEOUT 600)
# The canvas's fast paths against plain reference behaviour.
oee_add_qtest(tst_canvas_abgleich SOURCES tst_canvas_abgleich.cpp LIBS oee_platform)
