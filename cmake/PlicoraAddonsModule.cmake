# SPDX-License-Identifier: LGPL-2.1-or-later
#
# plicora_addons_add_module(<link target>
#     URI <uri>
#     [VERSION <version>]            omitted: 254.0, registering 254.0 to 254.254
#     [HANDWRITTEN_PLUGIN]           the module's sources hold its QQmlExtensionPlugin
#     [DEPENDENCIES <uri> ...]       written as "depends" lines of the qmldir
#     [QML_FILES <file> ...]         in the order of the qmldir's type lines
#     [SOURCES <file> ...]
#     [LIBRARIES <target> ...])
#
# Makes one QML extension plugin: a shared object named
# qml_<uri with underscores>_<link target>, its qmldir, its resources under
# /qt/qml/<uri path>/ and its QML compiled ahead of time. The qmldir's
# classname line is always org_..._<module>Plugin; a hand-written plugin
# class may bear another name. The module is installed in the standard QML
# import layout.
function(plicora_addons_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HANDWRITTEN_PLUGIN;NO_INSTALL"
        "URI;VERSION" "DEPENDENCIES;IMPORTS;QML_FILES;SOURCES;LIBRARIES;RESOURCES")
    if(NOT arg_URI)
        message(FATAL_ERROR "plicora_addons_add_module(${target}) needs a URI")
    endif()
    string(REPLACE "." "_" uri_underscored "${arg_URI}")
    string(REPLACE "." "/" uri_path "${arg_URI}")

    qt_add_library(${target} MODULE)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "qml_${uri_underscored}_${target}")

    set(options)
    if(arg_VERSION)
        list(APPEND options VERSION ${arg_VERSION})
    endif()
    if(arg_HANDWRITTEN_PLUGIN)
        list(APPEND options NO_GENERATE_PLUGIN_SOURCE)
    endif()
    if(arg_DEPENDENCIES)
        list(APPEND options DEPENDENCIES ${arg_DEPENDENCIES})
    endif()
    if(arg_IMPORTS)
        list(APPEND options IMPORTS ${arg_IMPORTS})
    endif()
    if(arg_QML_FILES)
        list(APPEND options QML_FILES ${arg_QML_FILES})
    endif()
    if(arg_SOURCES)
        list(APPEND options SOURCES ${arg_SOURCES})
    endif()
    if(arg_RESOURCES)
        list(APPEND options RESOURCES ${arg_RESOURCES})
    endif()

    qt_add_qml_module(${target}
        URI ${arg_URI}
        PLUGIN_TARGET ${target}
        CLASS_NAME ${uri_underscored}Plugin
        ${options}
    )
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Qml Qt6::QmlModels Qt6::Quick ${arg_LIBRARIES})
    # A target that is both the module and its plugin gets the plugin's "uri"
    # metadata option twice, which would list the URI twice.
    get_target_property(moc_options ${target} AUTOMOC_MOC_OPTIONS)
    if(moc_options)
        list(REMOVE_DUPLICATES moc_options)
        set_target_properties(${target} PROPERTIES AUTOMOC_MOC_OPTIONS "${moc_options}")
    endif()

    # The QML compiler resolves imports through the type descriptions of the
    # imported modules: let this module's compilation wait for those of every
    # module defined before it (the framework first, then the library's modules
    # in the order of src/CMakeLists.txt).
    get_property(earlier_modules GLOBAL PROPERTY PLICORA_ADDONS_MODULE_TARGETS)
    foreach(module IN LISTS earlier_modules)
        add_dependencies(${target} ${module}_qmltyperegistration)
    endforeach()
    set_property(GLOBAL APPEND PROPERTY PLICORA_ADDONS_MODULE_TARGETS ${target})
    if(NOT arg_NO_INSTALL)
        plicora_addons_install_module(${target} "${uri_path}")
        _plicora_addons_install_qml_files("${uri_path}" ${arg_QML_FILES})
    endif()
endfunction()

