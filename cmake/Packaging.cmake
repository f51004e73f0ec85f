# Desktop integration (entry, icon, AppStream metainfo) and the Debian
# package. The executable's own install rule sits beside its target in app/.
include(GNUInstallDirs)

# The component id is permanent once published: reverse DNS of the host that
# serves the homepage and screenshot named in the metainfo.
set(OEE_APPSTREAM_ID org.example.oee_rechner)
# Date of the release that PROJECT_VERSION names; moves with the version.
set(OEE_RELEASE_DATE 2026-12-13)

set(OEE_DESKTOP_FILE ${PROJECT_SOURCE_DIR}/app/oee-rechner.desktop)
set(OEE_ICON_FILE ${PROJECT_SOURCE_DIR}/app/icons/oee-rechner.svg)
set(OEE_METAINFO_FILE ${PROJECT_BINARY_DIR}/metainfo/${OEE_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/app/oee-rechner.metainfo.xml.in ${OEE_METAINFO_FILE} @ONLY)

install(FILES ${OEE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${OEE_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${OEE_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The .oee files: their MIME type, its icon, and the desktop entry (which
# lists the type) as their handler. Debian's shared-mime-info and
# desktop-file-utils triggers rebuild the databases on install.
install(FILES ${PROJECT_SOURCE_DIR}/app/oee-rechner.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME oee-rechner.xml)
install(FILES ${PROJECT_SOURCE_DIR}/app/icons/application-x-oee-rechner.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# The files as they are, and as an installed tree: validate-tree also checks
# that the metainfo's launchable desktop entry and its icon are installed
# where a software centre looks for them.
find_program(OEE_APPSTREAMCLI appstreamcli REQUIRED)
find_program(OEE_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME metainfo_valid COMMAND ${OEE_APPSTREAMCLI} validate --no-net --pedantic
                                     ${OEE_METAINFO_FILE})
add_test(NAME desktop_entry_valid COMMAND ${OEE_DESKTOP_FILE_VALIDATE} ${OEE_DESKTOP_FILE})
# desktop-file-validate exits 0 on warnings; a warning is a fault here.
set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")

set(_oee_staging ${PROJECT_BINARY_DIR}/packaging-test/usr)
# A fresh tree each run, so that a file no longer installed cannot linger.
add_test(NAME desktop_files_install
         COMMAND sh -c "\"$0\" -E rm -rf \"$1\" && \"$0\" --install \"$2\" --prefix \"$1\""
                 ${CMAKE_COMMAND} ${_oee_staging} ${PROJECT_BINARY_DIR})
add_test(NAME desktop_files_installed_tree_valid
         COMMAND ${OEE_APPSTREAMCLI} validate-tree --no-net --pedantic ${_oee_staging}/..)
# validate-tree leaves the icon unchecked: the name the entry's Icon= key gives
# must be installed in the theme every desktop falls back to.
add_test(NAME desktop_icon_installed
         COMMAND sh -c "icon=$(sed -n 's/^Icon=//p' \"$0\") && test -n \"$icon\" && \
test -f \"$1/share/icons/hicolor/scalable/apps/$icon.svg\""
                 ${OEE_DESKTOP_FILE} ${_oee_staging})
set_tests_properties(desktop_files_install PROPERTIES FIXTURES_SETUP oee_staging)
# The staged MIME package builds a database that maps *.oee to the type, whose
# icon is installed, and whose handler is the desktop entry.
find_program(OEE_UPDATE_MIME_DATABASE update-mime-database REQUIRED)
add_test(NAME desktop_mime_type
         COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/package-mime-test.sh ${OEE_UPDATE_MIME_DATABASE}
                 ${_oee_staging} ${PROJECT_BINARY_DIR}/packaging-mime-test)
set_tests_properties(desktop_files_installed_tree_valid desktop_icon_installed desktop_mime_type
                     PROPERTIES FIXTURES_REQUIRED oee_staging)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oee-rechner)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "OEE-Rechner developers")
set(CPACK_PACKAGE_CONTACT "OEE-Rechner developers <oee-rechner@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Rechner für die Gesamtanlageneffektivität (OEE) einer Produktionslinie")
# Debian wants the long description in lines of less than 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Berechnet aus Betrachtungszeitraum, Auftrags-, Unterbrechungs-, Rüst- und"
       "Störzeit, gezählter Menge, Ausschuss sowie Maschinen- und Standardtakt die"
       "ganze OEE-Verlustkaskade, Verfügbarkeits-, Leistungs- und Qualitätsfaktor"
       "und die OEE und zeichnet sie als Balkenketten und Ringanzeigen.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://oee-rechner.example.org/)
# Library dependencies come from dpkg-shlibdeps on the packaged executable;
# the architecture from dpkg (CPack's default when it is left unset).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's captions are measured for Liberation Sans (or Segoe UI); a
# fallback font of other metrics cuts them. Qt's own texts (edit menus, key
# names, dialogs) come in German from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(${PROJECT_SOURCE_DIR}/cmake/DebianDocs.cmake)
include(CPack)

# The built package names its font and says so in its metainfo.
add_test(NAME package_font
         COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/package-font-test.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_BINARY_DIR}/package-font-test)
set_tests_properties(package_font PROPERTIES TIMEOUT 300)
