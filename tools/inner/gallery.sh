#!/bin/sh
set -eu
cd "$(dirname "$0")/../.."
sh tools/inner/build.sh
build=${PLICORA_ADDONS_BUILD_DIR:-build}
gallery=$build/examples/gallery/plicora-addons-gallery
# The library's catalogues of this build, in the caller's language.
PLICORA_I18N_LOCALEDIR=$(cd "$build" && pwd)/locale
export PLICORA_I18N_LOCALEDIR
if [ "${1:-}" = "--screenshots" ] || [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    dir=${2:-$build/screenshots}
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24 +extension GLX" "$gallery" --screenshots "$dir"
else
    exec "$gallery" "$@"
fi
