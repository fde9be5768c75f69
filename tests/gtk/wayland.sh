#!/usr/bin/env bash
# Kennwerk on a Wayland desktop without X: weston, shown in a window of an X server of its own
# (Xvfb, larger than weston's output, so that xdotool can bring the pointer in from outside it),
# and kennwerk started with no DISPLAY at all. The
# window appears where the compositor puts it, with the app id that names kennwerk.desktop; a
# click generates, a click copies, and wl-paste reads the password and the password manager hint
# as another Wayland program would.
#
#   wayland.sh KENNWERK
set -euo pipefail
kennwerk=$1

if [ -z "${KENNWERK_WAYLAND_STARTED:-}" ]; then
  export KENNWERK_WAYLAND_STARTED=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$0" "$@"
fi

work=$(mktemp -d)
chmod 700 "$work"
trap 'kill ${pid:-} ${weston:-} 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "wayland: $*" >&2
  exit 1
}
source "$(dirname "$0")/polling.sh"

# No panel: nothing of weston's own lies under the pointer where a click could start a program.
export XDG_RUNTIME_DIR=$work
printf '[shell]\npanel-position=none\n' >"$work/weston.ini"
weston --backend=x11-backend.so --use-pixman --width=1280 --height=1024 --socket=kennwerk-test \
  --idle-time=0 --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston=$!
wait_for test -S "$work/kennwerk-test" || fail "weston did not start: $(cat "$work/weston.log")"

env -u DISPLAY -u GDK_BACKEND WAYLAND_DISPLAY=kennwerk-test WAYLAND_DEBUG=client "$kennwerk" \
  2>"$work/kennwerk.log" &
pid=$!

# The compositor's output as weston's window shows it, and the window's place in it: the box of
# its green (the title strip and the one-pixel frame round the client area).
shot="$work/output.png"
take_shot() { import -window root "$shot" 2>/dev/null; }
window_shown() {
  take_shot || return 1
  local found
  found=$(convert "$shot" -fill black +opaque "#95B968" -fill white -opaque "#95B968" \
    -format %@ info: 2>/dev/null)
  read -r width height left top <<<"$(echo "$found" | tr 'x+' '  ')"
  [ "$width" = 730 ] && [ "$height" = 615 ]
}
wait_for window_shown || fail "no window of 730 x 615 appeared"
grep -q 'set_app_id("kennwerk")' "$work/kennwerk.log" || fail "the window has no app id kennwerk"

# A click on a flat button once it shows its hover colour, that is once the pointer has come to it
# through the compositor, from outside weston's output: a click sent before weston has the
# pointer would land elsewhere.
click_button() {
  local x=$1 y=$2
  xdotool mousemove 1500 1100
  xdotool mousemove "$((left + x))" "$((top + y))"
  hovered() {
    take_shot && [ "$(convert "$shot" -format "%[hex:p{$((left + x + 20)),$((top + y - 20))}]" \
      info: | cut -c1-6)" = D0D0D0 ]
  }
  wait_for hovered || fail "the button at $x,$y never showed the pointer over it"
  xdotool click 1
}

# Generate: a password shows, changes through the reveal and then stays.
click_button 307 118
wait_for shows_settled_text "585x52+$((left + 72))+$((top + 193))" ||
  fail "no password shows, or it never stops changing"

# Copy: the clipboard holds a 20-character password, marked as secret.
click_button 202 528
paste() { env -u DISPLAY WAYLAND_DISPLAY=kennwerk-test timeout 5 wl-paste --no-newline "$@"; }
password_copied() {
  local text
  text=$(paste 2>/dev/null) || return 1
  [ ${#text} -eq 20 ]
}
wait_for password_copied || fail "no password on the clipboard"
paste --list-types | grep -qx x-kde-passwordManagerHint || fail "no password manager hint"
[ "$(paste --type x-kde-passwordManagerHint)" = secret ] || fail "the hint is not secret"
echo "wayland: passed"
