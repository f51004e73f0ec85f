include(GNUInstallDirs)

# The program around the window: the composition root that builds window,
# commands and document, and the start-up and shut-down. The library holds
# everything but main(), so that the tests run the real start-up.
add_library(oee_app STATIC
    Programm.cpp Programm.h
    Hauptfenster.cpp Hauptfenster.h
    Aufruf.cpp Aufruf.h
    Ausgabe.cpp Ausgabe.h
    Befehlszeile.h ${oee_app_platform}/Befehlszeile.cpp
    Konsole.h ${oee_app_platform}/Konsole.cpp)
target_link_libraries(oee_app PUBLIC oee_window oee_chart_zugang oee_vinfo oee_platform)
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
