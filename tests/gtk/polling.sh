# Sourced by the scripts that drive kennwerk from outside: they poll for what they wait for, up to a
# limit, and never sleep for a guess.

# Polls the command until it succeeds, up to 30 s.
wait_for() {
  local end=$((SECONDS + 30))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}

# True once the area (an ImageMagick geometry) of a new screenshot, which take_shot writes to
# $shot, shows more than one colour and the same as at the last call: a text that stopped changing,
# as the password does at the end of the reveal.
shows_settled_text() {
  take_shot || return 1
  local now
  now=$(convert "$shot" -crop "$1" +repage -format '%k %#' info:)
  [ "${now%% *}" -gt 1 ] && [ "$now" = "${settled_seen:-}" ] && return 0
  settled_seen=$now
  return 1
}
