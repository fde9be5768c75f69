#!/usr/bin/env bash
# Kennwerk on a screen of another scale or text size, on an X server of its own (Xvfb, no window
# manager), as a user there sees it:
#
#   screens.sh KENNWERK SCALE DPI
#
# SCALE is GTK's scale factor (GDK_SCALE), DPI the Xft.dpi resource (xrdb). The window is the
# 730 x 615 layout grown by the zoom, scale x DPI / 96; the close box's edges are its own green (the
# picture painted one to one, nothing sampled around it); every caption and placeholder lies whole
# inside its control; a click at the zoomed place of the generate button generates, and the new
# password fits its field. The screenshot stays in the working folder as screen-SCALE-DPI.png,
# for a person to look at.
set -euo pipefail
kennwerk=$1 scale=$2 dpi=$3

if [ -z "${KENNWERK_SCREEN_STARTED:-}" ]; then
  export KENNWERK_SCREEN_STARTED=1
  # -noreset: the resources xrdb loads must outlive its connection.
  exec xvfb-run -a -s "-noreset -screen 0 3840x2160x24" bash "$0" "$@"
fi

shot="$PWD/screen-$scale-$dpi.png"
trap '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
fail() { echo "screens ($scale, $dpi): $*" >&2; exit 1; }
source "$(dirname "$0")/polling.sh"

zoom=$(awk -v s="$scale" -v d="$dpi" 'BEGIN { print s * d / 96 }')
# A layout edge in device pixels, and then in GTK's units and back (GTK places whole units).
device() { awk -v x="$1" -v z="$zoom" 'BEGIN { printf "%d", int(x * z + 0.5) }'; }
placed() {
  awk -v d="$(device "$1")" -v s="$scale" 'BEGIN { printf "%d", int(d / s + 0.5) * s }'
}

echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
GDK_BACKEND=x11 GDK_SCALE=$scale "$kennwerk" &
pid=$!
first_window() { window=$(xdotool search --onlyvisible --name '^Kennwerk$' 2>/dev/null | head -1) && [ -n "$window" ]; }
wait_for first_window || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y
[ "$WIDTH" = "$(placed 730)" ] && [ "$HEIGHT" = "$(placed 615)" ] ||
  fail "window is ${WIDTH}x$HEIGHT, not $(placed 730)x$(placed 615)"

# The window as the screen shows it, once its first frame is there: the close box's green.
take_shot() { import -window root -crop "${WIDTH}x$HEIGHT+$left+$top" +repage "$shot" 2>/dev/null; }
colour_at() {
  convert "$shot" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6
}
close_box_shown() { take_shot && [ "$(colour_at "$(device 690)" "$(device 8)")" = 95B968 ]; }
wait_for close_box_shown || fail "the close box never showed"

# The box of layout pixels x, y, w, h (in the window) as device pixels: width, height, left, top.
# A canvas covers exactly the device pixels of its edges; GTK's own widgets lie on whole GTK units,
# which at a fractional zoom over a scale factor of 2 may be a device pixel off them.
box() {
  local edge=$1 x0 y0 x1 y1
  x0=$($edge "$2") y0=$($edge "$3") x1=$($edge $(($2 + $4))) y1=$($edge $(($3 + $5)))
  echo "$((x1 - x0))x$((y1 - y0))+$x0+$y0"
}

# Every pixel on the close box's edges is its green: no rim of anything around the picture.
read -r w h x y <<<"$(box device 677 1 52 31 | tr 'x+' '  ')"
for edge in "${w}x1+$x+$y" "${w}x1+$x+$((y + h - 1))" "1x$h+$x+$y" "1x$h+$((x + w - 1))+$y"; do
  colours=$(convert "$shot" -crop "$edge" +repage -unique-colors -format '%k %[hex:p{0,0}]' info:)
  [ "$colours" = "1 95B968" ] || fail "the close box's edge $edge shows $colours"
done

# What a control shows inside (layout pixels x, y, w, h in the window, less its frame) differs
# from its background only away from its edges: its text is not cut anywhere. Canvases have a
# frame of one layout pixel, GTK's widgets none.
whole_inside() {
  local name=$1 kind=$2 edge=placed frame=0 area trimmed
  [ "$kind" = canvas ] && edge=device frame=1
  area=$(box $edge "$(($3 + frame))" "$(($4 + frame))" "$(($5 - 2 * frame))" "$(($6 - 2 * frame))")
  trimmed=$(convert "$shot" -crop "$area" +repage -fuzz 10% -format '%@ %w %h' info:)
  read -r inner cw ch <<<"$trimmed"
  read -r tw th tx ty <<<"$(echo "$inner" | tr 'x+' '  ')"
  [ "$tw" -lt "$cw" ] && [ "$th" -lt "$ch" ] || fail "$name shows nothing"
  [ "$tx" -ge 1 ] && [ "$ty" -ge 1 ] && [ $((tx + tw)) -lt "$cw" ] && [ $((ty + th)) -lt "$ch" ] ||
    fail "$name is cut: $inner in ${cw}x$ch"
}
whole_inside "the title" widget 40 1 250 31
whole_inside "the generate button" canvas 175 88 265 60
whole_inside "the length caption" widget 450 88 105 18
whole_inside "the length" widget 451 113 103 33
whole_inside "the usage placeholder" widget 73 314 583 53
whole_inside "the account placeholder" widget 73 404 583 53
whole_inside "the copy button" canvas 72 503 260 50
whole_inside "the save button" canvas 394 503 260 50
whole_inside "the minimise button" widget 640 3 32 30

# A click at the generate button's zoomed place generates: a password shows, changes through the
# reveal and then stays, and fits its field.
password_field=$(box placed 72 193 585 52)
shows_settled_text "$password_field" && fail "the password field shows something before generating"
xdotool mousemove "$((left + $(device 307)))" "$((top + $(device 118)))" click 1
wait_for shows_settled_text "$password_field" || fail "no password shows, or it never stops changing"
whole_inside "the password" widget 72 193 585 52
echo "screens ($scale, $dpi): passed, $shot"
