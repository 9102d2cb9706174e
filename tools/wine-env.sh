# shellcheck shell=bash
# tools/wine-env.sh -- the Wine runtime environment shared by the test and
# demo commands.  SOURCE this file (bash only), do not execute it:
#
#     . tools/wine-env.sh
#     kw_wine_setup  || exit 1   # install packages, create + configure prefix
#     kw_wine_start  || exit 1   # Xvfb + persistent wineserver
#     trap kw_wine_stop EXIT
#     kw_wine_run build/tests/foo_test.exe --gtest_brief=1
#     ctest ...                  # with CMAKE_CROSSCOMPILING_EMULATOR=tools/wine-emulator.sh
#
# Functions (all return non-zero on error; none of them exits the caller's
# shell, and they are safe under the caller's `set -euo pipefail`):
#   kw_wine_setup           idempotent: packages, zh_CN.UTF-8 locale, prefix
#   kw_wine_start           takes the cache's run lock (a second run on the
#                           same KW_CACHE waits), Xvfb on a free display (or
#                           $DISPLAY if KW_USE_DISPLAY=1), persistent
#                           wineserver, warm-up, unmanaged windows under
#                           Xvfb, desktop keeper
#   kw_wine_stop            stops what kw_wine_start started; safe twice / in traps
#   kw_wine_run EXE ARGS..  runs a PE binary with wine64, returns its exit code
#   kw_wine_screenshot PNG  screenshot of the whole X display (imagemagick)
#
# Exported variables:
#   WINEPREFIX   ${KW_CACHE:-$HOME/.cache/kwcommonui}/wineprefix (always ours)
#   WINEARCH     win64
#   WINEDEBUG    -all            (override with KW_WINEDEBUG, e.g. KW_WINEDEBUG=+seh)
#   WINE         path of the wine64 loader (/usr/lib/wine/wine64 on Debian)
#   WINESERVER   path of the matching wineserver
#   WINEDLLOVERRIDES  winemenubuilder.exe=d;winedbg.exe=d  (+ KW_WINEDLLOVERRIDES)
#   KW_CACHE, KW_WINE_LOCALE (default zh_CN.UTF-8), KW_WINE_ENV=1 (marker)
#   FONTCONFIG_FILE  $WINEPREFIX/kw-fontconfig.conf once the prefix is
#                configured: the system's fontconfig with antialiasing off
#                (see "Why these fonts" below)
#   DISPLAY (and XAUTHORITY) after kw_wine_start; restored by kw_wine_stop.
#
# Knobs read when sourcing / calling:
#   KW_CACHE            cache root (prefix, logs, Xvfb auth)
#   KW_USE_DISPLAY=1    use an existing, usable $DISPLAY instead of Xvfb
#   KW_XVFB_DISPLAY     first display number tried (default 91)
#   KW_XVFB_SCREEN      Xvfb screen geometry (default 1280x1024x24)
#   KW_WINE_LOCALE      Unix locale wine runs under (default zh_CN.UTF-8)
#   KW_RUN_LOCK_WAIT    seconds to wait for another run of the same cache
#                       (default 3600)
#   KW_MINGW_CC         compiler for the desktop keeper (default
#                       x86_64-w64-mingw32-gcc-posix)
#   KW_WINE_BACKTRACE=1 keep winedbg enabled: crashes print a backtrace, BUT
#                       then a crashed program exits with status 0 (winedbg
#                       terminates it with code 0) -- never use it in CI.
#
# --- Why the code page comes from the Unix locale (verified on Wine 8.0) ----
# Wine writes a NEW ini file (WritePrivateProfileStringW) in the ANSI code
# page, so with the default ACP 1252 Chinese text becomes "?" on disk.
#   * Setting HKLM\System\CurrentControlSet\Control\Nls\CodePage ACP=936 /
#     OEMCP=936 does NOTHING under Wine 8: GetACP() stays 1252 and the round
#     trip still fails.  Wine 8 derives the ANSI/OEM code page and the
#     system/user locale from the Unix locale (LC_CTYPE / LC_MESSAGES) of each
#     wine process and does not read those registry values.
#   * Running wine with LC_ALL=zh_CN.UTF-8 gives GetACP()=936, OEMCP=936,
#     LCID 0x0804 and the ini round trip works (file bytes are GBK).
#   * The locale MUST be generated (locale-gen): if setlocale() fails, Wine
#     still picks ACP 936 from the name, but the Unix side falls back to
#     ASCII and UTF-8 command-line arguments, environment variables and file
#     names are garbled (CreateFileW of a Chinese name fails).
# So every wine process started through this file (kw_wine_run,
# wine-emulator.sh, setup, warm-up) gets LC_ALL=$KW_WINE_LOCALE; the caller's
# own shell locale is NOT changed (LC_ALL=zh_CN would change ls/sort/etc.).
# Run wine only through kw_wine_run / wine-emulator.sh: a wine process with
# another locale makes Wine rewrite the "MS Shell Dlg" substitute.
# Side effect worth knowing: a Windows program's printf of Chinese text to a
# pipe produces GBK bytes, as on a Chinese Windows.
#
# --- Why these fonts (measured on Wine 8.0, Debian 12) ------------------------
# The dialog templates use 宋体 9 pt: a 12-pixel font whose dialog base units
# are 6 x 12 (half-width Latin glyphs 6 pixels wide).  Every dialog face is
# substituted by "AR PL UMing CN" (fonts-arphic-uming), a Song/Ming font like
# 宋体: half-width Latin 0.5 em (base units 6 x 13, the closest of Debian's
# complete CJK fonts; the five-button box is 471 x 163 pixels, 宋体's would be
# 471 x 153) with hand-made bitmaps of its Chinese AND Latin glyphs at 11-16
# pixels.  Wine draws those bitmaps only for text it does not antialias, and
# Wine takes the antialiasing default from fontconfig, not from the
# registry's FontSmoothing: hence FONTCONFIG_FILE, the system configuration
# with antialiasing off.  Larger text is drawn from the outlines, aliased.
# Glyphs UMing lacks (rare CJK, some symbols such as U+2300 and U+2212) come
# through Wine's font linking (FontLink\SystemLink) from "WenQuanYi Zen Hei
# Sharp" (bitmaps at 12-16 pixels) and then "DejaVu Sans".
# Rejected: WenQuanYi Zen Hei, unhinted, and its gasp table asks for
# monochrome at 9-16 ppem, so small glyphs lose strokes whatever the smoothing
# (6 x 16); its Sharp face is crisp but as tall (6 x 16); WenQuanYi Micro Hei
# (7 x 14) and Noto Sans CJK SC (7 x 17) widen every dialog; AR PL SungtiL GB
# has 宋体's exact 6 x 12 but its hinting squeezes full-width punctuation to
# dots ("，" reads as ".") and covers GB2312 only; UMing antialiased draws
# thin grey Latin.
# -----------------------------------------------------------------------------

