# The chart panel that composes chains and rings.
target_sources(oee_chart PRIVATE OEEPanelUnit.cpp OEEPanelUnit.h)
# Its accessibility interfaces, registered with Qt's factory by whoever
# builds a window with the chart; the chart does not know them.
add_library(oee_chart_zugang STATIC DiagrammZugang.cpp DiagrammZugang.h)
target_link_libraries(oee_chart_zugang PUBLIC oee_chart)
oee_configure_target(oee_chart_zugang)
oee_add_qtest(tst_oeepanel SOURCES tests/tst_oeepanel.cpp LIBS oee_chart_zugang)
oee_add_qtest(tst_diagrammzugang SOURCES tests/tst_diagrammzugang.cpp LIBS oee_chart_zugang)
# The platform side of a listening screen reader is private to Qt.
target_link_libraries(tst_diagrammzugang PRIVATE Qt6::GuiPrivate)
