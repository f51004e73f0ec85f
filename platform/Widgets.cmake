# Window parts: the labelled edit and the rule that decides when the user has
# finished a field.
target_sources(oee_platform PRIVATE
    EditingDone.cpp EditingDone.h
    LabeledEdit.cpp LabeledEdit.h)
