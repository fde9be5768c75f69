#!/usr/bin/env bash
# Checks the Debian package that scripts/release.sh put into dist/ as a user meets it: installs
# it with apt, starts kennwerk through its menu entry on a virtual display and waits for its
# window, then removes the package with --purge and fails unless that leaves the file system as
# it was before the install. Needs root; installs the Debian packages it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

need_packages xvfb xauth xdotool libgtk-3-bin
debs=(dist/kennwerk_*.deb)
deb="$PWD/${debs[0]}"
[ -f "$deb" ] || { echo "No package in dist/: run scripts/release.sh first." >&2; exit 1; }
if dpkg-query -W -f='${Status}' kennwerk 2>/dev/null | grep -q "install ok installed"; then
  echo "kennwerk is installed already; remove it first, so that its removal can be checked." >&2
  exit 1
fi

# The package's dependencies come first, so that the file lists before and after differ only
# by what the package itself would leave behind.
mapfile -t depends < <(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/|.*//; s/ //g')
need_packages "${depends[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every path where a package can put files, less the records that dpkg and apt keep themselves.
file_list() {
  find /etc /opt /srv /usr /var \( -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache \
    -o -path /var/log -o -path /var/tmp \) -prune -o -print 2>/dev/null | sort
}
file_list >"$work/before"

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
for f in /usr/bin/kennwerk /usr/share/applications/kennwerk.desktop \
  /usr/share/icons/hicolor/256x256/apps/kennwerk.png \
  /usr/share/metainfo/org.example.kennwerk.metainfo.xml /usr/share/doc/kennwerk/copyright; do
  [ -f "$f" ] || { echo "The package did not install $f" >&2; exit 1; }
done

# Start it as the menu does, from the desktop entry, with a home of its own; poll for the window.
cat >"$work/start.sh" <<'EOF'
set -eu
HOME="$1/home" gtk-launch kennwerk
for _ in $(seq 300); do
  window=$(xdotool search --name '^Kennwerk$' 2>/dev/null | head -1) || true
  if [ -n "$window" ]; then
    pid=$(xdotool getwindowpid "$window")
    echo "kennwerk shows its window (process $pid)"
    kill "$pid"
    exit 0
  fi
  sleep 0.1
done
echo "kennwerk started from its menu entry showed no window within 30 s" >&2
exit 1
EOF
mkdir -p "$work/home"
started=ok
# On the virtual display even where a Wayland desktop runs, which kennwerk would take first.
GDK_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/start.sh" "$work" || started=failed

as_root env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq kennwerk
file_list >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/diff"; then
  echo "Removing kennwerk left the file system changed (< gone, > left behind):" >&2
  cat "$work/diff" >&2
  exit 1
fi
[ "$started" = ok ] || exit 1
echo "check-package.sh: $(basename "$deb") installs, starts from its menu entry and purges cleanly"
