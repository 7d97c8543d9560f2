#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the tests of
# the default build, the core tests again under the address and
# undefined-behaviour sanitizers, and the fuzz programs side by side within
# one fixed wall-clock budget. Prints the time of each stage at the end,
# also when a stage fails.
#
#   VX_FUZZ_BUDGET   seconds of the whole fuzz stage (default 75)
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$(pwd)

# The compiler cache (used by CMake where installed) is keyed on paths
# relative to the checkout, so that a fresh clone elsewhere still hits it.
export CCACHE_BASEDIR="$racine"
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"

noms_etapes=()
durees_etapes=()
debut_etape=0

afficher_durees() {
  local statut=$?
  ((${#noms_etapes[@]})) || return "$statut"
  echo
  echo "Stage times:"
  local i total=0
  for i in "${!noms_etapes[@]}"; do
    printf '  %-28s %5d s\n' "${noms_etapes[$i]}" "${durees_etapes[$i]}"
    total=$((total + durees_etapes[i]))
  done
  printf '  %-28s %5d s\n' "total" "$total"
  return "$statut"
}
trap afficher_durees EXIT

# etape NAME COMMAND...: runs the command as one timed stage; the time is
# recorded whether the command succeeds or fails.
etape() {
  local nom=$1
  shift
  echo "=== $nom"
  debut_etape=$SECONDS
  local statut=0
  "$@" || statut=$?
  noms_etapes+=("$nom")
  durees_etapes+=($((SECONDS - debut_etape)))
  return "$statut"
}

construire() {
  cmake --preset "$1" ${2:+"$2"} >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}

etape "set-up" bash scripts/setup.sh
# The tree's own rules first: they take seconds and fail before any build.
etape "tree checks" python3 scripts/verifier-arbre.py
etape "build default" construire default -DVX_BUILD_TESTS=ON
etape "build sanitize" construire sanitize -DVX_BUILD_TESTS=ON
etape "build fuzz" construire fuzz
etape "fuzz" bash scripts/fuzz.sh "${VX_FUZZ_BUDGET:-75}"
etape "tests sanitize" ctest --preset sanitize
etape "tests default" ctest --preset default