if [ -z "${BASH_VERSION:-}" ]; then
    echo "wine-env.sh: must be sourced from bash" >&2
    # shellcheck disable=SC2317
    return 1 2>/dev/null || exit 1
fi

# Bump when the prefix configuration below changes: prefixes re-configure.
KW__CONFIG_VERSION=3
# Fonts as "package|file|face": the face every dialog face is substituted by,
# then the fonts linked to it, in order, for the glyphs it lacks.
KW__FONT_FACE="AR PL UMing CN"
KW__FONTS=(
    "fonts-arphic-uming|/usr/share/fonts/truetype/arphic/uming.ttc|$KW__FONT_FACE"
    "fonts-wqy-zenhei|/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc|WenQuanYi Zen Hei Sharp"
    "fonts-dejavu-core|/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|DejaVu Sans"
)

kw__log() { printf 'wine-env: %s\n' "$*" >&2; }

# Close every inherited fd above 2 in the current (sub)shell, so daemons we
# start (Xvfb, wineserver, services.exe ...) do not keep the caller's pipes
# open -- otherwise e.g. CI's output pipe would never reach EOF.
kw__close_fds() {
    local f n
    for f in /proc/"$BASHPID"/fd/*; do
        n=${f##*/}
        case $n in ''|*[!0-9]*) continue ;; esac
        [ "$n" -gt 2 ] && eval "exec $n>&-" 2>/dev/null
    done
    return 0
}

kw__find_wine() {
    local c
    WINE=""
    WINESERVER=""
    for c in "${KW_WINE:-}" /usr/lib/wine/wine64 "$(command -v wine64 2>/dev/null)"; do
        if [ -n "$c" ] && [ -x "$c" ]; then WINE=$c; break; fi
    done
    for c in "${KW_WINESERVER:-}" "$(dirname "${WINE:-/usr/lib/wine/wine64}")/wineserver64" \
             "$(dirname "${WINE:-/usr/lib/wine/wine64}")/wineserver" /usr/lib/wine/wineserver64 \
             "$(command -v wineserver 2>/dev/null)"; do
        if [ -n "$c" ] && [ -x "$c" ]; then WINESERVER=$c; break; fi
    done
    export WINE WINESERVER
    [ -n "$WINE" ] && [ -n "$WINESERVER" ]
}

kw__init_env() {
    local -
    set +eu
    set +o pipefail
    KW_CACHE="${KW_CACHE:-${HOME:-/root}/.cache/kwcommonui}"
    KW_WINE_LOCALE="${KW_WINE_LOCALE:-zh_CN.UTF-8}"
    export KW_CACHE KW_WINE_LOCALE
    export WINEPREFIX="$KW_CACHE/wineprefix"
    KW__FONTCONFIG=$WINEPREFIX/kw-fontconfig.conf
    kw__fontconfig_env
    export WINEARCH=win64
    export WINEDEBUG="${KW_WINEDEBUG:--all}"
    local ov="winemenubuilder.exe=d"
    # winedbg: with it, a crashing program exits with status 0 (!) and, unless
    # ShowCrashDialog=0, waits on a dialog.  Without it: exit status 5
    # (0xC0000005 & 0xff), as a failing test must.
    [ "${KW_WINE_BACKTRACE:-0}" = 1 ] || ov="$ov;winedbg.exe=d"
    export WINEDLLOVERRIDES="${KW_WINEDLLOVERRIDES:+$KW_WINEDLLOVERRIDES;}$ov"
    export KW_WINE_ENV=1
    # Set only if the system locale is not available and we had to build it
    # under $KW_CACHE/locale (non-root without sudo).
    if [ -z "${KW__LOCPATH:-}" ] && [ -d "$KW_CACHE/locale/$KW_WINE_LOCALE" ]; then
        KW__LOCPATH="$KW_CACHE/locale"
    fi
    export KW__LOCPATH="${KW__LOCPATH:-}"
    kw__find_wine || true
}

