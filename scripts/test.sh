#!/usr/bin/env bash
# Builds Kennwerk and runs every test, installing the Debian packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++ pkg-config libgtest-dev libpng-dev python3 desktop-file-utils \
  appstream
cmake --preset headless
cmake --build --preset headless
ctest --preset headless

# The native Linux program and the GTK platform's tests under Xvfb.
bash scripts/test-gtk.sh

# The Windows product and the Win32 platform's tests under Wine.
bash scripts/test-windows.sh

# Two builds of the release (the exe and the Debian package) in differently named folders are the
# same bytes; the release stays in dist/.
bash scripts/check-reproducible.sh
