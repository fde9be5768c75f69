#!/usr/bin/env bash
# Builds Kennwerk.exe and starts it under Wine on the current display, installing the Debian
# packages it needs. Where Wine cannot run 32-bit code, the 64-bit build of the same sources is
# started instead, and the script says so.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/wine-prefix.sh

need_packages cmake ninja-build g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-posix wine wine64 \
  fonts-open-sans fonts-liberation
need_wine32 || echo "wine32 could not be installed."

cmake --preset windows
cmake --build build/win32 --target kennwerk
prefix="$PWD/build/wine-start"
[ -d "$prefix" ] || make_wine_prefix "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if wine_runs_32bit; then
  exec /usr/lib/wine/wine build/win32/app/Kennwerk.exe
fi
echo "Wine cannot run 32-bit programs here: starting the 64-bit build instead."
cmake --preset windows-tests-64
cmake --build build/win64 --target kennwerk
exec /usr/lib/wine/wine64 build/win64/app/Kennwerk.exe
