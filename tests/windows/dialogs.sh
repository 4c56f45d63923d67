# shellcheck shell=bash disable=SC2154
# Works the real windows. Places are pixels of a Wine desktop of 1400 by 800.

in_sight() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() { ! in_sight "$1"; }

# await TITLE [gone]: waits for a window to come or to go, and then for the screen to be drawn.
await() {
  local _
  for _ in {1..600}; do
    if "${2:-in_sight}" "$1"; then
      sleep 0.5
      return
    fi
    sleep 0.1
  done
  echo "waited in vain for the window \"$1\" ${2:-}"
  return 1
}

act() { xdotool "$@" && sleep 0.5; }
click() { act mousemove "$1" "$2" click 1; }
double_click() { act mousemove "$1" "$2" click --repeat 2 --delay 80 1; }

# Without a window manager the keyboard now and then stays with the desktop when one window
# follows another. A click on the title bar hands it over.
await_keys() {
  await "$1"
  act search --onlyvisible --name "$1" mousemove --window %1 100 10 click 1
}

enter() { act type "$1" && act key Return; }

mouse_and_keyboard_lead_from_a_new_cycle_to_a_program() {
  cat >"$work/same.script" <<'END'
click Zyklus neu
click Welle
click Übergänge
click OK
follow 1 8
done
type 19007 8
click OK
click Ok, Weiter
file Welle
click Verwalten
open 19011 0
click Zusammen
type 19027 1001
click JQ (MAD)
click OK
escape
END
  play_on_linux T32 examples/shaft.dxf "$work/same.script"

  timeout 300 wine explorer /desktop=zol,1400x800 'C:\ZOL\ZolHost.exe' --control T32 \
    "Z:$PWD/examples/shaft.dxf" </dev/null >"$work/errors" 2>&1 &
  await 'Baustein erzeugen'
  click 620 609 # Zyklus neu
  await Zyklen
  click 168 380 # Welle
  await Zyklen gone
  click 163 607 # Übergänge
  click 712 665 # OK

  await 'Pick geometry'
  click 959 287 # the chamfer at the face
  click 330 147 # the last line of the upper half
  act key Return
  await_keys '^ZOL$' # a spline needs a step
  act key Return
  await_keys Eingabe
  enter 8

  await 'Baustein Ergebnis'
  click 470 647 # Ok, Weiter
  await_keys 'Save As'
  enter Welle

  await 'Baustein erzeugen'
  click 1190 609 # Verwalten
  await Verwalten
  double_click 300 175 # the macro
  click 1255 362       # Zusammen
  await Zielpfad
  double_click 790 400 # the name
  act type 1001
  click 728 453 # JQ (MAD)
  act key Return
  await_keys '^ZOL$' # the stand-in encoder's notice
  act key Return
  await Verwalten gone
  click 1263 117 # the close box
  wait $!

  test -s "$drive/ZOL/T32/Welle.tba" -a -s "$drive/ZOL/Programme/1001.mad"
  both_wrote_the_same
}