# Installs a module's QML files beside its qmldir, at the paths of its qmldir
# lines, as Qt's own modules are installed: the engine loads them from the
# plugin's resources, but qmllint, qmlls and the QML compiler of an
# application read them from the import path. Subfolders get the qmldir
# that the build writes into them.
function(_plicora_addons_install_qml_files uri_path)
    set(destination "${PLICORA_ADDONS_INSTALL_QMLDIR}/${uri_path}")
    set(built "${QT_QML_OUTPUT_DIRECTORY}/${uri_path}")
    set(subfolders)
    foreach(file IN LISTS ARGN)
        get_source_file_property(relative "${file}" QT_RESOURCE_ALIAS)
        if(NOT relative)
            cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE absolute)
            file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${absolute}")
        endif()
        cmake_path(GET relative PARENT_PATH folder)
        install(FILES "${built}/${relative}" DESTINATION "${destination}/${folder}")
        if(folder)
            list(APPEND subfolders "${folder}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES subfolders)
    foreach(folder IN LISTS subfolders)
        install(FILES "${built}/${folder}/qmldir" DESTINATION "${destination}/${folder}" OPTIONAL)
    endforeach()
endfunction()

# plicora_addons_install_module(<plugin target> <uri path> [<type description file>])
# Installs a module's plugin, qmldir and type description in the standard
# QML import layout.
function(plicora_addons_install_module target uri_path)
    set(typeinfo "${target}.qmltypes")
    if(ARGC GREATER 2)
        set(typeinfo "${ARGV2}")
    endif()
    set(destination "${PLICORA_ADDONS_INSTALL_QMLDIR}/${uri_path}")
    # Installed plugins find the library's shared libraries next to Qt's.
    file(RELATIVE_PATH to_libdir "/${destination}" "/${CMAKE_INSTALL_LIBDIR}")
    set_property(TARGET ${target} APPEND PROPERTY INSTALL_RPATH "$ORIGIN/${to_libdir}")
    install(TARGETS ${target}
        LIBRARY DESTINATION "${destination}"
        RUNTIME DESTINATION "${destination}")
    install(FILES
        "${QT_QML_OUTPUT_DIRECTORY}/${uri_path}/qmldir"
        "${QT_QML_OUTPUT_DIRECTORY}/${uri_path}/${typeinfo}"
        DESTINATION "${destination}")
endfunction()

# plicora_addons_existing(<out var> <file> ...)
# Keeps, in their order, the files of the list that exist in the calling
# folder. A module lists all of its files in the order of its qmldir, and the
# build takes those that are there.
function(plicora_addons_existing out_var)
    set(result)
    foreach(file IN LISTS ARGN)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
            list(APPEND result "${file}")
        endif()
    endforeach()
    set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# plicora_addons_describe_native_types(<plugin target> URI <uri> TYPES_TARGET <target> [EXCLUDE <regex>])
# A hand-written plugin registers its native types in registerTypes, so the
# generated registration function must not know them; the module's type
# description must, or qmllint and the QML compiler can neither check nor
# compile any use of them. This writes the type description a second time
# with the types of TYPES_TARGET's metatypes; the registration code of that
# run is never compiled. EXCLUDE drops metatypes of the plugin's sources
# that must not be taken as foreign types.
function(plicora_addons_describe_native_types plugin)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;TYPES_TARGET;EXCLUDE" "")
    get_target_property(plugin_types_file ${plugin} QT_QML_MODULE_PLUGIN_TYPES_FILE)
    get_target_property(plugin_metatypes ${plugin} INTERFACE_QT_META_TYPES_BUILD_FILE)
    get_target_property(types_metatypes ${arg_TYPES_TARGET} INTERFACE_QT_META_TYPES_BUILD_FILE)
    get_target_property(version ${plugin} QT_QML_MODULE_VERSION)
    string(REPLACE "." ";" version_parts "${version}")
    list(GET version_parts 0 major)
    list(GET version_parts 1 minor)
    set(other_metatypes "$<REMOVE_DUPLICATES:$<FILTER:$<TARGET_PROPERTY:${plugin},SOURCES>,INCLUDE,metatypes.json$>>")
    if(arg_EXCLUDE)
        set(other_metatypes "$<FILTER:${other_metatypes},EXCLUDE,${arg_EXCLUDE}>")
    endif()
    set(foreign_types_file "${CMAKE_CURRENT_BINARY_DIR}/${plugin}_native_foreign_types.txt")
    file(GENERATE OUTPUT "${foreign_types_file}"
        CONTENT "$<IF:$<BOOL:${other_metatypes}>,--foreign-types=$<JOIN:${other_metatypes},$<COMMA>>,\n>")
    add_custom_command(OUTPUT "${plugin_types_file}" APPEND
        COMMAND $<TARGET_FILE:Qt6::qmltyperegistrar>
            --generate-qmltypes=${plugin_types_file}
            --import-name=${arg_URI}
            --major-version=${major}
            --minor-version=${minor}
            "@${foreign_types_file}"
            -o "${CMAKE_CURRENT_BINARY_DIR}/${plugin}_native_unused.cpp"
            "${plugin_metatypes}" "${types_metatypes}"
        DEPENDS "${types_metatypes}" "${foreign_types_file}"
    )
endfunction()
