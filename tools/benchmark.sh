#!/usr/bin/env bash
# tools/benchmark.sh [NAME...]
# Builds the project and runs the benchmark programs (all, or those named,
# e.g. dataset_benchmark) under Wine; each prints its own figures.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KW_BUILD_DIR:-$repo/build}"

"$repo/tools/build.sh" "$build"

# shellcheck source=tools/wine-env.sh
. "$repo/tools/wine-env.sh"
kw_wine_setup
kw_wine_start
trap kw_wine_stop EXIT

if [ $# -eq 0 ]; then
    mapfile -t names < <(cd "$build/bin" && ls -- *_benchmark.exe | sed 's/\.exe$//')
else
    names=("$@")
fi
for name in "${names[@]}"; do
    echo "== $name"
    kw_wine_run "$build/bin/$name.exe"
done
