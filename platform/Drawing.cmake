# Canvas with GDI semantics, the self-drawn control base and the number texts.
target_sources(oee_platform PRIVATE
    Canvas.cpp Canvas.h
    CanvasSchrift.cpp CanvasSchrift.h
    Colors.h
    CustomControl.cpp CustomControl.h
    NumberTexts.cpp NumberTexts.h
    Property.h
    Truncate.h)
