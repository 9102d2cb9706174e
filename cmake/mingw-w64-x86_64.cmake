# CMake toolchain file: cross-compile for 64-bit Windows with Debian's
# MinGW-w64 compilers (posix thread model, i.e. winpthreads + std::thread).
#
#   cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Used by tools/third_party.sh (which builds googletest, sqlite3 and expat
# into a cache outside the repo) and by the main project. The cache prefix is
# "$KW_CACHE/win64", KW_CACHE defaulting to "$HOME/.cache/kwcommonui" exactly
# as in tools/third_party.sh. It is put on CMAKE_FIND_ROOT_PATH and on
# CMAKE_PREFIX_PATH, so find_package(GTest CONFIG), find_package(expat CONFIG),
# find_package(SQLite3) and plain find_library/find_path all see it.
#
# CMAKE_CROSSCOMPILING_EMULATOR is deliberately not set here: the main
# project sets it (wine) itself.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_kw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${_kw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_kw_triple}-g++-posix)
set(CMAKE_RC_COMPILER  ${_kw_triple}-windres)

# Third-party prefix. An explicit -DKW_THIRD_PARTY_PREFIX=... wins; otherwise
# it is derived from the environment, the same way the script does it.
if(NOT KW_THIRD_PARTY_PREFIX)
  if(NOT "$ENV{KW_CACHE}" STREQUAL "")
    set(_kw_cache "$ENV{KW_CACHE}")
  else()
    set(_kw_cache "$ENV{HOME}/.cache/kwcommonui")
  endif()
  set(KW_THIRD_PARTY_PREFIX "${_kw_cache}/win64")
  unset(_kw_cache)
endif()
# try_compile() projects re-read this file; hand them the same value.
# (list(FIND) rather than IN_LIST: projects with an old
# cmake_minimum_required, like expat's, run this with CMP0057 unset.)
list(FIND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KW_THIRD_PARTY_PREFIX _kw_idx)
if(_kw_idx EQUAL -1)
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KW_THIRD_PARTY_PREFIX)
endif()

# Target roots: the MinGW-w64 sysroot and the third-party cache prefix.
set(CMAKE_FIND_ROOT_PATH /usr/${_kw_triple} "${KW_THIRD_PARTY_PREFIX}")

# Host programs (cmake, tclsh, wine, ...) from the host; headers, libraries
# and package configs only from the target roots. A CMAKE_PREFIX_PATH entry
# that already lies under a root (like the cache prefix) is used as is.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

list(FIND CMAKE_PREFIX_PATH "${KW_THIRD_PARTY_PREFIX}" _kw_idx)
if(_kw_idx EQUAL -1)
  list(APPEND CMAKE_PREFIX_PATH "${KW_THIRD_PARTY_PREFIX}")
endif()

unset(_kw_idx)
unset(_kw_triple)
