# SPDX-License-Identifier: LGPL-2.1-or-later
#
# plicora_i18n_extract(<target> OUTPUT <file.pot> PACKAGE <name> SOURCES <file> ...
#                      [KEYWORDS <xgettext keyword> ...])
#     A target, built by default, that extracts the texts of the translation
#     calls (i18nd, i18ndc, i18ndp, i18nc, or the KEYWORDS given, such as
#     tr:1c,2) of C++ and QML files into a gettext template. QML is read as
#     JavaScript.
#
# plicora_i18n_compile(<target> DOMAIN <domain> PO_DIR <dir> OUTPUT_DIR <dir> [INSTALL])
#     Compiles every <dir>/<lang>/<domain>.po with msgfmt into
#     <output dir>/<lang>/LC_MESSAGES/<domain>.mo, the layout gettext looks
#     up; with INSTALL, also installs them under the system's locale folder.

find_program(PLICORA_XGETTEXT_EXECUTABLE xgettext)
find_program(PLICORA_MSGFMT_EXECUTABLE msgfmt)
find_program(PLICORA_MSGMERGE_EXECUTABLE msgmerge)

function(plicora_i18n_extract target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;PACKAGE" "SOURCES;KEYWORDS")
    if(NOT PLICORA_XGETTEXT_EXECUTABLE)
        message(WARNING "xgettext not found: the template ${arg_OUTPUT} is not made")
        return()
    endif()
    set(cpp_files)
    set(qml_files)
    foreach(file IN LISTS arg_SOURCES)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE absolute)
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${absolute}")
        if(relative MATCHES "\\.(qml|js|mjs)$")
            list(APPEND qml_files "${relative}")
        else()
            list(APPEND cpp_files "${relative}")
        endif()
    endforeach()
    # File lists keep the command line short however many files there are.
    list(JOIN cpp_files "\n" cpp_list)
    list(JOIN qml_files "\n" qml_list)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}-cpp.files" CONTENT "${cpp_list}\n")
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}-qml.files" CONTENT "${qml_list}\n")
    # The four translation calls, with their context, text and plural arguments.
    if(arg_KEYWORDS)
        list(TRANSFORM arg_KEYWORDS PREPEND "--keyword=" OUTPUT_VARIABLE keywords)
    else()
        set(keywords --keyword=i18nd:2 --keyword=i18ndc:2c,3 --keyword=i18ndp:2,3 --keyword=i18nc:1c,2)
    endif()
    set(common --from-code=UTF-8 --force-po --sort-by-file --add-comments=TRANSLATORS:
        --package-name=${arg_PACKAGE} --package-version=${PROJECT_VERSION} -k ${keywords})
    add_custom_command(OUTPUT "${arg_OUTPUT}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}"
        COMMAND "${PLICORA_XGETTEXT_EXECUTABLE}" ${common} --language=C++
            "--files-from=${CMAKE_CURRENT_BINARY_DIR}/${target}-cpp.files" -o "${arg_OUTPUT}.tmp"
        COMMAND "${PLICORA_XGETTEXT_EXECUTABLE}" ${common} --language=JavaScript --join-existing
            "--files-from=${CMAKE_CURRENT_BINARY_DIR}/${target}-qml.files" -o "${arg_OUTPUT}.tmp"
        COMMAND "${CMAKE_COMMAND}" -E rename "${arg_OUTPUT}.tmp" "${arg_OUTPUT}"
        DEPENDS ${arg_SOURCES}
            "${CMAKE_CURRENT_BINARY_DIR}/${target}-cpp.files" "${CMAKE_CURRENT_BINARY_DIR}/${target}-qml.files"
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        COMMENT "Extracting the translatable texts into ${arg_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${arg_OUTPUT}")
endfunction()

function(plicora_i18n_compile target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALL" "DOMAIN;PO_DIR;OUTPUT_DIR" "")
    if(NOT PLICORA_MSGFMT_EXECUTABLE)
        message(WARNING "msgfmt not found: the catalogues of ${arg_DOMAIN} are not compiled")
        add_custom_target(${target})
        return()
    endif()
    cmake_path(ABSOLUTE_PATH arg_PO_DIR BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
    file(GLOB po_files CONFIGURE_DEPENDS "${arg_PO_DIR}/*/${arg_DOMAIN}.po")
    set(outputs)
    foreach(po IN LISTS po_files)
        cmake_path(GET po PARENT_PATH language_dir)
        cmake_path(GET language_dir FILENAME language)
        set(mo "${arg_OUTPUT_DIR}/${language}/LC_MESSAGES/${arg_DOMAIN}.mo")
        add_custom_command(OUTPUT "${mo}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${arg_OUTPUT_DIR}/${language}/LC_MESSAGES"
            COMMAND "${PLICORA_MSGFMT_EXECUTABLE}" --check -o "${mo}" "${po}"
            DEPENDS "${po}"
            COMMENT "Compiling the ${language} catalogue of ${arg_DOMAIN}"
            VERBATIM)
        list(APPEND outputs "${mo}")
        if(arg_INSTALL)
            install(FILES "${mo}" DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES")
        endif()
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
