#!/usr/bin/env bash
# tools/demo.sh [--tour] [FOLDER]
# Builds the library and runs the demo host. On a usable display it opens
# the demo's main window; without one, or with --tour, it runs the scripted
# tour, which saves a screenshot of each dialog into FOLDER (default
# build/screenshots) and prints the folder.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KW_BUILD_DIR:-$repo/build}"
tour=0
folder="$build/screenshots"
for arg in "$@"; do
    case "$arg" in
    --tour) tour=1 ;;
    *) folder="$arg" ;;
    esac
done

"$repo/tools/build.sh" "$build"

# shellcheck source=tools/wine-env.sh
. "$repo/tools/wine-env.sh"
kw_wine_setup
# The demo reads the sample databases: build them and point the library at them.
export KW_SYSDATA_PATH="Z:$build/sampledata"
if [ "$tour" = 0 ] && [ -n "${DISPLAY:-}" ] && command -v xdpyinfo >/dev/null && xdpyinfo >/dev/null 2>&1; then
    export KW_USE_DISPLAY=1
    kw_wine_start
    trap kw_wine_stop EXIT
    cmake --build "$build" --target sample_databases >/dev/null
    kw_wine_run "$build/bin/kwcommonui_demo.exe"
    exit
fi

kw_wine_start
trap kw_wine_stop EXIT
cmake --build "$build" --target sample_databases >/dev/null
mkdir -p "$folder"
folder="$(cd "$folder" && pwd)"
kw_wine_run "$build/bin/kwcommonui_demo.exe" --tour "Z:${folder//\//\\}" >/dev/null
echo "screenshots: $folder"
ls "$folder"
