# SPDX-License-Identifier: LGPL-2.1-or-later
# The CMake package of the installed library: find_package(PlicoraAddons)
# gives PlicoraAddons_QML_IMPORT_PATH (the folder to add to the QML engine's
# import path, or to QML_IMPORT_PATH) and the imported shared libraries
# PlicoraAddons::PlicoraDateAndTime and PlicoraAddons::PlicoraAddonsStatefulApp.
include(CMakePackageConfigHelpers)

set(PLICORA_ADDONS_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/PlicoraAddons")
configure_package_config_file(
    "${CMAKE_CURRENT_LIST_DIR}/PlicoraAddonsConfig.cmake.in"
    "${CMAKE_BINARY_DIR}/PlicoraAddonsConfig.cmake"
    INSTALL_DESTINATION "${PLICORA_ADDONS_CMAKEDIR}"
    PATH_VARS PLICORA_ADDONS_INSTALL_QMLDIR)
write_basic_package_version_file(
    "${CMAKE_BINARY_DIR}/PlicoraAddonsConfigVersion.cmake"
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES
    "${CMAKE_BINARY_DIR}/PlicoraAddonsConfig.cmake"
    "${CMAKE_BINARY_DIR}/PlicoraAddonsConfigVersion.cmake"
    DESTINATION "${PLICORA_ADDONS_CMAKEDIR}")
install(EXPORT PlicoraAddonsTargets
    NAMESPACE PlicoraAddons::
    DESTINATION "${PLICORA_ADDONS_CMAKEDIR}")
