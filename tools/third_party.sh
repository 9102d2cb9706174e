#!/usr/bin/env bash
# Build the project's third-party libraries for Windows x86-64 (MinGW-w64,
# posix thread model) from Debian's own sources, into a cache outside the repo:
#
#   googletest  static gtest/gmock  from /usr/src/googletest (package googletest)
#   sqlite3     sqlite3.dll         from `apt-get source sqlite3` (amalgamation)
#   expat       libexpat.dll        from `apt-get source expat`
#
# Usage: tools/third_party.sh [options] [LIB...]      (LIB: googletest sqlite3 expat)
#   -f, --force          rebuild the named libraries (all if none named)
#   -v, --verbose        stream build output to stderr (always kept in the log)
#   -p, --print-prefix   print the install prefix and exit
#   -h, --help           this text
#
# Environment:
#   KW_CACHE   cache root (default: $HOME/.cache/kwcommonui)
#              prefix: $KW_CACHE/win64/{include,lib,bin}, scratch: $KW_CACHE/build
#   KW_JOBS    parallel build jobs (default: nproc)
#
# Prints one line per library, "NAME VERSION: built" or "NAME VERSION: cached".
# A library counts as cached when $KW_CACHE/win64/.stamp-NAME-VERSION exists and
# every file it installed is still there. VERSION is the Debian version: for
# googletest the installed package's, for sqlite3/expat the newest source
# version apt knows (if apt has no source lists, any existing stamp is used).
# Anything else (a failed or interrupted build, a newer Debian version) is
# wiped and rebuilt from scratch. Needs root (or sudo) only to apt-get install
# missing tools, to add deb-src entries and to run apt-get update.
set -euo pipefail

readonly ALL_LIBS=(googletest sqlite3 expat)
readonly TRIPLE=x86_64-w64-mingw32

die()  { printf 'third_party.sh: error: %s\n' "$*" >&2; exit 1; }
note() { printf 'third_party.sh: %s\n' "$*" >&2; }
usage() { sed -n '/^# Usage:/,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; }

SCRIPT_DIR=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")
REPO_DIR=$(cd -- "$SCRIPT_DIR/.." && pwd -P)
TOOLCHAIN="$REPO_DIR/cmake/mingw-w64-x86_64.cmake"

KW_CACHE="${KW_CACHE:-$HOME/.cache/kwcommonui}"
PREFIX="$KW_CACHE/win64"
BUILD_ROOT="$KW_CACHE/build"
JOBS="${KW_JOBS:-$(nproc 2>/dev/null || echo 4)}"

FORCE=0 VERBOSE=0
declare -a WANT=()
while (($#)); do
  case "$1" in
    -f|--force) FORCE=1 ;;
    -v|--verbose) VERBOSE=1 ;;
    -p|--print-prefix) printf '%s\n' "$PREFIX"; exit 0 ;;
    -h|--help) usage; exit 0 ;;
    googletest|sqlite3|expat) WANT+=("$1") ;;
    *) usage >&2; die "unknown argument: $1" ;;
  esac
  shift
