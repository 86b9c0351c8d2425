#!/bin/sh
# check-install.sh BUILD_DIR APP_SOURCE_DIR WORK_DIR [COMPILER_FLAGS]
set -eu
build=$1 app=$2 work=$3 flags=${4:-}
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
cmake -S "$app" -B "$work/app" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/app" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
# Only the installed tree: nothing of the build tree may be needed.
env -u QML_IMPORT_PATH -u QML2_IMPORT_PATH "$work/app/importall"
