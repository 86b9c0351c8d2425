#!/bin/sh
# Builds the project and runs every check: qmllint with no warning allowed,
# the API reference with no qdoc warning allowed, the ahead-of-time
# compilation report, and every test under a virtual display
# (quick tests on OpenGL and on the software scene graph).
#   test.sh [--sanitize] [ctest arguments...]
set -eu
cd "$(dirname "$0")/../.."
build=${PLICORA_ADDONS_BUILD_DIR:-build}
flag=
if [ "${1:-}" = "--sanitize" ]; then
    build=${PLICORA_ADDONS_BUILD_DIR:-build}-sanitize
    flag=--sanitize
    shift
fi
sh tools/inner/build.sh $flag

echo "== qmllint (no warnings allowed)"
cmake --build "$build" --target all_qmltyperegistrations >/dev/null
lint_failed=0
# Fails on any warning but the translation functions' calls, see qmllint.py.
lint="$PWD/tools/inner/qmllint.py"
for rsp in $(find "$(cd "$build" && pwd)" -path '*/.rcc/qmllint/*.rsp' ! -name '*_json.rsp' ! -name '*_module.rsp' | sort); do
    module=$(basename "$rsp" .rsp)
    case "$rsp" in /*) ;; *) rsp="$PWD/$rsp" ;; esac
    case "$module" in *plugin|*StatefulApp|*gallery) ;; *) continue ;; esac
    # The filter reads qmllint's English messages, whatever the caller's language.
    if ! (cd "$(dirname "$rsp")/../.." && LC_ALL=C.UTF-8 LANGUAGE= python3 "$lint" /usr/lib/qt6/bin/qmllint "@$rsp") >"$build/qmllint-$module.log" 2>&1; then
        echo "qmllint: warnings in $module:"
        cat "$build/qmllint-$module.log"
        lint_failed=1
    fi
done
[ "$lint_failed" -eq 0 ] || exit 1
echo "qmllint: no warnings"

echo "== API reference (no qdoc warning allowed)"
# qdoc stops with an error on its first warning over the limit of none.
if cmake --build "$build" --target help | grep -q '^docs:'; then
    cmake --build "$build" --target docs >"$build/docs.log" 2>&1 || {
        grep -E 'warning|error' "$build/docs.log"
        exit 1
    }
    echo "docs: $build/docs/html/index.html, $build/docs/plicoraaddons.qch"
else
    echo "docs: qdoc not found, not built"
fi

echo "== Doc comments of the library's public members"
python3 tools/inner/doccheck.py src || exit 1
echo "doccheck: every public member documented"

echo "== Ahead-of-time compilation"
cmake --build "$build" --target all_aotstats >/dev/null
# Per module: how many bindings and functions became C++, the rest stay interpreted.
awk '/^Module /{ module = $2 }
     /^  [0-9]+ of [0-9]+ .*compiled to Cpp/{ done[module] += $1; all[module] += $3 }
     END {
         for (m in all) { printf "aot: %s %d of %d (%.0f%%)\n", m, done[m], all[m], 100 * done[m] / all[m]; d += done[m]; a += all[m] }
         if (a) printf "aot: total %d of %d (%.0f%%) compiled ahead of time\n", d, a, 100 * d / a
     }' "$build/.rcc/qmlcache/all_aotstats.txt" | sort

echo "== Tests"
export CTEST_OUTPUT_ON_FAILURE=1
xvfb-run -a -s "-screen 0 1920x1200x24 +extension GLX" \
    ctest --test-dir "$build" --parallel "${PLICORA_ADDONS_JOBS:-$(nproc)}" --timeout 300 "$@"
