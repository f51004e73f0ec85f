# The version record has one source, app/oee-rechner.rc.in, whose numbers come
# from the project version. Windows links the compiled script as it is; other
# platforms compile it with llvm-rc and take the VS_VERSIONINFO bytes out of
# the .res with a small build-time tool.

# oee_configure_resource_script(<out-var>)
# Writes the resource script with the project's version into the current
# binary directory.
function(oee_configure_resource_script out)
    foreach(part MAJOR MINOR PATCH TWEAK)
        set(OEE_VERSION_${part} "${PROJECT_VERSION_${part}}")
        if(OEE_VERSION_${part} STREQUAL "")
            set(OEE_VERSION_${part} 0)
        endif()
    endforeach()
    set(OEE_MANIFEST "${PROJECT_SOURCE_DIR}/app/oee-rechner.manifest")
    set(OEE_ICO "${OEE_ICO_FILE}")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/oee-rechner.rc")
    configure_file("${PROJECT_SOURCE_DIR}/app/oee-rechner.rc.in" "${script}" @ONLY)
    set(${out} "${script}" PARENT_SCOPE)
endfunction()

# oee_extract_version_record(<script> <output> cpp|bin)
# Compiles <script> and writes its version record to <output>: as C++ source
# defining oee_version_record_data/_size, or as raw bytes.
function(oee_extract_version_record script output format)
    find_program(OEE_LLVM_RC NAMES llvm-rc llvm-rc-14 REQUIRED)
    if(NOT TARGET oee_extract_version_record)
        add_executable(oee_extract_version_record
            "${PROJECT_SOURCE_DIR}/version/tools/ExtractVersionRecord.cpp")
        oee_configure_target(oee_extract_version_record)
    endif()
    get_filename_component(name "${output}" NAME_WE)
    set(res "${CMAKE_CURRENT_BINARY_DIR}/${name}.res")
    # Dash options and "--" before the script: llvm-rc also takes options
    # that start with a slash, so an absolute path like /check/... would read
    # as its /C option and the script would go missing.
    add_custom_command(OUTPUT "${res}"
        COMMAND "${OEE_LLVM_RC}" -C 65001 -D OEE_RC_VERSION_ONLY -FO "${res}" -- "${script}"
        DEPENDS "${script}"
        COMMENT "Compiling the version resource"
        VERBATIM)
    add_custom_command(OUTPUT "${output}"
        COMMAND oee_extract_version_record "${res}" "${output}" ${format}
        DEPENDS "${res}" oee_extract_version_record
        COMMENT "Extracting the version record"
        VERBATIM)
endfunction()
