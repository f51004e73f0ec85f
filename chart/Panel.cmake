# The chart panel that composes chains and rings.
target_sources(oee_chart PRIVATE OEEPanelUnit.cpp OEEPanelUnit.h)
oee_add_qtest(tst_oeepanel SOURCES tests/tst_oeepanel.cpp LIBS oee_chart)
