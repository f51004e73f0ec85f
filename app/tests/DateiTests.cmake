# The .oee file without a window: round trips and every kind of bad file.
oee_add_qtest(tst_oeedatei SOURCES tst_oeedatei.cpp LIBS oee_datei)
