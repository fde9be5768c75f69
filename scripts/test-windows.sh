#!/usr/bin/env bash
# The Windows build: the 32-bit product Kennwerk.exe (statically linked, importing system DLLs
# only), and the Win32 platform's tests under Wine on a virtual display, the full scenario on the
# product itself. Where Wine cannot run 32-bit code, the tests run as a 64-bit build under wine64.
# Installs the Debian packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/wine-prefix.sh

need_packages cmake ninja-build googletest g++-mingw-w64-i686-win32 g++-mingw-w64-i686-posix \
  g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth fonts-open-sans fonts-liberation
need_wine32 || echo "wine32 could not be installed."

# An exe whose manifest names another processor does not start on Windows.
manifest_names() {
  grep -aq "processorArchitecture=\"$2\"" "$1" || { echo "$1: manifest does not name $2" >&2; exit 1; }
}

started=$(date +%s)

cmake --preset windows
cmake --build build/win32 --target kennwerk
exe=build/win32/app/Kennwerk.exe
imports=$(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print $3 }')
if grep -Eiq 'libstdc|libgcc|winpthread' <<<"$imports"; then
  echo "Kennwerk.exe imports a runtime DLL:" $imports >&2
  exit 1
fi
# Saving and screen readers load these when first needed; imported, every start-up would pay.
if grep -Eiq 'comdlg32|shell32|oleacc|oleaut32' <<<"$imports"; then
  echo "Kennwerk.exe imports a DLL that it should load when first needed:" $imports >&2
  exit 1
fi
echo "Kennwerk.exe: $(stat -c %s "$exe") bytes; imports:" $imports
manifest_names "$exe" X86

make_wine_prefix "$PWD/build/wine-tests"
choose_wine_build
cmake --preset "$wine_preset"
cmake --build "$wine_build" --target win32_tests clipboard_reader kennwerk
[ "$wine_preset" = windows-tests ] || manifest_names "$wine_build/app/Kennwerk.exe" amd64
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$wine_build/tests/win32" --output-on-failure --timeout 300 || status=$?
wineserver -k || true
echo "test-windows.sh: $(( $(date +%s) - started )) s"
exit $status
