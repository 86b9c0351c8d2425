# SPDX-License-Identifier: LGPL-2.1-or-later
# Compiler settings shared by every target of the build.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-gnu-zero-variadic-macro-arguments)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC does not know the clang-only option above.
    get_directory_property(_opts COMPILE_OPTIONS)
    list(REMOVE_ITEM _opts -Wno-gnu-zero-variadic-macro-arguments)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${_opts}")
endif()
if(PLICORA_ADDONS_WERROR)
    add_compile_options(-Werror)
endif()
if(PLICORA_ADDONS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
add_compile_definitions(QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