# FONTCONFIG_FILE names our fontconfig file while it exists (a missing file
# would leave fontconfig, and so Wine, without any system font).
kw__fontconfig_env() {
    if [ -f "$KW__FONTCONFIG" ]; then
        export FONTCONFIG_FILE=$KW__FONTCONFIG
    elif [ "${FONTCONFIG_FILE:-}" = "$KW__FONTCONFIG" ]; then
        unset FONTCONFIG_FILE
    fi
}

# Run a command with the wine locale (and nothing else changed).
kw__wenv() {
    if [ -n "${KW__LOCPATH:-}" ]; then
        env LC_ALL="$KW_WINE_LOCALE" LOCPATH="$KW__LOCPATH" "$@"
    else
        env LC_ALL="$KW_WINE_LOCALE" "$@"
    fi
}

# The same, in a subshell without inherited fds, stdin from /dev/null and
# output to the wine log: for wine runs that may start a wineserver or the
# prefix's system processes, which must hold no pipe or lock of the caller.
kw__wenv_bg() {
    ( kw__close_fds; kw__wenv "$@" ) </dev/null >>"$KW_CACHE/wine.log" 2>&1
}

kw__as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo -n "$@"
    else
        return 126
    fi
}

# kw__apt_install PKG...  (apt-get update only if the plain install fails)
kw__apt_install() {
    local log="$KW_CACHE/apt.log"
    mkdir -p "$KW_CACHE" || return 1
    if ! command -v apt-get >/dev/null 2>&1; then
        kw__log "cannot install $* (no apt-get)"; return 1
    fi
    kw__log "installing $* (log: $log)"
    local -a cmd=(env DEBIAN_FRONTEND=noninteractive apt-get -y -q
                  -o DPkg::Lock::Timeout=300 install --no-install-recommends "$@")
    local rc=0
    kw__as_root "${cmd[@]}" >>"$log" 2>&1 || rc=$?
    [ $rc = 0 ] && return 0
    if [ $rc = 126 ]; then kw__log "need root (or passwordless sudo) to install $*"; return 1; fi
    kw__log "install failed, running apt-get update and retrying"
    kw__as_root env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 update >>"$log" 2>&1 \
        || { kw__log "apt-get update failed (see $log)"; return 1; }
    kw__as_root "${cmd[@]}" >>"$log" 2>&1 || { kw__log "apt-get install $* failed (see $log)"; return 1; }
}

# kw__font_file "package|file|face": the font's file, at its Debian path or
# where fontconfig has it (under the same name: font links name the file).
kw__font_file() {
    local file face f
    IFS='|' read -r _ file face <<<"$1"
    f=$file
    if [ ! -f "$f" ] && command -v fc-match >/dev/null 2>&1; then
        f=$(fc-match -f '%{file}' "$face" 2>/dev/null)
        [ "$(basename "$f")" = "$(basename "$file")" ] || f=""
    fi
    [ -n "$f" ] && [ -f "$f" ] && printf '%s\n' "$f"
}

