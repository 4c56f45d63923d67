# shellcheck shell=bash disable=SC2154

# play_on_linux CONTROL DRAWING SCRIPT: on a fresh $work/linux/C/ZOL with the settings of the
# Windows installation.
play_on_linux() {
  export ZOL_DRIVES=$work/linux
  rm -rf "$ZOL_DRIVES"
  cmake --install build/linux --prefix "$ZOL_DRIVES/C/ZOL" >/dev/null
  find "$drive/ZOL" -maxdepth 1 \( -name '*.cfg' -o -name '*.opt' \) -exec cp {} "$ZOL_DRIVES/C/ZOL" \;
  "$ZOL_DRIVES/C/ZOL/ZolHost" --control "$1" --script "$3" "$2" | cat >"$work/linux.out"
}

both_wrote_the_same() {
  diff -r -x '*.dll' -x '*.so' -x '*.exe' -x ZolHost "$work/linux/C/ZOL" "$drive/ZOL"
}

messages_in() { tr -d '\r' <"$1" | grep '^message: '; }

# same_files_as_on_linux CONTROL DRAWING SCRIPT [english]
same_files_as_on_linux() {
  if [[ ${4:-} == english ]]; then
    printf '[Common]\r\nLang|ENG\r\n[Ende]\r\n' >"$drive/ZOL/ZOL.cfg"
    echo '0 0 1' >"$drive/ZOL/Fraesen.opt"
  fi
  play_on_linux "$1" "$2" "$3"
  timeout 120 wine 'C:\ZOL\ZolHost.exe' --control "$1" --script "$3" "$2" \
    </dev/null >"$work/windows.out" 2>"$work/errors" || { cat "$work/errors" && false; }
  diff <(messages_in "$work/linux.out") <(messages_in "$work/windows.out")
  both_wrote_the_same

  if grep -q '^click Editor' "$3"; then
    await 'stand-in for the program editor'
    wine taskkill /f /im ZolProgEditT.exe /im ZolProgEditM.exe >/dev/null 2>&1 || true
  fi
}
