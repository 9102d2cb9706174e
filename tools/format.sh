#!/usr/bin/env bash
# tools/format.sh [--check]
# Formats the C++ sources of the repository (every tracked *.h and *.cpp)
# with .clang-format, in place; with --check it changes nothing, lists the
# files that are not formatted and fails when there are any. Installs
# clang-format when it is missing. The layout is the one of Debian 12's
# clang-format (version 14): other versions break some lines otherwise, so
# the check refuses to judge with another one.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readonly want_major=14

check=0
case "${1:-}" in
--check) check=1 ;;
"") ;;
*) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac

formatter=""
for candidate in clang-format-$want_major clang-format; do
    if command -v "$candidate" >/dev/null &&
        "$candidate" --version | grep -Eq "version $want_major\."; then
        formatter="$candidate"
        break
    fi
done
if [ -z "$formatter" ] && ! command -v clang-format >/dev/null; then
    echo "format: installing clang-format" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends clang-format >/dev/null 2>&1 ||
        { apt-get update >/dev/null && apt-get install -y --no-install-recommends clang-format >/dev/null; }
    clang-format --version | grep -Eq "version $want_major\." && formatter=clang-format
fi
if [ -z "$formatter" ]; then
    echo "format: clang-format $want_major is needed (found: $(clang-format --version 2>/dev/null || echo none))" >&2
    exit 2
fi

cd "$repo"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
else
    mapfile -t files < <(find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort)
fi

if [ "$check" -eq 0 ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 16 "$formatter" -i
    exit 0
fi

mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P"$(nproc)" -n 16 "$formatter" --dry-run 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "format: ${#unformatted[@]} of ${#files[@]} files are not formatted (tools/format.sh fixes them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: ${#files[@]} files formatted"
