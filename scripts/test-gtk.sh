#!/usr/bin/env bash
# Builds the native Linux program on GTK 3 and runs the GTK platform's tests, the full scenario
# on kennwerk included and the screen reader's reading of it over AT-SPI, on an Xvfb display
# without a window manager; the runs on screens of other scales and text sizes and the one under
# weston, a Wayland compositor, start displays of their own. strace reads the system calls of one
# save.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++ pkg-config libgtest-dev libgtk-3-dev libfontconfig-dev \
  fonts-open-sans fonts-liberation xvfb xauth xdotool xclip imagemagick x11-xserver-utils \
  dbus-daemon at-spi2-core python3-pyatspi strace weston wl-clipboard

started=$(date +%s)
cmake --preset linux
cmake --build --preset linux
status=0
# On X, even where a Wayland desktop runs: GTK would take that first (the Wayland run sets its own).
GDK_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build/linux/tests/gtk --output-on-failure --timeout 300 || status=$?
echo "test-gtk.sh: $(( $(date +%s) - started )) s"
exit $status