done
((${#WANT[@]})) || WANT=("${ALL_LIBS[@]}")
[[ "$KW_CACHE" == /* ]] || die "KW_CACHE must be an absolute path (got '$KW_CACHE')"

# Flags from the caller's environment would silently change what is cached.
unset CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_TOOLCHAIN_FILE CMAKE_PREFIX_PATH \
      CMAKE_GENERATOR CMAKE_BUILD_TYPE DESTDIR MAKEFLAGS
export DEBIAN_FRONTEND=noninteractive LC_ALL=C

mkdir -p "$PREFIX" "$BUILD_ROOT"
# One run at a time per cache.
exec 9>"$KW_CACHE/.lock"
if ! flock -n 9; then
  note "waiting for another run to release $KW_CACHE/.lock"
  flock 9 || die "cannot lock $KW_CACHE/.lock"
fi

# ---------------------------------------------------------------- cache checks

# Debian versions of source package $1 that apt knows, newest first, one a
# line; nothing if apt has no source lists (deb-src) yet. Cheap: reads apt's
# binary cache only.
apt_src_versions() {
  compgen -G '/var/lib/apt/lists/*_Sources*' >/dev/null || return 0
  local v i
  local -a sorted=()
  while read -r v; do  # insertion sort with Debian's version ordering
    for ((i = 0; i < ${#sorted[@]}; i++)); do
      dpkg --compare-versions "$v" gt "${sorted[i]}" && break
    done
    sorted=("${sorted[@]:0:i}" "$v" "${sorted[@]:i}")
  done < <(apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u)
  ((${#sorted[@]})) && printf '%s\n' "${sorted[@]}"
  return 0
}

# Debian version of the sources we would build $1 from ("" = unknown).
wanted_version() {
  case "$1" in
    googletest) dpkg-query -W -f='${db:Status-Abbrev}|${Version}' googletest 2>/dev/null \
                  | sed -n 's/^ii *|//p' ;;
    *) apt_src_versions "$1" | head -n 1 ;;
  esac
}

# Prints the cached version of $1 if its stamp is for version $2 (or for any
# version if $2 is empty, or if the stamp says $2 was already the newest when
# it was built but could not be downloaded) and all files of its manifest are
# present.
cached_version() {
  local lib=$1 want=$2 stamp ver f
  shopt -s nullglob
  local stamps=("$PREFIX/.stamp-$lib-"*)
  shopt -u nullglob
  ((${#stamps[@]} == 1)) || return 1
  stamp=${stamps[0]}
  ver=${stamp#"$PREFIX/.stamp-$lib-"}
  [[ -z "$want" || "$want" == "$ver" ]] || grep -qxF "newest=$want" "$stamp" || return 1
  [[ -s "$PREFIX/.manifest-$lib" ]] || return 1
  while IFS= read -r f; do [[ -e "$PREFIX/$f" ]] || return 1; done <"$PREFIX/.manifest-$lib"
  printf '%s' "$ver"
}

declare -a TODO=()
for lib in "${WANT[@]}"; do
  want=$(wanted_version "$lib")
  if ((FORCE == 0)) && ver=$(cached_version "$lib" "$want"); then
    echo "$lib $ver: cached"
  else
    TODO+=("$lib")
  fi
done
((${#TODO[@]})) || exit 0

# ------------------------------------------------------------- host packages

SUDO=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || die "not root and no sudo: cannot apt-get (run as root, or install what is missing)"
  SUDO=(sudo -E)
fi

APT_UPDATED=0
APT_LOG=$BUILD_ROOT/apt.log
apt_run() {  # apt_run ARGS...: apt-get as root, output to $APT_LOG
  printf '== apt-get %s\n' "$*" >>"$APT_LOG"
  "${SUDO[@]}" apt-get "$@" >>"$APT_LOG" 2>&1 && return 0
  tail -n 15 "$APT_LOG" | sed 's/^/  | /' >&2
  return 1
}

apt_update() {
  ((APT_UPDATED)) && return 0
  note "apt-get update"
  apt_run update || die "apt-get update failed (log: $APT_LOG)"
  APT_UPDATED=1
}

# Install packages (idempotent; only called with what is actually missing).
apt_install() {
  (($#)) || return 0
  note "apt-get install $*"
  compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null || apt_update
  local -a cmd=(install -y --no-install-recommends "$@")
  if ! apt_run "${cmd[@]}"; then
    ((APT_UPDATED)) && die "apt-get install $* failed (log: $APT_LOG)"
    note "retrying after apt-get update"
    apt_update
    apt_run "${cmd[@]}" || die "apt-get install $* failed (log: $APT_LOG)"
  fi
}

# command -> package, for everything the builds call.
ensure_tools() {
  local -a pkgs=()
  local -A need=(
    [dpkg-source]=dpkg-dev [apt-get]=apt [cmake]=cmake [ninja]=ninja-build
    [make]=make [tclsh]=tcl [gcc]="gcc libc6-dev" [xz]=xz-utils
    [$TRIPLE-gcc-posix]=gcc-mingw-w64-x86-64-posix
    [$TRIPLE-g++-posix]=g++-mingw-w64-x86-64-posix
    [$TRIPLE-windres]=binutils-mingw-w64-x86-64
    [$TRIPLE-objdump]=binutils-mingw-w64-x86-64
  )
  local cmd
  for cmd in "${!need[@]}"; do
    local -a p
    read -r -a p <<<"${need[$cmd]}"
    command -v "$cmd" >/dev/null || pkgs+=("${p[@]}")
  done
  # gcc without libc headers cannot build sqlite's host tools (lemon...).
  [[ -e /usr/include/stdio.h ]] || pkgs+=(libc6-dev)
  if [[ " ${TODO[*]} " == *" googletest "* && ! -f /usr/src/googletest/CMakeLists.txt ]]; then
    pkgs+=(googletest)
  fi
  ((${#pkgs[@]})) || return 0
  mapfile -t pkgs < <(printf '%s\n' "${pkgs[@]}" | sort -u)
  apt_install "${pkgs[@]}"
}

have_deb_src() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] && grep -Eq '^[[:space:]]*deb-src[[:space:]]' "$f" && return 0
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] && grep -Eiq '^Types:.*\bdeb-src\b' "$f" && return 0
  done
  return 1
}

# apt-get source needs deb-src entries. If there are none, mirror the 'deb'
# entries of debian.sources (URIs, Suites, Components, Signed-By) as deb-src.
ensure_deb_src() {
  local added=0
  if ! have_deb_src; then
    local src=/etc/apt/sources.list.d/debian.sources
    local dst=/etc/apt/sources.list.d/kw-debian-src.sources
    local body
    if [[ -f "$src" ]]; then
      # deb822: stanzas separated by blank lines, fields may continue on
      # lines starting with whitespace (e.g. an inline Signed-By key).
      body=$(awk '
        function flush() {
          if (isdeb && uris != "") {
            printf "%sTypes: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", sep, uris, suites, comps
            if (signed != "") printf "Signed-By: %s\n", signed
            sep = "\n"
          }
          isdeb = 0; uris = suites = comps = signed = ""; field = ""
        }
        /^[[:space:]]*#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        /^[[:space:]]/   { if (field == "signed-by") signed = signed "\n" $0; next }
        {
          name = tolower($0); sub(/:.*/, "", name)
          val = $0; sub(/^[^:]*:[[:space:]]*/, "", val)
          field = name
          if (name == "types")      { isdeb = (" " val " " ~ /[[:space:]]deb[[:space:]]/) }
          else if (name == "uris")  uris = val
          else if (name == "suites") suites = val
          else if (name == "components") comps = val
          else if (name == "signed-by") signed = val
        }
        END { flush() }' "$src")
    elif [[ -f /etc/apt/sources.list ]]; then
      dst=/etc/apt/sources.list.d/kw-debian-src.list
      body=$(sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list)
    fi
    [[ -n "${body:-}" ]] || die "no Debian 'deb' entries found to mirror as deb-src (looked at $src and /etc/apt/sources.list)"
    note "adding deb-src entries: $dst"
    printf '# Added by kwcommonui tools/third_party.sh for apt-get source.\n%s\n' "$body" \
      | "${SUDO[@]}" tee "$dst" >/dev/null || die "cannot write $dst"
    added=1
  fi
  if ((added)) || ! compgen -G '/var/lib/apt/lists/*_Sources*' >/dev/null; then
    apt_update
  fi
}

# ------------------------------------------------------------------ building

LOG=""
# Run a build step, output to $LOG (and stderr with -v). Steps run in the
# background and are waited for, so that a signal reaches on_signal at once.
run() {
  if ((VERBOSE)); then
    { "$@" 2>&1 | tee -a "$LOG" >&2; } &
  else
    "$@" >>"$LOG" 2>&1 &
  fi
  wait $!
}

# On INT/TERM/HUP stop every process this script started (ninja, make, the
# compilers...), not just the shell; the unstamped library is rebuilt from
# scratch next time.
on_signal() {
  trap - INT TERM HUP
  local -a pids=()
  collect_children() {
    local c
    for c in $(pgrep -P "$1" 2>/dev/null); do pids+=("$c"); collect_children "$c"; done
  }
  if command -v pgrep >/dev/null; then collect_children $$; fi
  if ((${#pids[@]})); then kill -TERM "${pids[@]}" 2>/dev/null || true; fi
  printf 'third_party.sh: interrupted%s\n' "${LOG:+ (log: $LOG)}" >&2
  exit 130
}
trap on_signal INT TERM HUP

# Fetch and unpack Debian source package $1 into $WORK/src, trying the
# versions apt knows newest first (a mirror may lack some files of the newest
# one). Sets SRC (unpacked tree) and VER (version fetched).
fetch_source() {
  local pkg=$1 v dir
  local -a versions
  mapfile -t versions < <(apt_src_versions "$pkg")
  ((${#versions[@]})) || { echo "apt knows no source package $pkg" >>"$LOG"; return 1; }
  for v in "${versions[@]}"; do
    rm -rf "$WORK/src" && mkdir -p "$WORK/src" || return 1
    echo "== apt-get source $pkg=$v" >>"$LOG"
    cd "$WORK/src" || return 1
    if run apt-get source --only-source "$pkg=$v"; then
      dir=$(find "$WORK/src" -mindepth 1 -maxdepth 1 -type d -name "$pkg-*" -print -quit)
      if [[ -n "$dir" ]]; then
        [[ "$v" == "${versions[0]}" ]] \
          || note "$pkg: newest source ${versions[0]} could not be fetched, using $v"
        SRC=$dir VER=$v
        return 0
      fi
    fi
  done
  echo "no version of source package $pkg could be fetched: ${versions[*]}" >>"$LOG"
  return 1
}

cmake_build() {  # cmake_build SRC BLD [ -D... ]
  local src=$1 bld=$2; shift 2
  run cmake -S "$src" -B "$bld" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DKW_THIRD_PARTY_PREFIX="$PREFIX" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_INSTALL_BINDIR=bin \
    -DCMAKE_INSTALL_INCLUDEDIR=include "$@" || return 1
  run cmake --build "$bld" --parallel "$JOBS" || return 1
  DESTDIR="$STAGE" run cmake --install "$bld" || return 1
}

# build_LIB: build in $WORK from $SRC, install into $STAGE$PREFIX.
build_googletest() {
  cmake_build /usr/src/googletest "$WORK/build" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_disable_pthreads=OFF -Dgtest_build_tests=OFF -Dgmock_build_tests=OFF
}

build_sqlite3() {
  local src=$SRC cc=$TRIPLE-gcc-posix
  # Debian ships the full tree: generate the amalgamation with host tools.
  mkdir -p "$WORK/host" && cd "$WORK/host" || return 1
  run env CC=gcc "$src/configure" --disable-tcl --disable-readline \
    --disable-editline --disable-shared || return 1
  run make -j"$JOBS" sqlite3.c sqlite3.h || return 1
  local ext=$WORK/host/sqlite3ext.h
  [[ -f "$ext" ]] || ext=$src/src/sqlite3ext.h
  mkdir -p "$WORK/win" && cd "$WORK/win" || return 1
  run "$cc" -O2 -DSQLITE_THREADSAFE=1 '-DSQLITE_API=__declspec(dllexport)' \
    -I"$WORK/host" -c "$WORK/host/sqlite3.c" -o sqlite3.o || return 1
  run "$cc" -shared -static-libgcc -o sqlite3.dll sqlite3.o \
    -Wl,--out-implib,libsqlite3.dll.a || return 1
  local d=$STAGE$PREFIX
  mkdir -p "$d/bin" "$d/lib" "$d/include" || return 1
  cp sqlite3.dll "$d/bin/" && cp libsqlite3.dll.a "$d/lib/" \
    && cp "$WORK/host/sqlite3.h" "$ext" "$d/include/"
}

build_expat() {
  local src=$SRC top
  if [[ -f "$src/CMakeLists.txt" ]]; then top=$src; else top=$src/expat; fi
  [[ -f "$top/CMakeLists.txt" ]] || { echo "no CMakeLists.txt in $src" >>"$LOG"; return 1; }
  # Debian's backported CVE fixes (e.g. CVE-2024-8176 in 2.5.0-1+deb12u2) test
  # '#if XML_DTD == 1', as autotools defines it (Debian builds with autotools);
  # expat 2.5.0's CMake template defines XML_DTD/XML_NS empty. Define them to
  # 1, as autotools and later upstream releases do.
  sed -i -E 's/^#cmakedefine (XML_DTD|XML_NS)[[:space:]]*$/#cmakedefine \1 1/' \
    "$top/expat_config.h.cmake" || return 1
  cmake_build "$top" "$WORK/build" \
    -DEXPAT_SHARED_LIBS=ON -DEXPAT_CHAR_TYPE=char \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_FUZZERS=OFF \
    -DCMAKE_SHARED_LINKER_FLAGS=-static-libgcc || return 1
  rm -rf "$STAGE$PREFIX/share/doc"  # AUTHORS, changelog: not wanted in the prefix
  rmdir "$STAGE$PREFIX/share" 2>/dev/null || true
}

# Every DLL must be a PE32+ x86-64 image.
check_dlls() {
  local f fmt
  while IFS= read -r f; do
    fmt=$("$TRIPLE-objdump" -f "$f" | sed -n 's/.*file format //p')
    [[ "$fmt" == pei-x86-64 ]] || { echo "$f: not PE32+ x86-64 ($fmt)" >>"$LOG"; return 1; }
  done < <(find "$STAGE$PREFIX" -name '*.dll')
}

# Remove every trace of $1 from the prefix (files of its last manifest,
# stamps) and its scratch directory.
wipe_lib() {
  local lib=$1 f
  rm -f "$PREFIX/.stamp-$lib-"*
  if [[ -f "$PREFIX/.manifest-$lib" ]]; then
    while IFS= read -r f; do
      [[ -n "$f" && "$f" != /* && "$f" != *..* ]] && rm -f "$PREFIX/$f"
    done <"$PREFIX/.manifest-$lib"
    rm -f "$PREFIX/.manifest-$lib"
    find "$PREFIX" -mindepth 1 -type d -empty -delete
  fi
  rm -rf "${BUILD_ROOT:?}/$lib"
}

build_lib() {  # build_lib LIB NEWEST-KNOWN-VERSION
  local lib=$1 newest=$2 t0=$SECONDS
  WORK=$BUILD_ROOT/$lib STAGE=$BUILD_ROOT/$lib/stage LOG=$BUILD_ROOT/$lib.log
  SRC=/usr/src/googletest VER=$newest
  wipe_lib "$lib"
  mkdir -p "$WORK"
  : >"$LOG"
  local ok=1
  if [[ $lib != googletest ]]; then fetch_source "$lib" || ok=0; fi
  cd "$BUILD_ROOT"
  if ((ok)); then
    ( cd "$WORK" && "build_$lib" ) &
    wait $! && check_dlls || ok=0
  fi
  if ((ok)) && [[ -d "$STAGE$PREFIX" ]]; then
    # Manifest first, then files, then the stamp: an interrupted copy leaves
    # no stamp, and the manifest lets the next run remove the leftovers.
    (cd "$STAGE$PREFIX" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' | sort) \
      >"$PREFIX/.manifest-$lib"
    cp -a "$STAGE$PREFIX/." "$PREFIX/"
    printf 'built=%s\nnewest=%s\n' "$(date -u +%FT%TZ)" "$newest" >"$PREFIX/.stamp-$lib-$VER"
    rm -rf "$WORK"
    echo "$lib $VER: built ($((SECONDS - t0))s)"
  else
    printf 'third_party.sh: error: building %s failed; last lines of %s:\n' "$lib" "$LOG" >&2
    tail -n 25 "$LOG" | sed 's/^/  | /' >&2
    exit 1
  fi
}

[[ -f "$TOOLCHAIN" ]] || die "toolchain file missing: $TOOLCHAIN"
ensure_tools
for lib in "${TODO[@]}"; do
  [[ $lib == googletest ]] || { ensure_deb_src; break; }
done
for lib in "${TODO[@]}"; do
  ver=$(wanted_version "$lib")
  if [[ -z "$ver" ]]; then
    case "$lib" in
      googletest) die "package googletest is not installed (apt-get install googletest)" ;;
      *) die "apt knows no source package '$lib' (check the deb-src entries, then apt-get update)" ;;
    esac
  fi
  build_lib "$lib" "$ver"
done
