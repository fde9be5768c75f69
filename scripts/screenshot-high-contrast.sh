#!/usr/bin/env bash
# Makes the README's picture of the window in high contrast: the native program with
# GTK_THEME=HighContrastInverse on an Xvfb display of its own, after one press on "generiere
# Passwort", written to docs/kennwerk-high-contrast.png (or the path given). Installs the Debian
# packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++ pkg-config libgtest-dev libgtk-3-dev libfontconfig-dev \
  fonts-open-sans fonts-liberation xvfb xauth xdotool imagemagick
out=${1:-docs/kennwerk-high-contrast.png}
cmake --preset linux
cmake --build --preset linux --target kennwerk
mkdir -p "$(dirname "$out")"

if [ -z "${KENNWERK_SCREENSHOT_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env KENNWERK_SCREENSHOT_DISPLAY=1 "$0" "$out"
fi

GTK_THEME=HighContrastInverse build/linux/app/kennwerk &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Polls the command until it succeeds, up to 30 s.
wait_for() {
  local end=$((SECONDS + 30))
  until "$@"; do
    [ $SECONDS -lt $end ] || { echo "screenshot: gave up waiting for: $*" >&2; exit 1; }
    sleep 0.1
  done
}
shown() { window=$(xdotool search --onlyvisible --name '^Kennwerk$' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
wait_for shown
eval "$(xdotool getwindowgeometry --shell "$window")"
# The generate button's middle, in the window's client area; then the pointer goes out of the way.
xdotool mousemove "$((X + 307))" "$((Y + 118))" click 1 mousemove "$((X + 600))" "$((Y + 590))"
# The reveal has ended once the last column of the bar's line under the password field is no
# longer the window's colour: only the resting bar reaches it.
pixel() { import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
window_colour=$(pixel 30 300)
resting() { [ "$(pixel 655 246)" != "$window_colour" ]; }
wait_for resting
import -window "$window" "$out"
echo "$out"