kw__packages() {
    local -a need=()
    local font
    kw__find_wine || need+=(wine64)
    command -v Xvfb >/dev/null 2>&1 || need+=(xvfb)
    command -v xauth >/dev/null 2>&1 || need+=(xauth)
    for font in "${KW__FONTS[@]}"; do
        kw__font_file "$font" >/dev/null || need+=("${font%%|*}")
    done
    if [ ${#need[@]} -gt 0 ]; then
        kw__apt_install "${need[@]}" || return 1
        kw__find_wine || { kw__log "wine64 not found after install"; return 1; }
        command -v Xvfb >/dev/null 2>&1 || { kw__log "Xvfb not found after install"; return 1; }
        for font in "${KW__FONTS[@]}"; do
            kw__font_file "$font" >/dev/null || { kw__log "font ${font##*|} not found after install"; return 1; }
        done
    fi
    # Wine's own fonts (Marlett draws the caption buttons; without it they show
    # as "0 1 r").  Only a Recommends of libwine, so --no-install-recommends
    # drops it.  Not fatal.
    if [ ! -e /usr/share/wine/fonts/marlett.ttf ]; then
        kw__apt_install fonts-wine || kw__log "fonts-wine not installed (caption buttons will look odd)"
    fi
    return 0
}

# Does glibc know $1?  (what setlocale() inside wine will see)
kw__locale_ok() {
    local cm
    if [ -n "${KW__LOCPATH:-}" ]; then
        cm=$(LOCPATH="$KW__LOCPATH" LC_ALL="$1" locale charmap 2>/dev/null)
    else
        cm=$(LC_ALL="$1" locale charmap 2>/dev/null)
    fi
    [ "$cm" = UTF-8 ]
}

kw__locale() {
    local loc=$KW_WINE_LOCALE
    case $loc in C|POSIX|C.UTF-8|C.utf8) return 0 ;; esac
    kw__locale_ok "$loc" && return 0
    case $loc in *.UTF-8|*.utf8) ;; *)
        kw__log "KW_WINE_LOCALE=$loc is not available and only *.UTF-8 locales are generated"; return 1 ;;
    esac
    local base=${loc%.*}
    if [ ! -x /usr/sbin/locale-gen ] || [ ! -f "/usr/share/i18n/locales/$base" ]; then
        kw__apt_install locales || return 1
    fi
    # System-wide: enable it in /etc/locale.gen and run locale-gen.
    if kw__as_root true 2>/dev/null; then
        local line="$base.UTF-8 UTF-8"
        if grep -qE "^[[:space:]]*$base\.UTF-8[[:space:]]+UTF-8" /etc/locale.gen 2>/dev/null; then
            :
        elif grep -qE "^#[[:space:]]*$base\.UTF-8[[:space:]]+UTF-8" /etc/locale.gen 2>/dev/null; then
            kw__as_root sed -i -E "s/^#[[:space:]]*($base\.UTF-8[[:space:]]+UTF-8)/\1/" /etc/locale.gen || return 1
        else
            printf '%s\n' "$line" | kw__as_root tee -a /etc/locale.gen >/dev/null || return 1
        fi
        kw__log "generating locale $loc"
        kw__as_root /usr/sbin/locale-gen >>"$KW_CACHE/locale-gen.log" 2>&1 \
            || { kw__log "locale-gen failed (see $KW_CACHE/locale-gen.log)"; return 1; }
        kw__locale_ok "$loc" && return 0
    fi
    # No root: build it under the cache and point LOCPATH at it (wine only).
    if command -v localedef >/dev/null 2>&1 && [ -f "/usr/share/i18n/locales/$base" ]; then
        mkdir -p "$KW_CACHE/locale" || return 1
        localedef -i "$base" -f UTF-8 "$KW_CACHE/locale/$loc" >>"$KW_CACHE/locale-gen.log" 2>&1
        KW__LOCPATH="$KW_CACHE/locale"
        export KW__LOCPATH
        kw__locale_ok "$loc" && return 0
        KW__LOCPATH=""
    fi
    kw__log "locale $loc is not available and could not be generated"
    return 1
}

# Is a wineserver of OURS (the persistent one) running?
kw__our_server_alive() {
    [ -n "${KW__WINESERVER_PID:-}" ] && kw__pid_alive "$KW__WINESERVER_PID"
}

kw__pid_alive() {
    local st
    [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null || return 1
    # a zombie is not alive
    st=$(sed -n 's/.*) \(.\) .*/\1/p' "/proc/$1/stat" 2>/dev/null)
    [ "$st" != Z ]
}

# PID of the wineserver serving $WINEPREFIX: it chdirs into
# <tmp>/server-<dev>-<inode of the prefix> (Debian puts that under a random
# /tmp/wine-XXXXXX dir, so look the cwd up in /proc).
kw__server_pid() {
    local dev ino tag p c
    read -r dev ino < <(stat -L -c '%d %i' "$WINEPREFIX" 2>/dev/null) || return 1
    tag=$(printf 'server-%x-%x' "$dev" "$ino")
    for p in /proc/[0-9]*; do
        c=$(readlink "$p/cwd" 2>/dev/null) || continue
        case $c in
            */"$tag")
                case $(readlink "$p/exe" 2>/dev/null) in
                    *wineserver*) printf '%s\n' "${p#/proc/}"; return 0 ;;
                esac ;;
        esac
    done
    return 1
}

# Wait until no wineserver serves the prefix (flushes the registry to disk).
kw__server_wait() {
    if kw__our_server_alive; then return 0; fi   # persistent: never exits by itself
    timeout "${1:-60}" "$WINESERVER" -w 2>/dev/null
    local rc=$?
    [ $rc = 124 ] && kw__log "wineserver did not exit within ${1:-60}s"
    return $rc
}

# kw__utf16_hex TEXT: TEXT as UTF-16LE in .reg hex notation ("41,00,42,00").
kw__utf16_hex() {
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' ',,' | sed 's/^,//; s/,$//'
}

# The font links of the dialog face as a REG_MULTI_SZ: "file,face" per
# linked font, each NUL-terminated, then the closing NUL.
kw__font_links_hex() {
    local font file face hex="" nul=00,00
    for font in "${KW__FONTS[@]:1}"; do
        IFS='|' read -r _ file face <<<"$font"
        hex+="$(kw__utf16_hex "$(basename "$file"),$face"),$nul,"
    done
    printf '%s\n' "$hex$nul"
}

