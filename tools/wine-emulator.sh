#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# tools/wine-emulator.sh EXE [ARGS...]
#
# CMAKE_CROSSCOMPILING_EMULATOR for ctest (and gtest_discover_tests): runs a
# cross-compiled PE binary with wine64 and passes its exit status through
# (Wine reports it modulo 256; an unhandled access violation gives 5).
#
# Normally the caller has sourced tools/wine-env.sh and run kw_wine_start,
# so WINEPREFIX, DISPLAY, WINE, ... are exported and a persistent wineserver
# is up.  Without that environment (WINEPREFIX unset, e.g. test discovery at
# build time) it sources wine-env.sh itself and uses the project's default
# prefix, creating it if needed -- but starts no Xvfb.
if [ -z "${WINEPREFIX:-}" ] || [ -z "${KW_WINE_ENV:-}" ] || [ -z "${WINE:-}" ]; then
    # shellcheck source=wine-env.sh
    . "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/wine-env.sh" || exit 125
    kw_wine_setup </dev/null >&2 || { echo "wine-emulator.sh: kw_wine_setup failed" >&2; exit 125; }
fi
if [ $# -lt 1 ]; then
    echo "usage: wine-emulator.sh EXE [ARGS...]" >&2
    exit 2
fi
# The Chinese ANSI code page comes from the Unix locale: see wine-env.sh.
if [ -n "${KW__LOCPATH:-}" ]; then
    exec env LC_ALL="${KW_WINE_LOCALE:-zh_CN.UTF-8}" LOCPATH="$KW__LOCPATH" "$WINE" "$@"
fi
exec env LC_ALL="${KW_WINE_LOCALE:-zh_CN.UTF-8}" "$WINE" "$@"
