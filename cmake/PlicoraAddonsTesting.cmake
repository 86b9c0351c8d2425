# SPDX-License-Identifier: LGPL-2.1-or-later
#
# plicora_addons_add_quick_test(<name> [LIBRARIES <target> ...])
#     One Qt Quick Test runner for the tst_*.qml files of the calling folder.
#     It is registered three times with CTest: <name> renders through OpenGL,
#     <name>_software through the software scene graph, both with animations
#     disabled, and <name>_animated through OpenGL with animations on, as
#     applications run by default. Like any quick test
#     runner it accepts -input <file> to run a single test file.
#
# plicora_addons_add_cpp_test(<name> SOURCES <file> ... [LIBRARIES <target> ...] [ALSO_IN_STYLES <style> ...])
#     A QtTest executable, registered with CTest under <name> (in the Basic
#     style of Qt Quick Controls) and, for each style of ALSO_IN_STYLES, once
#     more under <name>_<style in lower case>.

set(PLICORA_ADDONS_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=xcb"
    "PLICORA_DISABLE_ANIMATIONS=1"
    "QML_IMPORT_PATH=${QT_QML_OUTPUT_DIRECTORY}"
    "QT_QUICK_CONTROLS_STYLE=Basic"
    "LANGUAGE="
    "LC_ALL=C.UTF-8"
    "PLICORA_I18N_LOCALEDIR=${PLICORA_I18N_BUILD_LOCALEDIR}")
if(PLICORA_ADDONS_SANITIZE)
    # Memory that the display platform and the OpenGL drivers keep until exit.
    list(APPEND PLICORA_ADDONS_TEST_ENVIRONMENT
        # Full unwinding: the drivers' frames have no frame pointers, and some
        # of their memory is matched by the functions that asked for it.
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/harness/leak-suppressions.txt:fast_unwind_on_malloc=0")
endif()

# plicora_addons_test_home(<test name>)
# Gives a test configuration, data and cache folders that no other test
# shares, so suites running in parallel never read each other's entries. They
# are set as modifications of the environment, which a later ENVIRONMENT of
# the test's own folder leaves in place.
function(plicora_addons_test_home name)
    set(home "${CMAKE_BINARY_DIR}/test-home/${name}")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
        "XDG_CONFIG_HOME=set:${home}/config"
        "XDG_DATA_HOME=set:${home}/data"
        "XDG_CACHE_HOME=set:${home}/cache")
endfunction()

# Tests that show windows each get a virtual display of their own when
# xvfb-run is there, so that tests running in parallel never take the keyboard
# focus from one another. Without it they use the display of the environment.
find_program(PLICORA_ADDONS_XVFB_RUN xvfb-run)
function(_plicora_addons_display_prefix out_var)
    if(NOT PLICORA_ADDONS_XVFB_RUN)
        set(${out_var} "" PARENT_SCOPE)
        return()
    endif()
    get_property(count GLOBAL PROPERTY PLICORA_ADDONS_DISPLAY_COUNT)
    if(NOT count)
        set(count 0)
    endif()
    math(EXPR server "200 + 10 * ${count}")
    math(EXPR count "${count} + 1")
    set_property(GLOBAL PROPERTY PLICORA_ADDONS_DISPLAY_COUNT ${count})
    set(${out_var} "${PLICORA_ADDONS_XVFB_RUN}" -a -n ${server} -s "-screen 0 1920x1200x24 +extension GLX" PARENT_SCOPE)
endfunction()

function(plicora_addons_add_quick_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES")
    set(target tst_${name})
    qt_add_executable(${target} "${PROJECT_SOURCE_DIR}/tests/harness/quicktestmain.cpp")
    target_compile_definitions(${target} PRIVATE
        QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        PLICORA_TEST_NAME=${name})
    target_link_libraries(${target} PRIVATE PlicoraAddonsTestHarness Qt6::QuickTest ${arg_LIBRARIES})
    set_target_properties(${target} PROPERTIES QT_QML_MODULE_NO_IMPORT_SCAN TRUE)
    file(GLOB qml_tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml")
    target_sources(${target} PRIVATE ${qml_tests})
    set_source_files_properties(${qml_tests} PROPERTIES HEADER_FILE_ONLY TRUE)

    _plicora_addons_display_prefix(display)
    add_test(NAME ${name} COMMAND ${display} $<TARGET_FILE:${target}>)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${PLICORA_ADDONS_TEST_ENVIRONMENT};QSG_RHI_BACKEND=opengl"
        LABELS "quick;opengl")
    plicora_addons_test_home(${name})
    _plicora_addons_display_prefix(display)
    add_test(NAME ${name}_software COMMAND ${display} $<TARGET_FILE:${target}>)
    set_tests_properties(${name}_software PROPERTIES
        ENVIRONMENT "${PLICORA_ADDONS_TEST_ENVIRONMENT};QT_QUICK_BACKEND=software"
        LABELS "quick;software")
    plicora_addons_test_home(${name}_software)
    _plicora_addons_display_prefix(display)
    add_test(NAME ${name}_animated COMMAND ${display} $<TARGET_FILE:${target}>)
    set_tests_properties(${name}_animated PROPERTIES
        ENVIRONMENT "${PLICORA_ADDONS_TEST_ENVIRONMENT};QSG_RHI_BACKEND=opengl;PLICORA_DISABLE_ANIMATIONS=0"
        LABELS "quick;opengl;animated")
    plicora_addons_test_home(${name}_animated)
endfunction()

function(plicora_addons_add_cpp_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;ALSO_IN_STYLES")
    set(target tst_${name})
    qt_add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE PlicoraAddonsTestHarness Qt6::Test ${arg_LIBRARIES})
    set_target_properties(${target} PROPERTIES QT_QML_MODULE_NO_IMPORT_SCAN TRUE)
    _plicora_addons_display_prefix(display)
    add_test(NAME ${name} COMMAND ${display} $<TARGET_FILE:${target}>)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${PLICORA_ADDONS_TEST_ENVIRONMENT}"
        LABELS "cpp")
    plicora_addons_test_home(${name})
    foreach(style IN LISTS arg_ALSO_IN_STYLES)
        string(TOLOWER "${style}" suffix)
        _plicora_addons_display_prefix(display)
        add_test(NAME ${name}_${suffix} COMMAND ${display} $<TARGET_FILE:${target}>)
        set_tests_properties(${name}_${suffix} PROPERTIES
            ENVIRONMENT "${PLICORA_ADDONS_TEST_ENVIRONMENT};QT_QUICK_CONTROLS_STYLE=${style}"
            LABELS "cpp")
        plicora_addons_test_home(${name}_${suffix})
    endforeach()
endfunction()
