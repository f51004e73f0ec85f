include(GNUInstallDirs)

# The .oee file: reading, checking and writing one evaluation's entries,
# without widgets, so that tests and the fuzzer reach it alone.
add_library(oee_datei STATIC OeeDatei.cpp OeeDatei.h)
target_link_libraries(oee_datei PUBLIC oee_calc oee_dateischreiben oee_ortszeit Qt6::Core)
oee_configure_target(oee_datei)

# The main window and the program around it. The library holds everything
# but main(), so that the tests run the real start-up and shut-down.
add_library(oee_app STATIC
    FormUnit.cpp FormUnit.h FormUnit.ui
    ErgebnisBericht.cpp ErgebnisBericht.h
    FeldFiguren.cpp FeldFiguren.h
    Vergleich.cpp Vergleich.h
    FormAktionen.cpp FormAktionen.h
    Programm.cpp Programm.h
    AufBildschirmPlatzieren.cpp AufBildschirmPlatzieren.h
    MenueLeisteEinsetzen.cpp MenueLeisteEinsetzen.h
    Dialoge.cpp Dialoge.h
    Dokument.cpp Dokument.h
    PdfBlatt.cpp PdfBlatt.h
    Befehlszeile.h ${oee_resource_platform}/Befehlszeile.cpp)
target_link_libraries(oee_app PUBLIC oee_chart oee_calc oee_datei oee_vinfo oee_platform)
if(WIN32)
    target_link_libraries(oee_app PRIVATE shell32) # CommandLineToArgvW
endif()
oee_configure_target(oee_app)

add_executable(oee-rechner main.cpp)
# The version record goes straight into the executable: vinfo refers to it
# only weakly, so a static library would not pull it in.
target_link_libraries(oee-rechner PRIVATE oee_app oee_vinfo oee_version_record)
oee_configure_target(oee-rechner)
if(WIN32)
    # A GUI program without a console; stripped, since the .exe is what
    # users download and nobody debugs the shipped one.
    set_target_properties(oee-rechner PROPERTIES WIN32_EXECUTABLE ON)
    target_link_options(oee-rechner PRIVATE -s)
else()
    install(TARGETS oee-rechner RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
