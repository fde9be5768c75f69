#!/usr/bin/env bash
# Builds Kennwerk.exe twice from clean copies of the sources in two folders of different names and
# depths, and fails unless both builds are the same bytes: anyone who rebuilds a published exe from
# its sources must get that exe back. Prints the exe's size and SHA-256 and the time taken.
# Installs the Debian packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages cmake ninja-build g++-mingw-w64-i686-win32 binutils-mingw-w64-i686

started=$(date +%s)
work="$PWD/build/reproducible"
rm -rf "$work"
copies=("$work/one" "$work/second-copy/of/the/sources")

# The tracked files as they are in the work tree, so that uncommitted changes are checked too.
copy_sources() {
  mkdir -p "$1"
  git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf - | tar -xf - -C "$1"
}

for copy in "${copies[@]}"; do
  copy_sources "$copy"
  (cd "$copy" && cmake --preset windows >/dev/null && cmake --build build/win32 --target kennwerk >/dev/null)
done

exes=("${copies[0]}/build/win32/app/Kennwerk.exe" "${copies[1]}/build/win32/app/Kennwerk.exe")
if ! cmp -s "${exes[@]}"; then
  echo "Kennwerk.exe is not reproducible: two builds differ at these bytes (offset, octal values):" >&2
  cmp -l "${exes[@]}" | head -20 >&2
  exit 1
fi
echo "Kennwerk.exe reproducible: $(stat -c %s "${exes[0]}") bytes, sha256 $(sha256sum "${exes[0]}" | cut -d' ' -f1)"
rm -rf "$work"
echo "check-reproducible.sh: $(( $(date +%s) - started )) s"
