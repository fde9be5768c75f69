#!/usr/bin/env bash
# Builds the release (scripts/release.sh: Kennwerk.exe, the Debian package, SHA256SUMS) twice,
# from clean copies of the sources in two folders of different names and depths, and fails unless
# both dist/ folders are the same bytes: anyone who rebuilds a published file from its sources
# must get that file back. The checked release is left in dist/. Prints the sums and the time
# taken. Installs the Debian packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$(date +%s)
# Both copies are dated by the last commit here; the copies themselves carry no git history.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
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
  (cd "$copy" && bash scripts/release.sh >"$work/release.log" 2>&1) || {
    cat "$work/release.log" >&2
    exit 1
  }
done

if ! diff -r "${copies[0]}/dist" "${copies[1]}/dist" >/dev/null; then
  echo "The release is not reproducible: two builds in different folders differ." >&2
  for file in "${copies[0]}"/dist/*; do
    name=$(basename "$file")
    if ! cmp -s "$file" "${copies[1]}/dist/$name"; then
      echo "$name differs at these bytes (offset, octal values):" >&2
      cmp -l "$file" "${copies[1]}/dist/$name" | head -20 >&2
    fi
  done
  exit 1
fi
rm -rf dist
cp -r "${copies[0]}/dist" dist
rm -rf "$work"
echo "Release reproducible (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH), in dist/:"
(cd dist && ls -l Kennwerk.exe kennwerk_*.deb && cat SHA256SUMS)
echo "check-reproducible.sh: $(( $(date +%s) - started )) s"
