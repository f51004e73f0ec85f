# The chart panel that composes chains and rings.
target_sources(oee_chart PRIVATE OEEPanelUnit.cpp OEEPanelUnit.h
                                 DiagrammZugang.cpp DiagrammZugang.h)
oee_add_qtest(tst_oeepanel SOURCES tests/tst_oeepanel.cpp LIBS oee_chart)
oee_add_qtest(tst_diagrammzugang SOURCES tests/tst_diagrammzugang.cpp LIBS oee_chart)
# The platform side of a listening screen reader is private to Qt.
target_link_libraries(tst_diagrammzugang PRIVATE Qt6::GuiPrivate)
