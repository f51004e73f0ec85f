# A seeded monkey on the real program. OEE_MONKEY_SEED and OEE_MONKEY_EVENTS
# in the environment replay a failure or lengthen the run. The default run
# takes about 75 s in the sanitizer build; the timeout leaves room for a
# loaded machine but stops a hang long before ctest's own limit.
# Under Wine the run takes about three minutes alone and more beside the
# other tests; there the Wine runner's own limit (540 s) stops a hang and
# still prints the log, and Qt Test's limit per test function (300 s by
# default) is raised to it.
oee_add_qtest(tst_monkey SOURCES tst_monkey.cpp LIBS oee_app oee_version_record)
# The longest test starts first, so that the others share the second core
# with it instead of leaving it to run alone at the end.
set_tests_properties(tst_monkey PROPERTIES COST 1000)
if(WIN32)
    set_tests_properties(tst_monkey PROPERTIES TIMEOUT 600)
    set_property(TEST tst_monkey APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=540000")
else()
    set_tests_properties(tst_monkey PROPERTIES TIMEOUT 300)
endif()
