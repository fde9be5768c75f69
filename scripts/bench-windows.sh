#!/usr/bin/env bash
# Prints the size of the product Kennwerk.exe and how long it takes under the 32-bit Wine that the
# tests use from the start of its process until its window shows, beside an empty window's
# start-up (Wine's own share) taken in turns with it, on a virtual display. The empty window is
# built with the product's toolchain and flags. Where Wine cannot run 32-bit code, a stripped
# 64-bit build of the same sources is timed instead, and the script says so.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/wine-prefix.sh

need_packages cmake ninja-build g++-mingw-w64-i686-win32 g++-mingw-w64-i686-posix \
  g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth fonts-open-sans fonts-liberation
need_wine32 || echo "wine32 could not be installed."

cmake --preset windows >/dev/null
cmake --build build/win32 --target kennwerk >/dev/null
product=build/win32/app/Kennwerk.exe
echo "product $product: $(stat -c %s "$product") bytes ($(( $(stat -c %s "$product") / 1024 )) KiB; goal 400 KiB at most)"

prefix="$PWD/build/wine-bench"
[ -d "$prefix" ] || make_wine_prefix "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
choose_wine_build
if [ "$wine_preset" = windows-tests ]; then
  bench_build=build/win32-bench
  cmake --preset windows -B "$bench_build" -DKENNWERK_BENCH=ON >/dev/null
  cmake --build "$bench_build" --target kennwerk_startup_bench >/dev/null
  timed="$product"
else
  bench_build="$wine_build"
  cmake --preset "$wine_preset" -DKENNWERK_BENCH=ON >/dev/null
  cmake --build "$bench_build" --target kennwerk kennwerk_startup_bench >/dev/null
  # Stripped like the product: Wine spends about 100 ms reading the test build's debug sections.
  timed="$wine_build/Kennwerk-stripped.exe"
  x86_64-w64-mingw32-strip -o "$timed" "$wine_build/app/Kennwerk.exe"
  echo "timed instead of the product: $timed, the 64-bit build of the same sources, stripped"
fi
# The first start of a prefix brings wineserver and its services up; that is not Kennwerk's.
# Wine goes before the display does, which it would otherwise report as broken.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
  '"$0" cmd /c exit 0 && "$0" "$1" "$2" "$3"; status=$?; wineserver -k; exit $status' \
  "$wine_loader" "$bench_build/bench/win32/kennwerk_startup_bench.exe" "Z:$PWD/$timed" "${1:-20}"
