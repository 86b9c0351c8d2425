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
# One compiler process of the QML-generated sources takes up to about 1 GiB:
# run no more at once than the free memory holds.
available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || echo 0)
memory_jobs=$((available_kb / (1024 * 1024)))
[ "$memory_jobs" -ge 1 ] || memory_jobs=1
jobs=${PLICORA_ADDONS_JOBS:-$(nproc)}
[ -n "${PLICORA_ADDONS_JOBS:-}" ] || [ "$jobs" -le "$memory_jobs" ] || jobs=$memory_jobs
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE="${PLICORA_ADDONS_BUILD_TYPE:-RelWithDebInfo}" \
    -DPLICORA_ADDONS_WERROR="$werror" \
    -DPLICORA_ADDONS_SANITIZE="$sanitize" >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --parallel "$jobs"
