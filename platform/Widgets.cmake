# Window parts: the labelled edit, the period's date and time fields, the
# rule that decides when the user has finished a field, and hint line breaks.
target_sources(oee_platform PRIVATE
    EditingDone.cpp EditingDone.h
    LabeledEdit.cpp LabeledEdit.h
    DateTimeEdits.cpp DateTimeEdits.h
    DateEdit.cpp DateEdit.h
    TimeEdit.cpp TimeEdit.h
    AbschnittEingabe.cpp AbschnittEingabe.h
    EingabeHinweis.cpp EingabeHinweis.h
    Hints.cpp Hints.h
    FeldStil.cpp FeldStil.h
    StatischerText.cpp StatischerText.h)
