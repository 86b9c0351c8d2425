#!/bin/sh
# check-install.sh BUILD_DIR APP_SOURCE_DIR WORK_DIR QMLLINT [COMPILER_FLAGS]
set -eu
build=$1 app=$2 work=$3 qmllint=$4 flags=${5:-}
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
# Only the installed tree: nothing of the build tree may be needed.
unset QML_IMPORT_PATH QML2_IMPORT_PATH PLICORA_I18N_LOCALEDIR

# The installed libraries look for nothing in the build tree. A sanitizer
# build names its source files in the instrumentation's own data, which
# looks for nothing: there the check says nothing.
build_path=$(cd "$build" && pwd -P)
case "$flags" in *-fsanitize=*) sanitized=1 ;; *) sanitized=0 ;; esac
for library in $(find "$work/prefix" -name '*.so*' -type f); do
    [ "$sanitized" -eq 0 ] || break
    if readelf -p .rodata "$library" 2>/dev/null | grep -F -q "$build_path"; then
        echo "$library names the build tree:" >&2
        readelf -p .rodata "$library" | grep -F "$build_path" >&2
        exit 1
    fi
done

cmake -S "$app" -B "$work/app" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/app" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
"$work/app/importall"

# Qt's tools understand the installed modules as they understand Qt's own.
qml_dir=$(find "$work/prefix" -path '*/qml/org/vexal/plicora/qmldir' | head -n1)
qml_dir=${qml_dir%/org/vexal/plicora/qmldir}
[ -n "$qml_dir" ] || { echo "no installed org.vexal.plicora module" >&2; exit 1; }
mkdir -p "$work/lint"
cp "$app/Main.qml" "$work/lint/Main.qml"
(cd "$work/lint" && "$qmllint" --max-warnings 0 -I "$qml_dir" Main.qml) || {
    echo "qmllint warned about an application against the installed modules" >&2
    exit 1
}
echo "qmllint: no warnings against $qml_dir"
