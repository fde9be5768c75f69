#!/usr/bin/env bash
# Makes the README's screenshots of the native Linux program as it starts: docs/kennwerk-1x.png at
# zoom 1 and docs/kennwerk-2x.png at GTK's scale factor 2 (GDK_SCALE=2), each taken on an Xvfb
# display of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++ pkg-config libgtk-3-dev libfontconfig-dev fonts-open-sans \
  fonts-liberation xvfb xauth xdotool imagemagick
cmake --preset linux >/dev/null
cmake --build --preset linux --target kennwerk >/dev/null
mkdir -p docs

if [ -z "${KENNWERK_SCREENSHOT:-}" ]; then
  for scale in 1 2; do
    KENNWERK_SCREENSHOT="$PWD/docs/kennwerk-${scale}x.png" GDK_SCALE=$scale \
      GDK_BACKEND=x11 xvfb-run -a -s "-screen 0 3840x2160x24" bash "$0"
    echo "$PWD/docs/kennwerk-${scale}x.png"
  done
  exit 0
fi

# On the display: start kennwerk, wait for its first frame (the close box's green), take it.
build/linux/app/kennwerk &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --name '^Kennwerk$' 2>/dev/null | head -1) || true
  if [ -n "$window" ]; then
    import -window "$window" "$KENNWERK_SCREENSHOT" 2>/dev/null || true
    corner=$(convert "$KENNWERK_SCREENSHOT" -format "%[hex:p{$((690 * GDK_SCALE)),$((8 * GDK_SCALE))}]" \
      info: 2>/dev/null || true)
    [ "${corner:0:6}" = 95B968 ] && exit 0
  fi
  sleep 0.05
done
echo "screenshots.sh: kennwerk showed no window" >&2
exit 1
