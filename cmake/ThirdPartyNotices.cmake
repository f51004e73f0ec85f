# The licence texts that the Windows packages carry for the static Qt inside
# the .exe. scripts/lib/qt-windows.sh keeps them beside the Qt it builds, in
# <prefix>/lizenzen: Qt's licences, the attribution files of Qt's source with
# their licence files, the src/3rdparty folders the build compiled
# (3rdparty-gebaut.txt), every compiled source (quellen-gebaut.txt) and the
# Debian source version (qt-version.txt).

# The file's text with Windows line ends, as Notepad and the MSI show it.
function(_oee_crlf_schreiben datei text)
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${datei}" "${text}")
endfunction()

# oee_text_fuer_windows(<source> <destination>)
# Copies a text file with Windows line ends.
function(oee_text_fuer_windows quelle ziel)
    file(READ "${quelle}" text)
    _oee_crlf_schreiben("${ziel}" "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${quelle}")
endfunction()

# oee_qt_lizenztext(<out-var> <lizenzen> <SPDX id>)
# The path of one of Qt's own licence texts (LGPL-3.0-only, GPL-3.0-only).
function(oee_qt_lizenztext out lizenzen id)
    foreach(kandidat "LICENSES/${id}.txt" "LICENSE.${id}")
        if(EXISTS "${lizenzen}/${kandidat}")
            set(${out} "${lizenzen}/${kandidat}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "Qts Lizenztext ${id} fehlt in ${lizenzen}")
endfunction()

# Appends the notice of one attribution entry (index <i> of the JSON <json>
# found in folder <ordner>) to the variable named by <text-var>.
function(_oee_hinweis_anhaengen text_var json i ordner)
    foreach(feld Name Version License LicenseId LicenseFile Copyright Homepage)
        string(JSON wert ERROR_VARIABLE fehler GET "${json}" ${i} ${feld})
        if(fehler)
            set(wert "")
        endif()
        set(_${feld} "${wert}")
    endforeach()
    string(JSON typ ERROR_VARIABLE fehler TYPE "${json}" ${i} Copyright)
    if(typ STREQUAL "ARRAY")
        string(JSON n LENGTH "${json}" ${i} Copyright)
        set(zeilen)
        math(EXPR letzte "${n} - 1")
        foreach(k RANGE ${letzte})
            string(JSON zeile GET "${json}" ${i} Copyright ${k})
            list(APPEND zeilen "${zeile}")
        endforeach()
        list(JOIN zeilen "\n" _Copyright)
    endif()
    file(RELATIVE_PATH herkunft "${_lizenzen}" "${ordner}")

    set(t "${${text_var}}")
    string(APPEND t "\n----------------------------------------------------------------------\n")
    string(APPEND t "${_Name}")
    if(_Version)
        string(APPEND t " ${_Version}")
    endif()
    string(APPEND t "\nIm Qt-Quelltext: ${herkunft}\n")
    if(_Homepage)
        string(APPEND t "Projekt: ${_Homepage}\n")
    endif()
    string(APPEND t "Lizenz: ${_License}")
    if(_LicenseId AND NOT _LicenseId STREQUAL _License)
        string(APPEND t " (${_LicenseId})")
    endif()
    string(APPEND t "\n")
    if(_Copyright)
        string(APPEND t "\n${_Copyright}\n")
    endif()
    if(_LicenseFile)
        get_filename_component(datei "${ordner}/${_LicenseFile}" ABSOLUTE)
        if(NOT EXISTS "${datei}")
            message(FATAL_ERROR "Lizenztext von ${_Name} fehlt: ${datei}\n"
                                "(scripts/lib/qt-windows.sh sammelt die Texte neu)")
        endif()
        file(READ "${datei}" lizenz)
        string(STRIP "${lizenz}" lizenz)
        string(APPEND t "\n${lizenz}\n")
    endif()
    set(${text_var} "${t}" PARENT_SCOPE)
endfunction()

# oee_drittanbieter_hinweise(<lizenzen> <out-file> <Qt version> <Qt source version>)
# Writes the German notice on Qt (licence, where its source comes from, how
# to build the program against a changed Qt) and the notices of the code of
# others that the static Qt compiled in: every attribution in a compiled
# src/3rdparty folder, and every attribution beside compiled sources of Qt's
# own folders.
function(oee_drittanbieter_hinweise lizenzen ausgabe qt_version quellversion)
    set(_lizenzen "${lizenzen}")
    foreach(liste 3rdparty-gebaut.txt quellen-gebaut.txt)
        if(NOT EXISTS "${lizenzen}/${liste}")
            message(FATAL_ERROR "${lizenzen}/${liste} fehlt; scripts/lib/qt-windows.sh sammelt die "
                                "Lizenztexte des statischen Qt neu")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${lizenzen}/${liste}")
    endforeach()
    file(STRINGS "${lizenzen}/3rdparty-gebaut.txt" ordner_3rdparty)
    file(STRINGS "${lizenzen}/quellen-gebaut.txt" quellen)

    file(GLOB_RECURSE attributionen "${lizenzen}/src/*/qt_attribution.json")
    list(SORT attributionen)
    set(gewaehlt)
    foreach(json_datei ${attributionen})
        get_filename_component(ordner "${json_datei}" DIRECTORY)
        file(RELATIVE_PATH relativ "${lizenzen}" "${ordner}")
        set(nimm FALSE)
        if(relativ MATCHES "^src/3rdparty/")
            foreach(o ${ordner_3rdparty})
                if(relativ STREQUAL o OR relativ MATCHES "^${o}/")
                    set(nimm TRUE)
                endif()
            endforeach()
        else()
            # Code inside Qt's own folders counts where that folder's sources
            # were compiled (exactly that folder, not its subfolders).
            foreach(q ${quellen})
                get_filename_component(q_ordner "${q}" DIRECTORY)
                if(q_ordner STREQUAL relativ)
                    set(nimm TRUE)
                    break()
                endif()
            endforeach()
        endif()
        if(nimm)
            list(APPEND gewaehlt "${json_datei}")
        endif()
    endforeach()

    string(CONCAT text
        "Qt und der Code Dritter in oee-rechner.exe\n"
        "==========================================\n"
        "\n"
        "oee-rechner.exe enthält die Bibliotheken Qt Core, Qt GUI und Qt Widgets\n"
        "von Qt ${qt_version}, statisch gebunden. Qt steht unter der GNU Lesser General\n"
        "Public License Version 3 (LGPL-3.0.txt), die auf die GNU General Public\n"
        "License Version 3 (GPL-3.0.txt) verweist. Der OEE-Rechner selbst steht unter\n"
        "der MIT-Lizenz (LIZENZ.txt).\n"
        "\n"
        "Woher der Quelltext von Qt kommt: aus dem Debian-Quellpaket qt6-base in der\n"
        "Version ${quellversion}, unverändert bis auf eine Korrektur, die\n"
        "scripts/lib/qt-windows.sh beim Entpacken vornimmt (das Windows-Plugin\n"
        "übersetzt sonst ohne OpenGL nicht). Auf Debian holt\n"
        "\"apt-get source qt6-base=${quellversion}\" genau diesen Quelltext.\n"
        "\n"
        "Das Programm gegen ein geändertes Qt bauen: Der Quelltext des OEE-Rechners\n"
        "enthält alles dazu. scripts/lib/qt-windows.sh baut das statische Qt für\n"
        "Windows aus dem Debian-Quellpaket (mit mingw-w64) und gibt am Ende den\n"
        "Ordner aus, in dem es liegt; wer Qt ändert, baut es mit seinen Änderungen\n"
        "auf dieselbe Weise. Danach bauen\n"
        "\n"
        "    export OEE_QT_WINDOWS=<Ordner des geänderten Qt>\n"
        "    cmake --preset windows && cmake --build --preset windows\n"
        "\n"
        "das Programm neu gegen dieses Qt (build/windows/app/oee-rechner.exe).\n"
        "\n"
        "Im statischen Qt steckt Code Dritter unter eigenen Lizenzen. Es folgen, wie\n"
        "Qts Quelltext sie nennt, Name, Lizenz, Urheber und Lizenztext jedes Teils,\n"
        "den der Bau übersetzt hat.\n")
    foreach(json_datei ${gewaehlt})
        get_filename_component(ordner "${json_datei}" DIRECTORY)
        file(READ "${json_datei}" json)
        string(JSON typ TYPE "${json}")
        if(typ STREQUAL "OBJECT")
            set(json "[${json}]")
        endif()
        string(JSON n LENGTH "${json}")
        math(EXPR letzte "${n} - 1")
        foreach(i RANGE ${letzte})
            _oee_hinweis_anhaengen(text "${json}" ${i} "${ordner}")
        endforeach()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${json_datei}")
    endforeach()
    _oee_crlf_schreiben("${ausgabe}" "${text}")
endfunction()

# oee_xlsx_hinweise_anhaengen(<lizenzen> <file>)
# Appends to the notices <file> those of the static libxlsxwriter and zlib
# inside the .exe. scripts/lib/xlsx-windows.sh keeps their texts beside the
# library it builds, in <prefix>/lizenzen: libxlsxwriter's License.txt (its
# own licence and those of the parts it bundles), the MPL 2.0 of its
# tmpfileplus, zlib's licence and the Debian source versions.
function(oee_xlsx_hinweise_anhaengen lizenzen ausgabe)
    foreach(datei libxlsxwriter-version.txt zlib-version.txt libxlsxwriter-License.txt
                  MPL-2.0.txt zlib-LICENSE)
        if(NOT EXISTS "${lizenzen}/${datei}")
            message(FATAL_ERROR "${lizenzen}/${datei} fehlt; scripts/lib/xlsx-windows.sh baut "
                                "libxlsxwriter für Windows mit seinen Lizenztexten")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${lizenzen}/${datei}")
    endforeach()
    # "libxlsxwriter=1.1.4-2": the source package and its version.
    file(STRINGS "${lizenzen}/libxlsxwriter-version.txt" xlsx_quelle LIMIT_COUNT 1)
    file(STRINGS "${lizenzen}/zlib-version.txt" zlib_quelle LIMIT_COUNT 1)
    string(REGEX REPLACE "^[^=]*=" "" xlsx_version "${xlsx_quelle}")
    string(REGEX REPLACE "^[^=]*=" "" zlib_version "${zlib_quelle}")
    file(READ "${lizenzen}/libxlsxwriter-License.txt" xlsx_lizenz)
    # License.txt is a page of libxlsxwriter's documentation: without the
    # markup around the text.
    string(REGEX REPLACE "^/\\*\\*[ \t\r\n]*@page[^\n]*\n" "" xlsx_lizenz "${xlsx_lizenz}")
    string(REGEX REPLACE "\nNext: @ref [^\n]*" "" xlsx_lizenz "${xlsx_lizenz}")
    string(REGEX REPLACE "\\*/[ \t\r\n]*$" "" xlsx_lizenz "${xlsx_lizenz}")
    string(STRIP "${xlsx_lizenz}" xlsx_lizenz)
    file(READ "${lizenzen}/MPL-2.0.txt" mpl)
    string(STRIP "${mpl}" mpl)
    file(READ "${lizenzen}/zlib-LICENSE" zlib_lizenz)
    string(STRIP "${zlib_lizenz}" zlib_lizenz)
    file(READ "${ausgabe}" text)

    string(CONCAT text "${text}"
        "\n======================================================================\n"
        "libxlsxwriter und zlib in oee-rechner.exe\n"
        "======================================================================\n"
        "\n"
        "Für die Excel-Arbeitsmappen enthält oee-rechner.exe die Bibliothek\n"
        "libxlsxwriter und die Kompressionsbibliothek zlib, beide statisch gebunden\n"
        "und übersetzt aus den Debian-Quellpaketen libxlsxwriter in der Version\n"
        "${xlsx_version} und zlib in der Version ${zlib_version}\n"
        "(\"apt-get source ${xlsx_quelle}\" und \"apt-get source ${zlib_quelle}\").\n"
        "scripts/lib/xlsx-windows.sh im Quelltext des OEE-Rechners baut sie und\n"
        "nennt die kleinen Korrekturen, die es dabei an libxlsxwriter vornimmt (damit\n"
        "Dateinamen unter Windows als Unicode ankommen).\n"
        "\n"
        "----------------------------------------------------------------------\n"
        "libxlsxwriter ${xlsx_version}\n"
        "Lizenz: BSD-2-Clause (FreeBSD-Lizenz)\n"
        "\n"
        "libxlsxwriter bringt Code Dritter mit, der mit übersetzt ist: queue.h und\n"
        "tree.h aus FreeBSD (BSD-Lizenzen), minizip aus zlib (zlib-Lizenz),\n"
        "tmpfileplus (Mozilla Public License 2.0, Text unten; sein Quelltext liegt\n"
        "im Quellpaket libxlsxwriter unter third_party/tmpfileplus) und emyg_dtoa\n"
        "(MIT-Lizenz). Die MD5-Funktionen, die der Text ebenfalls nennt, sind nicht\n"
        "übersetzt. Der Lizenztext von libxlsxwriter mit allen diesen Teilen:\n"
        "\n"
        "${xlsx_lizenz}\n"
        "\n"
        "----------------------------------------------------------------------\n"
        "zlib ${zlib_version}\n"
        "Lizenz: Zlib\n"
        "\n"
        "${zlib_lizenz}\n"
        "\n"
        "----------------------------------------------------------------------\n"
        "Mozilla Public License 2.0 (für tmpfileplus in libxlsxwriter)\n"
        "\n"
        "${mpl}\n")
    _oee_crlf_schreiben("${ausgabe}" "${text}")
endfunction()
