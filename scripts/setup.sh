# shellcheck shell=bash
# What ./run and ./test need on a Debian machine. They source this from the project's root.

# Installs those of the packages that are missing.
need() {
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}

need_linux_tools() { need g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev; }

need_windows_tools() { need cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 fonts-wine; }

# build PRESET [TARGET]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" --target "${2:-all}"
}

# use_wine PREFIX: makes the Wine prefix unless it is there, and installs the Windows build as its
# C:\ZOL.
use_wine() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  if [[ ! -e $fonts/vgafix.fon ]]; then
    wineboot -i >/dev/null 2>&1
    # Without these, Fixedsys comes out proportional and the close box shows a letter.
    cp /usr/share/wine/fonts/{marlett.ttf,vgafix.fon} "$fonts"
    wineserver -w
  fi
  cmake --install build/windows --prefix "$WINEPREFIX/drive_c/ZOL" >/dev/null
}
