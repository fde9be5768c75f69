# Sourced by the Windows scripts: a fresh Wine prefix under the given folder, quiet, with the
# program's font faces mapped to installed ones ("Segoe Ui" -> Open Sans, "Arial" -> Liberation
# Sans). Exports WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES.
make_wine_prefix() {
  export WINEPREFIX="$1"
  export WINEDEBUG=-all
  # No Mono or Gecko: nothing here needs them, and their installers would ask.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  # A 64-bit prefix: it runs 64-bit programs, and 32-bit ones where wine32 is installed.
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
  local key='HKCU\Software\Wine\Fonts\Replacements'
  /usr/lib/wine/wine64 reg add "$key" /v "Segoe Ui" /t REG_SZ /d "Open Sans" /f >/dev/null 2>&1
  /usr/lib/wine/wine64 reg add "$key" /v "Arial" /t REG_SZ /d "Liberation Sans" /f >/dev/null 2>&1
  wineserver -w
}

# Whether Wine runs 32-bit programs here: wine32 is installed and the kernel executes 32-bit
# code (some virtual machines' kernels have no IA32 emulation). Needs WINEPREFIX. Waits for the
# prefix's wineserver to end: one started without a display would keep later windows unseen.
wine_runs_32bit() {
  local runs=0
  [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine cmd /c exit 0 >/dev/null 2>&1 || runs=1
  wineserver -w
  return $runs
}

# Chooses the build that runs under Wine here: the 32-bit one, or else the same sources as
# 64-bit. Sets wine_preset, wine_build (its folder) and wine_loader, and says when it falls back.
choose_wine_build() {
  if wine_runs_32bit; then
    wine_preset=windows-tests wine_build=build/win32-tests wine_loader=/usr/lib/wine/wine
  else
    echo "Wine cannot run 32-bit programs here (no wine32, or a kernel without IA32 emulation):" \
      "using the 64-bit build of the same sources."
    wine_preset=windows-tests-64 wine_build=build/win64 wine_loader=/usr/lib/wine/wine64
  fi
}
