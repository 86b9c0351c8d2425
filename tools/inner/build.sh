#!/bin/sh
# Configures and builds the project in the Qt environment.
#   build.sh [--sanitize]   build/ (or build-sanitize/ with ASan and UBSan)
set -eu
cd "$(dirname "$0")/../.."
build=${PLICORA_ADDONS_BUILD_DIR:-build}
sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then
    build=${PLICORA_ADDONS_BUILD_DIR:-build}-sanitize
    sanitize=ON
fi
werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs=${PLICORA_ADDONS_JOBS:-$(nproc)}
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE="${PLICORA_ADDONS_BUILD_TYPE:-RelWithDebInfo}" \
    -DPLICORA_ADDONS_WERROR="$werror" \
    -DPLICORA_ADDONS_SANITIZE="$sanitize" >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --parallel "$jobs"