kw__write_reg() { # FILE : the prefix configuration as a UTF-16LE .reg file
    local s=$KW__FONT_FACE f
    {
        printf '\xff\xfe'
        {
            printf 'Windows Registry Editor Version 5.00\n\n'
            printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\n'
            for f in "宋体" "SimSun" "新宋体" "NSimSun" "MS Shell Dlg" "MS Shell Dlg 2" \
                     "Tahoma" "Microsoft YaHei" "微软雅黑"; do
                printf '"%s"="%s"\n' "$f" "$s"
            done
            printf '\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\n'
            printf '"%s"=hex(7):%s\n' "$s" "$(kw__font_links_hex)"
            # No desktop integration; never load Mono/Gecko (their installers
            # would pop up a dialog -- and hang a headless run -- when a Wine
            # upgrade triggers a prefix update).
            printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\n'
            printf '"winemenubuilder.exe"=""\n"mscoree"=""\n"mshtml"=""\n'
            # (X11 Driver "Managed" is set by kw_wine_start, per display.)
            printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Decorated"=-\n'
            # If winedbg is enabled (KW_WINE_BACKTRACE=1), never show its dialog.
            printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\n"ShowCrashDialog"=dword:00000000\n'
        } | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE
    } >"$1"
}

# The fontconfig file of every wine process (FONTCONFIG_FILE): the system's
# configuration, with text drawn without antialiasing.
kw__write_fontconfig() { # FILE
    cat >"$1" <<'KWEOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
KWEOF
}

kw__configure() {
    local stamp=$WINEPREFIX/.kw-configured
    local want="kw-wine-config v$KW__CONFIG_VERSION locale=$KW_WINE_LOCALE"
    if [ -f "$stamp" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$want" ]; then return 0; fi
    kw__log "configuring $WINEPREFIX"
    local font file fontsdir f
    # Wine finds system fonts through fontconfig; linking the files into the
    # prefix makes it independent of that (a duplicate is harmless: checked).
    fontsdir=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fontsdir" || return 1
    for font in "${KW__FONTS[@]}"; do
        file=$(kw__font_file "$font") || { kw__log "font ${font##*|} not found"; return 1; }
        ln -sfn "$file" "$fontsdir/$(basename "$file")" || return 1
    done
    # Debian's Wine 8 does not load its own fonts from /usr/share/wine/fonts
    # (fonts-wine): without Marlett, caption buttons, scroll-bar and combo
    # arrows draw as "0 1 r" / "u" in the CJK font.  Link the symbol fonts.
    for f in marlett.ttf symbol.ttf webdings.ttf wingding.ttf; do
        [ -f "/usr/share/wine/fonts/$f" ] && ln -sfn "/usr/share/wine/fonts/$f" "$fontsdir/$f"
    done
    kw__write_fontconfig "$KW__FONTCONFIG" || return 1
    kw__fontconfig_env
    local reg=$WINEPREFIX/kw-config.reg
    kw__write_reg "$reg" || return 1
    local winreg="Z:${reg//\//\\}"
    kw__wenv_bg "$WINE" regedit /S "$winreg" || { kw__log "regedit import failed"; return 1; }
    local out
    out=$( ( kw__close_fds; kw__wenv "$WINE" reg query \
             'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "MS Shell Dlg" \
           ) </dev/null 2>>"$KW_CACHE/wine.log" )
    case $out in *"$KW__FONT_FACE"*) ;; *)
        kw__log "registry check failed: MS Shell Dlg is not substituted"; return 1 ;;
    esac
    kw__server_wait 60 || return 1
    printf '%s\n' "$want" >"$stamp"
}

kw_wine_setup() {
    local -
    set +eu
    set +o pipefail
    kw__init_env
    mkdir -p "$KW_CACHE" || { kw__log "cannot create $KW_CACHE"; return 1; }
    # Fast path: everything already there.
    if [ -f "$WINEPREFIX/.kw-configured" ] && \
       [ "$(cat "$WINEPREFIX/.kw-configured" 2>/dev/null)" = \
         "kw-wine-config v$KW__CONFIG_VERSION locale=$KW_WINE_LOCALE" ] && \
       kw__find_wine && command -v Xvfb >/dev/null 2>&1 && kw__locale_ok "$KW_WINE_LOCALE"; then
        return 0
    fi
    local lockfd rc=0
    exec {lockfd}>"$KW_CACHE/.setup.lock" || return 1
    if ! flock -w 900 "$lockfd"; then
        kw__log "timed out waiting for another kw_wine_setup"; exec {lockfd}>&-; return 1
    fi
    kw__setup_locked || rc=$?
    exec {lockfd}>&-
    return $rc
}

kw__setup_locked() {
    kw__packages || return 1
    kw__locale || return 1
    if [ -d "$WINEPREFIX" ] && [ ! -f "$WINEPREFIX/system.reg" ]; then
        # Half-created (interrupted) prefix of ours: start over.
        kw__log "removing incomplete prefix $WINEPREFIX"
        rm -rf "$WINEPREFIX" || return 1
        kw__fontconfig_env
    fi
    if [ ! -d "$WINEPREFIX" ]; then
        kw__log "creating Wine prefix $WINEPREFIX (one time, ~10 s)"
        mkdir -p "$(dirname "$WINEPREFIX")" || return 1
        # The first run must already use the final locale: Wine records the
        # code page (HKCU\Software\Wine\Fonts\Codepages) and rewrites the
        # "MS Shell Dlg" substitute whenever it changes.
        if ! WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
                kw__wenv_bg "$WINE" wineboot -i; then
            kw__log "wineboot -i failed (see $KW_CACHE/wine.log)"
            kw__server_wait 30; rm -rf "$WINEPREFIX"; return 1
        fi
        kw__server_wait 120 || return 1
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            kw__log "wineboot did not create $WINEPREFIX/system.reg"; return 1
        fi
    fi
    kw__configure
}

kw__display_usable() {
    [ -n "${DISPLAY:-}" ] || return 1
    local n
    if command -v xdpyinfo >/dev/null 2>&1; then
        timeout 5 xdpyinfo >/dev/null 2>&1; return
    elif command -v xset >/dev/null 2>&1; then
        timeout 5 xset q >/dev/null 2>&1; return
    elif command -v xwininfo >/dev/null 2>&1; then
        timeout 5 xwininfo -root >/dev/null 2>&1; return
    fi
    case $DISPLAY in
        :[0-9]*) n=${DISPLAY#:}; n=${n%%.*}; [ -S "/tmp/.X11-unix/X$n" ] ;;
        *) return 0 ;;   # remote display, cannot check cheaply
    esac
}

