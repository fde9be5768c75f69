#!/usr/bin/env bash
# Builds the release into dist/: the Windows product Kennwerk.exe, the Debian package
# kennwerk_<version>_<arch>.deb of the native program, and SHA256SUMS over both. Every build starts
# from an empty folder, and the same sources give the same bytes wherever they are checked out:
# time stamps come from SOURCE_DATE_EPOCH, the time of the last commit. Installs the Debian
# packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++ pkg-config git dpkg-dev libgtk-3-dev \
  g++-mingw-w64-i686-win32 binutils-mingw-w64-i686

# A copy without git history (an unpacked source archive) must say when it was made.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
# Nothing of the machine that builds may end up in the files: not its locale, time zone or umask.
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

rm -rf build/release dist
mkdir -p dist

# The exe holds no time at all (its link writes no time stamp), so it is built without
# SOURCE_DATE_EPOCH, which the linker would otherwise write there: it is then the same file that
# `cmake --preset windows` builds anywhere, and this script's checks cover that build too.
env -u SOURCE_DATE_EPOCH cmake --preset release-windows
env -u SOURCE_DATE_EPOCH cmake --build --preset release-windows --target kennwerk
cp build/release/win32/app/Kennwerk.exe dist/

# Debian's hardening flags for the native program (stack protector, fortified calls, read-only
# relocations, position-independent executable), as Debian's own packages are built.
CFLAGS=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CFLAGS)
CXXFLAGS=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
CPPFLAGS=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
LDFLAGS=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS" LDFLAGS="$LDFLAGS" \
  cmake --preset release-linux
cmake --build --preset release-linux
(cd build/release/linux && cpack)
cp build/release/linux/kennwerk_*.deb dist/

(cd dist && sha256sum Kennwerk.exe kennwerk_*.deb >SHA256SUMS)
echo "dist/ (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
cat dist/SHA256SUMS
