#!/usr/bin/env bash
# The whole program on the GTK platform, driven as a user would with xdotool and read as other
# programs read it with xclip: start, generate, copy, the selected password kept out of PRIMARY,
# save, a second save refused at the overwrite question, saves by keys alone with the question
# answered Yes, the title drag, the close box, exit code 0. Run under Xvfb without a window manager.
# Every wait polls for what it waits for, up to a limit.
set -euo pipefail
kennwerk=$1
work=$(mktemp -d)
settings=$(mktemp -d)
trap 'rm -rf "$work" "$settings"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT

fail() { echo "scenario: $*" >&2; exit 1; }
source "$(dirname "$0")/polling.sh"

clipboard() { xclip -o -selection clipboard "$@" 2>/dev/null; }

# The visible windows of that name. A search walks every window of the display, and one that GTK
# destroys meanwhile makes xdotool fail with BadWindow; such a search found nothing, not "none".
visible_windows() {
  local found
  found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || return 1
  [ -n "$found" ] && echo "$found"
}
first_window() { found=$(visible_windows "$1") && found=${found%%$'\n'*}; }
# Polls for the first visible window of that name and prints its id.
find_window() {
  local found
  wait_for first_window "$1" || return 1
  echo "$found"
}
window_gone() {
  local found
  found=$(xdotool search --onlyvisible --name "$1" 2>&1) && return 1
  [ -z "$found" ]
}
# Gives the window the keyboard focus, then sends it the keys of the rest of the arguments.
keys_to() {
  local window=$1
  shift
  wait_for xdotool windowfocus --sync "$window" 2>/dev/null || fail "window $window takes no focus"
  xdotool "$@"
}

pointer_at() { [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ]; }
# A click at a point of the window's client area. The pointer may already be there: mousemove
# --sync then waits 15 s for a motion that never comes.
click() {
  local x=$((left + $1)) y=$((top + $2))
  xdotool mousemove "$x" "$y"
  wait_for pointer_at "$x" "$y" || fail "the pointer never reached $x,$y"
  xdotool click 1
}

# The documents folder, where the save dialog proposes its name, is one of this test's, beside the
# folder that the paths typed into the dialog name. That one holds the info file alone: with more
# in it, GTK's completion of the typed name can take the Return that should save.
documents="$settings/Dokumente"
mkdir -p "$documents"
echo "XDG_DOCUMENTS_DIR=\"$documents\"" >"$settings/user-dirs.dirs"
XDG_CONFIG_HOME="$settings" "$kennwerk" &
pid=$!
window=$(find_window '^Kennwerk$') || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y
[ "$WIDTH" = 730 ] && [ "$HEIGHT" = 615 ] || fail "window is ${WIDTH}x$HEIGHT, not 730x615"
screen=($(xdotool getdisplaygeometry))
[ "$left" = $(((screen[0] - 730) / 2)) ] && [ "$top" = $(((screen[1] - 615) / 2)) ] ||
  fail "window at $left,$top is not centred on ${screen[*]}"