kw__start_xvfb() {
    local first=${KW_XVFB_DISPLAY:-91} n pid dfile auth="" cookie i
    local screen=${KW_XVFB_SCREEN:-1280x1024x24}
    local log=$KW_CACHE/xvfb.log
    : >"$log"
    for ((n = first; n < first + 50; n++)); do
        [ -e "/tmp/.X11-unix/X$n" ] && continue
        if [ -e "/tmp/.X$n-lock" ]; then
            pid=$(tr -dc '0-9' <"/tmp/.X$n-lock" 2>/dev/null)
            [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && continue
        fi
        dfile=$KW_CACHE/xvfb-$n.displayfd
        rm -f "$dfile"
        local -a authargs=()
        auth=""
        if command -v xauth >/dev/null 2>&1; then
            auth=$KW_CACHE/xvfb-$n.auth
            cookie=$(mcookie 2>/dev/null || od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
            rm -f "$auth"
            if xauth -q -f "$auth" add ":$n" . "$cookie" >/dev/null 2>&1; then
                authargs=(-auth "$auth")
            else
                auth=""
            fi
        fi
        ( kw__close_fds; exec Xvfb ":$n" -screen 0 "$screen" -nolisten tcp "${authargs[@]}" \
              -displayfd 3 3>"$dfile" ) </dev/null >>"$log" 2>&1 &
        pid=$!
        disown "$pid" 2>/dev/null
        # Ready when Xvfb writes its display number to the displayfd file.
        for ((i = 0; i < 200; i++)); do
            [ -s "$dfile" ] && break
            kw__pid_alive "$pid" || break
            sleep 0.05
        done
        if [ -s "$dfile" ] && kw__pid_alive "$pid"; then
            rm -f "$dfile"
            KW__XVFB_PID=$pid
            KW__XVFB_AUTH=$auth
            KW__SAVED_DISPLAY=${DISPLAY-__unset__}
            KW__SAVED_XAUTHORITY=${XAUTHORITY-__unset__}
            export DISPLAY=":$n"
            if [ -n "$auth" ]; then export XAUTHORITY="$auth"; fi
            return 0
        fi
        kill "$pid" 2>/dev/null
        rm -f "$dfile" "$auth"
    done
    kw__log "could not start Xvfb on displays :$first..:$((first + 49)) (see $log)"
    return 1
}

# A tiny Windows program that attaches to the desktop and sleeps until
# kw_wine_stop.  Why: the first GUI process of a session starts
# explorer.exe /desktop, which INHERITS THAT PROCESS'S STDERR (Wine passes
# fd 2 on to children) and lives until 1 s after the last GUI process exits.
# Under ctest that kept every GUI test's output pipe open 1 s longer
# (measured: pipe EOF 1.23 s vs 0.10 s for a program that creates and
# destroys one window).  With the keeper, explorer is started once, by a
# process whose fds are closed, and stays up.  Built with the project's own
# MinGW compiler; without one the runs are just slower.
kw__keeper_exe() {
    local exe=$KW_CACHE/kw-desktop-keeper-v1.exe cc c
    if [ -f "$exe" ]; then printf '%s\n' "$exe"; return 0; fi
    cc=""
    for c in "${KW_MINGW_CC:-}" x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-gcc; do
        if [ -n "$c" ] && command -v "$c" >/dev/null 2>&1; then cc=$c; break; fi
    done
    [ -n "$cc" ] || return 1
    cat >"$KW_CACHE/kw-desktop-keeper.c" <<'KWEOF'
#include <windows.h>
/* kw-desktop-keeper [READY-FILE]: attach to the desktop (starting explorer),
   create READY-FILE, then sleep until killed (wineserver -k). */
int WINAPI WinMain(HINSTANCE inst, HINSTANCE prev, LPSTR cmd, int show)
{
    char path[MAX_PATH];
    int i = 0;
    (void)inst; (void)prev; (void)show;
    GetDesktopWindow();
    if (cmd && *cmd == '"') cmd++;
    while (cmd && cmd[i] && cmd[i] != '"' && i < MAX_PATH - 1) { path[i] = cmd[i]; i++; }
    path[i] = 0;
    if (i) {
        HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    for (;;) Sleep(INFINITE);
    return 0;
}
KWEOF
    if ! "$cc" -O2 -mwindows -o "$exe.tmp" "$KW_CACHE/kw-desktop-keeper.c" >>"$KW_CACHE/wine.log" 2>&1 \
       || ! mv -f "$exe.tmp" "$exe"; then
        rm -f "$exe.tmp"; return 1
    fi
    printf '%s\n' "$exe"
}

kw__start_keeper() {
    local exe ready i
    kw__pid_alive "${KW__KEEPER_PID:-}" && return 0
    KW__KEEPER_PID=""
    exe=$(kw__keeper_exe) || { kw__log "no MinGW compiler for the desktop keeper; GUI runs end ~1 s later"; return 1; }
    ready=$KW_CACHE/keeper.ready
    rm -f "$ready"
    ( kw__close_fds; exec env LC_ALL="$KW_WINE_LOCALE" ${KW__LOCPATH:+LOCPATH="$KW__LOCPATH"} \
          "$WINE" "$exe" "Z:${ready//\//\\}" ) </dev/null >>"$KW_CACHE/wine.log" 2>&1 &
    KW__KEEPER_PID=$!
    disown "$KW__KEEPER_PID" 2>/dev/null
    for ((i = 0; i < 200; i++)); do
        [ -e "$ready" ] && break
        kw__pid_alive "$KW__KEEPER_PID" || break
        sleep 0.05
    done
    [ -e "$ready" ] || kw__log "desktop keeper not ready (see $KW_CACHE/wine.log)"
    rm -f "$ready"
    return 0
}

# The run lock of the cache: an flock held on an fd of this shell from
# kw_wine_start to kw_wine_stop (the daemons close it; the programs of the
# run inherit it, which only keeps it while they live).
kw__run_lock() {
    [ -n "${KW__RUN_LOCK_FD:-}" ] && return 0
    local fd
    exec {fd}>>"$KW_CACHE/.run.lock" || { kw__log "cannot open $KW_CACHE/.run.lock"; return 1; }
    if ! flock -n "$fd"; then
        kw__log "waiting for another run that uses $KW_CACHE to end"
        if ! flock -w "${KW_RUN_LOCK_WAIT:-3600}" "$fd"; then
            kw__log "timed out waiting for the other run of $KW_CACHE"; exec {fd}>&-; return 1
        fi
    fi
    KW__RUN_LOCK_FD=$fd
}

kw__run_unlock() {
    [ -n "${KW__RUN_LOCK_FD:-}" ] || return 0
    exec {KW__RUN_LOCK_FD}>&-
    KW__RUN_LOCK_FD=""
}

kw_wine_start() {
    local -
    set +eu
    set +o pipefail
    kw_wine_setup || return 1
    # One run at a time per prefix: the prefix has one wineserver, and a run
    # that shared another's would lose its programs when that run's
    # kw_wine_stop kills the server (and its desktop lives on the other
    # run's display).  A second run on the same cache waits here.
    kw__run_lock || return 1
    # X display
    if kw__pid_alive "${KW__XVFB_PID:-}"; then
        :   # already started by us
    elif [ "${KW_USE_DISPLAY:-0}" = 1 ] && kw__display_usable; then
        KW__XVFB_PID=""
    else
        KW__XVFB_PID=""
        kw__start_xvfb || return 1
    fi
    # Persistent wineserver: later wine runs skip server start-up and the
    # system processes (services.exe, ...) stay up, so a trivial .exe starts
    # in a few tens of milliseconds.
    if ! kw__our_server_alive; then
        KW__WINESERVER_PID=""
        if kw__server_pid >/dev/null; then
            # A transient server (e.g. from the last wine run) exits ~3 s after
            # its last client; wait a little for it.
            timeout 6 "$WINESERVER" -w 2>/dev/null
        fi
        if kw__server_pid >/dev/null; then
            # Still there while we hold the run lock: left behind by a run
            # that was killed before its kw_wine_stop.  Its programs and
            # desktop belong to a display that may be gone: end it.
            kw__log "ending the wineserver $(kw__server_pid) left behind in $WINEPREFIX"
            "$WINESERVER" -k >/dev/null 2>&1
            timeout 10 "$WINESERVER" -w 2>/dev/null
        fi
        if kw__server_pid >/dev/null; then
            kw__log "the old wineserver $(kw__server_pid) of $WINEPREFIX does not exit"
            kw__run_unlock
            return 1
        else
            # Daemon mode returns once the server socket is ready.
            if ( kw__close_fds; exec "$WINESERVER" -p ) </dev/null >>"$KW_CACHE/wine.log" 2>&1; then
                KW__WINESERVER_PID=$(kw__server_pid)
                [ -n "$KW__WINESERVER_PID" ] || kw__log "wineserver for $WINEPREFIX not found after start"
            else
                kw__log "wineserver -p failed (see $KW_CACHE/wine.log); continuing without it"
            fi
        fi
    fi
    # Window management.  Under our Xvfb there is no window manager, and for a
    # "managed" window Wine waits up to 2 s for the WM on every DestroyWindow/
    # hide (measured: DestroyWindow 2050 ms vs 43 ms).  So under Xvfb windows
    # are unmanaged (Wine draws caption and frame, and handles activation
    # itself); on a real display (KW_USE_DISPLAY=1) the WM manages them.
    # This wine run also warms up: it boots the prefix's system processes
    # (services.exe, ...) with our fds closed, under the persistent server.
    local managed=Y
    [ -n "${KW__XVFB_PID:-}" ] && managed=N
    if [ "${KW__MANAGED:-}" != "$managed" ]; then
        if kw__wenv_bg "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$managed" /f; then
            KW__MANAGED=$managed
        else
            kw__log "could not set X11 Driver Managed=$managed (see $KW_CACHE/wine.log)"
        fi
    fi
    # Only with a server of our own: a shared one has its owner's keeper.
    if kw__our_server_alive; then kw__start_keeper; fi
    return 0
}

kw_wine_stop() {
    local -
    set +eu
    set +o pipefail
    local i
    if [ -n "${KW__WINESERVER_PID:-}" ]; then
        if [ -n "${WINESERVER:-}" ] && kw__pid_alive "$KW__WINESERVER_PID"; then
            # -k kills the wine processes and the server; the registry is
            # saved on the way out.
            "$WINESERVER" -k >/dev/null 2>&1
            for ((i = 0; i < 100; i++)); do
                kw__pid_alive "$KW__WINESERVER_PID" || break
                sleep 0.05
            done
            kw__pid_alive "$KW__WINESERVER_PID" && kill -9 "$KW__WINESERVER_PID" 2>/dev/null
        fi
        KW__WINESERVER_PID=""
    fi
    KW__KEEPER_PID=""    # killed by wineserver -k with the other wine processes
    if [ -n "${KW__XVFB_PID:-}" ]; then
        if kw__pid_alive "$KW__XVFB_PID"; then
            kill "$KW__XVFB_PID" 2>/dev/null
            for ((i = 0; i < 100; i++)); do
                kw__pid_alive "$KW__XVFB_PID" || break
                sleep 0.05
            done
            kw__pid_alive "$KW__XVFB_PID" && kill -9 "$KW__XVFB_PID" 2>/dev/null
        fi
        [ -n "${KW__XVFB_AUTH:-}" ] && rm -f "$KW__XVFB_AUTH"
        if [ "${KW__SAVED_DISPLAY-__unset__}" = __unset__ ]; then unset DISPLAY
        else export DISPLAY="$KW__SAVED_DISPLAY"; fi
        if [ "${KW__SAVED_XAUTHORITY-__unset__}" = __unset__ ]; then unset XAUTHORITY
        else export XAUTHORITY="$KW__SAVED_XAUTHORITY"; fi
        KW__XVFB_PID=""
        KW__XVFB_AUTH=""
    fi
    KW__MANAGED=""
    kw__run_unlock
    return 0
}

kw_wine_run() {
    local -
    set +eu
    set +o pipefail
    if [ $# -lt 1 ]; then kw__log "usage: kw_wine_run EXE [ARGS...]"; return 2; fi
    if [ -z "${WINE:-}" ] && ! kw__find_wine; then kw__log "wine64 not found (run kw_wine_setup)"; return 127; fi
    kw__wenv "$WINE" "$@"
}

kw_wine_screenshot() {
    local -
    set +eu
    set +o pipefail
    local out=${1:-}
    [ -n "$out" ] || { kw__log "usage: kw_wine_screenshot OUT.png"; return 2; }
    [ -n "${DISPLAY:-}" ] || { kw__log "no DISPLAY (run kw_wine_start)"; return 1; }
    if [ ! -x /usr/bin/import ] && ! command -v xwd >/dev/null 2>&1; then
        kw__apt_install imagemagick || return 1
    fi
    if [ -x /usr/bin/import ]; then
        /usr/bin/import -window root "$out"
    else
        xwd -root -silent | /usr/bin/convert xwd:- "$out"
    fi
}

kw__init_env
