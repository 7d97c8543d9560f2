#!/usr/bin/env bash
# The console as a user starts it, on a virtual X server at 96 DPI:
# 1. bash scripts/console.sh with no server named: a window titled
#    "Administration ORVANNE.net" and the version appears, the console
#    connects to the test server the script started, a picture of the
#    screen is saved, closing the window ends it with code 0 and no test
#    server is left running;
# 2. bash scripts/console.sh -AdminDistance -AdresseServeur 127.0.0.1
#    -PortServeur <p> on a server this test started: the script starts
#    none, the console connects, and the stop message of the mode
#    FERMETUREAPPSOEURS ends it with code 0.
#
#   scripts/tests/essai_console_xvfb.sh <build folder> [<pictures folder>]
#
# The programs are taken as built in the build folder (VX_CONSOLE_CONSTRUIT).
# Needs xvfb-run, xdotool, xrdb, xprop, xwininfo, xwd, ss and libX11 (scripts/setup.sh installs them).
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
sorties=${2:-$build/app/sorties}

if [[ ${3:-} != --dans-x ]]; then
  mkdir -p "$sorties"
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" bash "$0" "$build" "$sorties" --dans-x
fi

printf 'Xft.dpi:\t96\n' | xrdb -nocpp -merge
essai=$(mktemp -d)
export HOME=$essai/home XDG_DATA_HOME=$essai/data XDG_CONFIG_HOME=$essai/config
export XDG_RUNTIME_DIR=$essai/run VELMONT_VERROUS_MACHINE=$essai/verrous
export VELMONT_REGISTRE_MACHINE=$essai/hklm VELMONT_REGISTRE_UTILISATEUR=$essai/hkcu
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$VELMONT_VERROUS_MACHINE"
chmod 700 "$XDG_RUNTIME_DIR"
# The tests run offscreen; this one needs the virtual X server.
export VX_CONSOLE_CONSTRUIT=$build QT_FONT_DPI=96 QT_QPA_PLATFORM=xcb
serveurs_avant=$(pgrep -c -f "$build/testing/serveur_essai/vx_serveur_essai" || true)

echec() {
  echo "ÉCHEC : $*" >&2
  [[ -f $essai/console.log ]] && cat "$essai/console.log" >&2
  exit 1
}

# The console's top-level window (the one the window manager would close),
# within 30 s.
fenetre() {
  local w
  for _ in $(seq 1 300); do
    for w in $(xdotool search --name "^Administration ORVANNE\.net" 2>/dev/null || true); do
      if xprop -id "$w" WM_PROTOCOLS 2>/dev/null | grep -q WM_DELETE_WINDOW; then
        echo "$w"
        return
      fi
    done
    sleep 0.1
  done
}

# An established connection from the console to that port, within 20 s.
connectee() {
  for _ in $(seq 1 200); do
    [[ -n $(ss -Htn state established "( dport = :$1 )" 2>/dev/null) ]] && return 0
    sleep 0.1
  done
  return 1
}

port_de_la_console() {
  pgrep -a -f "$build/app/console -AdminDistance" | head -1 |
    awk '{ for (i = 1; i < NF; i++) if ($i == "-PortServeur") { print $(i + 1); exit } }'
}

# 1. No server named: the script's own test server.
bash "$racine/scripts/console.sh" >"$essai/console.log" 2>&1 &
script=$!
w=$(fenetre)
[[ -n $w ]] || echec "no console window"
titre=$(xdotool getwindowname "$w")
[[ $titre =~ ^Administration\ ORVANNE\.net\ [0-9]+\.[0-9]+ ]] || echec "the title names no version: $titre"
# Its minimum size at 96 DPI, as the X server has it.
read -r largeur hauteur < <(xwininfo -id "$w" | awk '/Width:/ { l = $2 } /Height:/ { h = $2 } END { print l, h }')
((largeur >= 1110 && hauteur >= 750)) || echec "the window is ${largeur}x${hauteur}, below 1110x750"
port=$(port_de_la_console)
[[ -n $port ]] || echec "the console was not started on a server"
connectee "$port" || echec "the console did not connect to the test server on $port"
sleep 2
xwd -root -silent >"$essai/ecran.xwd"
python3 "$racine/scripts/tests/xwd_en_png.py" "$essai/ecran.xwd" "$sorties/console-xvfb-96.png"
# The window's close button, as a window manager would press it.
python3 "$racine/scripts/tests/fermer_fenetre_x.py" "$w"
code=0
for _ in $(seq 1 150); do
  kill -0 "$script" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$script" 2>/dev/null; then
  kill "$script" 2>/dev/null || true
  echec "the console did not end when its window was closed"
fi
wait "$script" || code=$?
((code == 0)) || echec "the console ended with code $code"
serveurs_apres=$(pgrep -c -f "$build/testing/serveur_essai/vx_serveur_essai" || true)
((serveurs_apres <= serveurs_avant)) || echec "a test server is left running"

# 2. A server named on the command line: the script starts none.
dossier=$essai/serveur
mkdir -p "$dossier"
"$build/testing/serveur_essai/vx_serveur_essai" --dossier "$dossier" --tube essai --port 0 \
  --profil serveur-http >"$dossier/serveur.log" 2>&1 &
serveur=$!
trap 'kill $serveur 2>/dev/null || true' EXIT
port=
for _ in $(seq 1 100); do
  port=$(awk '$1 == "PRET" && NF >= 3 { print $3; exit }' "$dossier/serveur.log")
  [[ -n $port ]] && break
  sleep 0.1
done
[[ -n $port ]] || echec "the test's server did not start"
bash "$racine/scripts/console.sh" -AdminDistance -AdresseServeur 127.0.0.1 -PortServeur "$port" \
  >"$essai/console.log" 2>&1 &
script=$!
[[ -n $(fenetre) ]] || echec "no console window on the named server"
connectee "$port" || echec "the console did not connect to the named server"
serveurs=$(pgrep -c -f "$build/testing/serveur_essai/vx_serveur_essai" || true)
((serveurs == serveurs_avant + 1)) || echec "the script started a server of its own"
"$build/app/console" FERMETUREAPPSOEURS >/dev/null 2>&1 || true
for _ in $(seq 1 150); do
  kill -0 "$script" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$script" 2>/dev/null; then
  kill "$script" 2>/dev/null || true
  echec "the stop message did not end the console"
fi
code=0
wait "$script" || code=$?
((code == 0)) || echec "the console ended with code $code after the stop message"
rm -rf "$essai"
echo "console : démarrage, connexion et arrêt vérifiés"
