#!/bin/bash
# Drives the demonstration and the showcase on virtual X servers with real
# pointer and keyboard events (xdotool), and leaves pictures of the screen
# in the output folder (default build/default/app/demo):
#   demo-96.png      the demonstration after clicks, keys and a resize;
#   vitrine-96.png   the showcase at 96 DPI, focus on its button, menu open;
#   vitrine-192.png  the same on a server at 192 DPI (Xft.dpi);
#   saisies-96.png   the entry showcase, a letter typed in its read-only
#                    edit (the tip shows), the focus there;
#   saisies-192.png  the same at 192 DPI;
#   controles-96.png the standard controls' showcase, a text typed in its
#                    search field, then the list of its lists' section
#                    dropped by a click;
#   controles-192.png the same at 192 DPI;
#   espion-96.png    the structure spy opened by F11 released over the
#                    spy's showcase, on the control under the pointer;
#   espion-192.png   the same at 192 DPI.
#   app/demo/essai-xvfb.sh [output folder]
# Needs xvfb-run, xauth, xrdb and xdotool (scripts/setup.sh installs them).
set -euo pipefail
DEMO=${DEMO:-build/default/app/demo/demo_fenetres}
SORTIES=${1:-build/default/app/demo}

# Inside a server: the resolution first (-noreset keeps the resources
# between clients), then the scenario.
if [[ ${1:-} == --dans-x ]]; then
  scenario=$2 dpi=$3 image=$4
  printf 'Xft.dpi:\t%s\n' "$dpi" | xrdb -nocpp -merge
  echelle() { echo $(($1 * dpi / 96)); }  # a length of the 96-DPI design
  case $scenario in
    demo)
      "$DEMO" --ecran "$image" 6000 &
      sleep 1.2
      W=$(xdotool search --name "Démonstration" | head -1)
      eval "$(xdotool getwindowgeometry --shell "$W")"
      # Three clicks (the last two a double click), keys, a resize, then
      # the menu of a right click.
      xdotool mousemove $((X + 150)) $((Y + 120)) click 1 sleep 0.8 click 1 sleep 0.2 click 1 sleep 0.8
      xdotool type --delay 50 "xvfb"
      sleep 0.3
      xdotool windowsize "$W" 600 400
      sleep 0.3
      xdotool mousemove $((X + 300)) $((Y + 200)) click 3
      ;;
    vitrine)
      "$DEMO" --vitrine --ecran "$image" 5000 &
      sleep 1.5
      W=$(xdotool search --name "Vitrine" | head -1)
      eval "$(xdotool getwindowgeometry --shell "$W")"
      # Into the edit, then Tab: the focus frame goes to the button.
      xdotool mousemove $((X + $(echelle 300))) $((Y + $(echelle 246))) click 1
      sleep 0.3
      xdotool key Tab
      sleep 0.3
      # A right click on a line of the scrolled area opens the menu; the
      # keys then open its submenu.
      xdotool mousemove $((X + $(echelle 480))) $((Y + $(echelle 330))) click 3
      sleep 0.6
      xdotool key Down Down Down Right
      ;;
    saisies)
      "$DEMO" --vitrine-saisies --ecran "$image" 4000 &
      sleep 1.5
      W=$(xdotool search --name "Vitrine des saisies" | head -1)
      eval "$(xdotool getwindowgeometry --shell "$W")"
      # Into the read-only edit, then a letter: its tip explains the refusal.
      xdotool mousemove $((X + $(echelle 180))) $((Y + $(echelle 174))) click 1
      sleep 0.3
      xdotool type --delay 50 "x"
      ;;
    controles)
      # What the sections ask for (a list dropped, a text typed) is done
      # by the showcase itself before the picture.
      "$DEMO" --vitrine-controles --ecran "$image" 3500 &
      sleep 1.5
      W=$(xdotool search --name "Vitrine des contrôles" | head -1)
      eval "$(xdotool getwindowgeometry --shell "$W")"
      # A click on the button of the lists' section drops its list, which
      # takes the focus (the search field's list closes).
      xdotool mousemove $((X + $(echelle 340))) $((Y + $(echelle 266))) click 1
      ;;
    espion)
      "$DEMO" --vitrine-espion --ecran "$image" 4000 &
      sleep 1.5
      W=$(xdotool search --name "Vitrine de l'espion" | head -1)
      eval "$(xdotool getwindowgeometry --shell "$W")"
      # Over the pupil's name, then F11: the spy opens on that label.
      xdotool mousemove $((X + $(echelle 50))) $((Y + $(echelle 112)))
      sleep 0.3
      xdotool key F11
      ;;
  esac
  wait
  exit 0
fi

mkdir -p "$SORTIES"
soi=$(realpath "$0")
export DEMO
dans_x() {  # scenario dpi image
  # The screen of 2200 x 1500 at 96 DPI grows with the DPI, as the windows
  # designed at 96 DPI do: at 192 DPI the 1500-pixel showcase is 3000
  # pixels wide and still shows whole.
  local largeur=$((2200 * $2 / 96)) hauteur=$((1500 * $2 / 96))
  xvfb-run -a -s "-noreset -screen 0 ${largeur}x${hauteur}x24 -dpi $2" bash "$soi" --dans-x "$@"
}
dans_x demo 96 "$SORTIES/demo-96.png"
dans_x vitrine 96 "$SORTIES/vitrine-96.png"
dans_x vitrine 192 "$SORTIES/vitrine-192.png"
dans_x saisies 96 "$SORTIES/saisies-96.png"
dans_x saisies 192 "$SORTIES/saisies-192.png"
dans_x controles 96 "$SORTIES/controles-96.png"
dans_x controles 192 "$SORTIES/controles-192.png"
dans_x espion 96 "$SORTIES/espion-96.png"
dans_x espion 192 "$SORTIES/espion-192.png"
