# Shared by the scripts: the Debian packages that each job needs, and how to get them.
# shellcheck shell=bash disable=SC2034

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

linux_packages=(g++ cmake ninja-build libfltk1.3-dev libfontconfig-dev libx11-dev libxcursor-dev
  libxext-dev libxfixes-dev libxft-dev libxinerama-dev libxrender-dev fonts-liberation)
windows_packages=(g++-mingw-w64-x86-64-win32)
desktop_packages=(xvfb openbox python3-pil python3-xlib fonts-dejavu-core)
art_packages=(librsvg2-bin python3-pil fonts-dejavu-core fonts-wine)
unit_test_packages=(libgtest-dev libgmock-dev)
test_packages=(wine wine64 python3-pefile desktop-file-utils strace x11-xkb-utils)

# Debian's python3-* packages serve this interpreter, which need not be the first on the PATH.
python=(/usr/bin/python3 -B)

install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt-get here. If the next step fails, install what Debian calls: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -x installed >/dev/null || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  # One unreachable source fails the update, yet may hold nothing that we need.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
  cmake --preset "$1" --no-warn-unused-cli >/dev/null
  cmake --build --preset "$1"
}
