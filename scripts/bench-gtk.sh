#!/usr/bin/env bash
# Prints the native Linux program's start-up (to its window shown), resident memory and idle
# wake-ups beside an empty GTK window of the same size, on an Xvfb display, and again at GTK's
# scale factor 2 (GDK_SCALE=2 on a 3840 x 2160 screen) for both. A build of its own, beside the
# linux preset's, optimised for size as the Debian package's program is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++ pkg-config libgtk-3-dev libfontconfig-dev libx11-dev \
  fonts-open-sans fonts-liberation xvfb xauth
cmake --preset linux -B build/linux-bench -DCMAKE_BUILD_TYPE=MinSizeRel -DKENNWERK_TESTS=OFF \
  -DKENNWERK_BENCH=ON >/dev/null
cmake --build build/linux-bench --target kennwerk kennwerk_gtk_bench empty_gtk_window >/dev/null
program=build/linux-bench/app/kennwerk
echo "kennwerk: $(stat -c %s "$program") bytes"
bench=build/linux-bench/bench/gtk/kennwerk_gtk_bench
empty=build/linux-bench/bench/gtk/empty_gtk_window
# On X, even where a Wayland desktop runs: kennwerk would take that first.
export GDK_BACKEND=x11
echo "At scale 1, load $(cut -d' ' -f1-3 /proc/loadavg):"
xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$program" "$empty" "${1:-20}"
echo "At scale 2 (GDK_SCALE=2, 3840 x 2160), load $(cut -d' ' -f1-3 /proc/loadavg):"
GDK_SCALE=2 xvfb-run -a -s "-screen 0 3840x2160x24" "$bench" "$program" "$empty" "${1:-20}" 1.25
