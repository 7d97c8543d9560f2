#!/usr/bin/env bash
# Sets up the machine, builds the console and starts it.
#
#   bash scripts/console.sh [-AdminDistance -AdresseServeur <host> -PortServeur <port>] ...
#
# Without a server named on the command line, the console administers the
# test server: the script builds it with the console, starts it on TCP
# loopback in a temporary folder, starts the console on it, and stops it
# when the console ends. Its login is the test account "essai" (its
# password is in docs/testing.md).
#
# VX_CONSOLE_CONSTRUIT=<build folder>: the programs are taken as built there
# (no set-up, no build), for the tests of this script.
set -euo pipefail
cd "$(dirname "$0")/.."

construit=${VX_CONSOLE_CONSTRUIT:-}
if [[ -z $construit ]]; then
  bash scripts/setup.sh
fi

serveur_donne=0
for mot in "$@"; do
  case $mot in -AdresseServeur | /AdresseServeur) serveur_donne=1 ;; esac
done

construire() {
  if [[ -z $construit ]]; then
    cmake --preset default
    cmake --build --preset default -j "$(nproc)" --target "$@"
  fi
}
build=${construit:-build/default}
if ((serveur_donne)); then
  construire console
  exec "$build/app/console" "$@"
fi

construire console vx_serveur_essai
dossier=$(mktemp -d)
serveur_pid=
arreter() {
  if [[ -n $serveur_pid ]] && kill -0 "$serveur_pid" 2>/dev/null; then
    kill -TERM "$serveur_pid" 2>/dev/null || true
    wait "$serveur_pid" 2>/dev/null || true
  fi
  rm -rf "$dossier"
}
trap arreter EXIT
head -c 32 /dev/urandom >"$dossier/cle"
"$build/testing/serveur_essai/vx_serveur_essai" --dossier "$dossier" --tube essai \
  --fichier-cle "$dossier/cle" --port 0 --profil serveur-http \
  --sessions-utilisateurs 1 >"$dossier/serveur.log" 2>&1 &
serveur_pid=$!
# The server says "PRET <pipe> <port>" once it listens.
port=
for _ in $(seq 1 100); do
  port=$(awk '$1 == "PRET" && NF >= 3 { print $3; exit }' "$dossier/serveur.log")
  [[ -n $port ]] && break
  kill -0 "$serveur_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z $port ]]; then
  echo "Le serveur d'essai n'a pas démarré :" >&2
  cat "$dossier/serveur.log" >&2
  exit 1
fi
set +e
"$build/app/console" -AdminDistance -AdresseServeur 127.0.0.1 -PortServeur "$port" "$@"
code=$?
set -e
exit "$code"
