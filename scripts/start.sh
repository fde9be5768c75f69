#!/usr/bin/env bash
# Builds the native Linux program (GTK 3) and starts it on the current desktop (natively on
# Wayland, else on the X display), installing the Debian packages it needs. The Windows product
# under Wine has its own command: scripts/start-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++ pkg-config libgtest-dev libgtk-3-dev libfontconfig-dev \
  fonts-open-sans fonts-liberation
cmake --preset linux
cmake --build --preset linux --target kennwerk
exec build/linux/app/kennwerk
