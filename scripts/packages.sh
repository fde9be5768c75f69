# Sourced by the other scripts: installs the Debian packages a command needs, or says which are
# missing when it cannot.

# Runs a command as root: directly when we are root, else through sudo if there is one.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "Needs root: $*" >&2
    return 1
  fi
}

need_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ -z "${KENNWERK_APT_UPDATED:-}" ]; then
    as_root apt-get update -qq || { echo "Missing Debian packages: ${missing[*]}" >&2; return 1; }
    export KENNWERK_APT_UPDATED=1
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# Wine runs 32-bit programs with wine32, which comes from Debian's i386 architecture.
need_wine32() {
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386 || return 1
    unset KENNWERK_APT_UPDATED
  fi
  need_packages wine32:i386
}