# The colour of a pixel of the window, as the screen shows it (RRGGBB).
pixel() {
  import -window root -crop "1x1+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { ! pixel_is "$@"; }
# The reveal bar under the password field: green from the left while it runs, reset at its end.
reveal_done() {
  wait_for pixel_is 360 246 95B968 || fail "the reveal bar never filled"
  wait_for pixel_is_not 360 246 95B968 || fail "the reveal bar was never reset"
}
# The white overlay after a copy or save covers the length field's grey frame until it goes.
overlay_gone() { wait_for pixel_is 450 112 CDCDCD || fail "the overlay stayed"; }

# Generate, let the reveal end, then copy: the clipboard holds the 20-character password,
# marked as secret.
overlay_gone
click 300 118
reveal_done
click 200 528
password_copied() {
  local text
  text=$(clipboard) || return 1
  [ ${#text} -eq 20 ]
}
wait_for password_copied || fail "no password on the clipboard"
password=$(clipboard)
clipboard -t TARGETS | grep -qx x-kde-passwordManagerHint || fail "no password manager hint"
[ "$(clipboard -t x-kde-passwordManagerHint)" = secret ] || fail "hint is not secret"

# Selecting the password, with the keyboard or with the pointer, leaves X's PRIMARY selection
# without it (clipboard managers record PRIMARY too); Ctrl+C still copies the selection. Every
# request for PRIMARY reaches the program after its selection, so one look afterwards is enough.
not_in_primary() {
  local primary
  primary=$(xclip -o -selection primary 2>/dev/null) || return 0
  [ -z "$primary" ] || [[ "$password" != *"$primary"* ]]
}
selection_copied() { [ "$(clipboard)" = "$password" ]; }
overlay_gone
click 360 219
printf gone | xclip -selection clipboard
xdotool key ctrl+a ctrl+c
wait_for selection_copied || fail "Ctrl+A and Ctrl+C in the password field copied nothing"
not_in_primary || fail "the password selected by Ctrl+A is in PRIMARY"
printf gone | xclip -selection clipboard
xdotool mousemove --sync $((left + 80)) $((top + 219)) mousedown 1
xdotool mousemove --sync $((left + 650)) $((top + 219)) mouseup 1
xdotool key ctrl+c
wait_for selection_copied || fail "the password selected by a drag was not copied"
not_in_primary || fail "the password selected by a drag is in PRIMARY"

# The account name typed into its field shows there, dark where the grey hint was.
overlay_gone
click 364 430
xdotool type --delay 5 "Konto"
darkest_in_account_field() {
  import -window root -crop "583x53+$((left + 73))+$((top + 404))" -colorspace gray \
    -format '%[fx:int(100*minima)]' info: 2>/dev/null
}
typed_name_shows() { [ "$(darkest_in_account_field)" -lt 30 ]; }
wait_for typed_name_shows || fail "the typed account name does not show"

# Save into a fresh folder; the info file holds the password and is readable by its owner only.
info="$work/konto.txt"
save_as() {
  overlay_gone
  click 520 528
  local dialog
  dialog=$(find_window '^Save TXT File$') || fail "no save dialog"
  keys_to "$dialog" key ctrl+a type --delay 5 "$info"
  xdotool key Return
}
save_as
wait_for test -s "$info" || fail "no info file"
complete() { [ "$(grep -c $'\r$' "${1:-$info}")" -ge 37 ]; }
wait_for complete || fail "info file incomplete"
grep -qF -- "$password" "$info" || fail "the password is not in the info file"
grep -q Konto "$info" || fail "the account name is not in the info file"
[ "$(stat -c %a "$info")" = 600 ] || fail "info file mode $(stat -c %a "$info")"
[ "$(wc -l <"$info")" = 37 ] || fail "info file has $(wc -l <"$info") lines"

# Saving to the same file again asks; answering No (Escape) leaves the file as it was.
before=$(sha256sum "$info")
save_as
achtung=$(find_window '^Achtung$') || fail "no overwrite question"
keys_to "$achtung" key Escape
wait_for window_gone '^Achtung$' || fail "the overwrite question stayed"
[ "$(sha256sum "$info")" = "$before" ] || fail "the refused overwrite changed the file"

# Keys alone, where no window manager gives a new window the focus: each requester takes it as it
# appears. Ctrl+S and Enter save under the proposed name in the documents folder; the same again
# brings the overwrite question, which Tab and Enter answer Yes.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
save_by_keys() {
  overlay_gone
  xdotool key ctrl+s
  local dialog
  dialog=$(find_window '^Save TXT File$') || fail "Ctrl+S showed no save dialog"
  wait_for has_focus "$dialog" || fail "the save dialog did not take the focus"
  xdotool key Return
}
proposed="$documents/AccountInfos.txt"
save_by_keys
wait_for complete "$proposed" || fail "no info file saved by keys"
echo alt >"$proposed"
save_by_keys
achtung=$(find_window '^Achtung$') || fail "no overwrite question after saving by keys"
wait_for has_focus "$achtung" || fail "the overwrite question did not take the focus"
xdotool key Tab Return
wait_for window_gone '^Achtung$' || fail "the overwrite question stayed"
wait_for complete "$proposed" || fail "Tab and Enter did not answer Yes"

# A press on the title strip starts the system's move: the window follows the pointer (GDK
# moves it where no window manager runs).
xdotool mousemove --sync $((left + 300)) $((top + 15)) mousedown 1
xdotool mousemove --sync $((left + 320)) $((top + 30)) mousemove --sync $((left + 350)) $((top + 55))
xdotool mouseup 1
moved() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X" = $((left + 50)) ] && [ "$Y" = $((top + 40)) ]
}
wait_for moved || fail "the drag left the window at $X,$Y, not $((left + 50)),$((top + 40))"
left=$X top=$Y

# The close box ends the program with exit code 0.
click 703 16
status=0
wait "$pid" || status=$?
pid=""
[ $status = 0 ] || fail "exit code $status"
echo "scenario: passed"
