# The program's icon for Windows, drawn from the one SVG the Linux desktop
# uses: the sizes Explorer, the title bar and the task bar ask for at 100 % to
# 200 % scaling, the largest kept as PNG inside the .ico.
function(oee_windows_icon svg ico)
    find_program(OEE_RSVG_CONVERT rsvg-convert REQUIRED)
    find_program(OEE_ICOTOOL icotool REQUIRED)
    get_filename_component(dir "${ico}" DIRECTORY)
    set(pngs)
    foreach(size 16 20 24 32 40 48 64)
        list(APPEND pngs "${dir}/icon-${size}.png")
        add_custom_command(OUTPUT "${dir}/icon-${size}.png"
            COMMAND "${OEE_RSVG_CONVERT}" -w ${size} -h ${size} -o "${dir}/icon-${size}.png" "${svg}"
            DEPENDS "${svg}" VERBATIM)
    endforeach()
    add_custom_command(OUTPUT "${dir}/icon-256.png"
        COMMAND "${OEE_RSVG_CONVERT}" -w 256 -h 256 -o "${dir}/icon-256.png" "${svg}"
        DEPENDS "${svg}" VERBATIM)
    add_custom_command(OUTPUT "${ico}"
        COMMAND "${OEE_ICOTOOL}" -c -o "${ico}" ${pngs} -r "${dir}/icon-256.png"
        DEPENDS ${pngs} "${dir}/icon-256.png"
        COMMENT "Drawing the Windows icon" VERBATIM)
    add_custom_target(oee_windows_icon DEPENDS "${ico}")
endfunction()
