oee_add_qtest(tst_editingdone SOURCES tst_editingdone.cpp LIBS oee_platform)
oee_add_qtest(tst_labelededit SOURCES tst_labelededit.cpp LIBS oee_platform)
