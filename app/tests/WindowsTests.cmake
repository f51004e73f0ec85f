# The Windows program itself, beyond the Qt tests that run under Wine: the
# real .exe in a real window, the MSI, and what the .exe imports.
add_test(NAME windows_fenster
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e_windows.sh $<TARGET_FILE:oee-rechner>
                 ${CMAKE_CURRENT_BINARY_DIR}/bilder)
add_test(NAME windows_msi
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/msi_windows.sh
                 ${PROJECT_BINARY_DIR}/oee-rechner-${PROJECT_VERSION}-x64.msi)
add_test(NAME windows_importe
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/imports_windows.sh $<TARGET_FILE:oee-rechner>)
set_tests_properties(windows_fenster windows_msi PROPERTIES TIMEOUT 300)
