# The Windows program itself, beyond the Qt tests that run under Wine: the
# real .exe in a real window, the MSI, its replacement by a later version,
# the packages' contents, and what the .exe imports and how it is protected.
include(${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)
add_test(NAME windows_fenster
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_windows.sh $<TARGET_FILE:oee-rechner>
                 ${CMAKE_CURRENT_BINARY_DIR}/bilder)
add_test(NAME windows_dateien
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_windows_dateien.sh $<TARGET_FILE:oee-rechner>)
add_test(NAME windows_bericht
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_bericht.sh $<TARGET_FILE:oee-rechner> wine)
add_test(NAME windows_verlauf
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_verlauf.sh $<TARGET_FILE:oee-rechner> wine)
add_test(NAME windows_msi
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/msi_windows.sh ${OEE_MSI} ${OEE_MSI_VERSION})
add_test(NAME windows_msi_upgrade
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/msi_upgrade_windows.sh ${OEE_MSI} ${OEE_MSI_VERSION}
                 ${OEE_FOLGE_MSI} ${OEE_FOLGEVERSION_MSI})
add_test(NAME windows_importe
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/imports_windows.sh $<TARGET_FILE:oee-rechner>)
add_test(NAME windows_pe_schutz
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pe_schutz_windows.sh $<TARGET_FILE:oee-rechner>)
add_test(NAME windows_pakete_inhalt
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pakete_windows.sh ${OEE_ZIP} ${OEE_MSI})
add_test(NAME msi_versionsregel COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_SOURCE_DIR}/msi_version_test.cmake)
set_tests_properties(windows_fenster windows_dateien windows_verlauf windows_bericht windows_msi windows_msi_upgrade PROPERTIES TIMEOUT 300)
