#!/usr/bin/env bash
# tools/test.sh [ctest arguments...]
# Builds everything and runs every test under Wine, with one Xvfb and one
# persistent wineserver for the whole run; then checks that the sources are
# formatted (tools/format.sh --check). Fails when either fails.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KW_BUILD_DIR:-$repo/build}"

"$repo/tools/build.sh" "$build"

# shellcheck source=tools/wine-env.sh
. "$repo/tools/wine-env.sh"
kw_wine_setup
kw_wine_start
trap kw_wine_stop EXIT

status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@" || status=$?
"$repo/tools/format.sh" --check || status=1
exit "$status"
