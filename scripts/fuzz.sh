#!/usr/bin/env bash
# Runs every fuzz program of the fuzz build side by side within one fixed
# wall-clock budget, however many programs there are: as many run at once
# as the machine has cores, and the budget is shared between the waves that
# this takes. Each program starts from its committed seeds
# (<subsystem>/fuzz/corpus/<program>/, the subsystem one folder or two deep,
# as ui/window/); the inputs it finds go to a working
# folder under build/fuzz/. A program that crashes fails the stage, and its
# log is printed.
#
#   bash scripts/fuzz.sh [BUDGET_SECONDS]     (default 75)
set -euo pipefail
cd "$(dirname "$0")/.."

budget=${1:-75}
coeurs=$(nproc)
journaux=build/fuzz/journaux
rm -rf "$journaux"
mkdir -p "$journaux"

programmes=()
shopt -s nullglob
for graines in */fuzz/corpus/*/ */*/fuzz/corpus/*/; do
  programmes+=("${graines%/}")
done
shopt -u nullglob
nombre=${#programmes[@]}
if ((nombre == 0)); then
  echo "No fuzz program has seeds."
  exit 0
fi

vagues=$(((nombre + coeurs - 1) / coeurs))
# The time libFuzzer is given leaves a margin for loading the seeds and
# writing the final statistics, so that the stage keeps to its budget.
par_programme=$((budget / vagues - 5))
((par_programme >= 5)) || par_programme=5
# Programs running together share the memory: each may use its share, at
# most libFuzzer's usual 2048 MB.
memoire_mo=$(($(awk '/^MemTotal:/ {print $2}' /proc/meminfo) / 1024))
ensemble=$((nombre < coeurs ? nombre : coeurs))
limite_memoire=$((memoire_mo / ensemble))
((limite_memoire <= 2048)) || limite_memoire=2048
echo "$nombre fuzz programs, $ensemble at a time, ${par_programme} s each (budget ${budget} s)"

# lancer SEEDS_FOLDER: runs one program over its seeds, its output in its log.
lancer() {
  local graines=$1
  local cible sous_systeme travail journal
  cible=$(basename "$graines")
  sous_systeme=${graines%%/fuzz/corpus/*}
  travail="build/fuzz/corpus-travail/$cible"
  journal="$journaux/$cible.log"
  mkdir -p "$travail"
  if "build/fuzz/$sous_systeme/$cible" -max_total_time="$par_programme" -timeout=10 \
    -rss_limit_mb="$limite_memoire" -print_final_stats=1 "$travail" "$graines" >"$journal" 2>&1; then
    echo "  ok      $cible ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$journal" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "  FAILED  $cible"
    touch "$journaux/$cible.echec"
    return 1
  fi
}
export -f lancer
export journaux par_programme limite_memoire

statut=0
printf '%s\n' "${programmes[@]}" | xargs -P "$coeurs" -I{} bash -c 'lancer "$1"' _ {} || statut=$?

if ((statut != 0)); then
  for echec in "$journaux"/*.echec; do
    [[ -e $echec ]] || continue
    echo "--- $(basename "$echec" .echec)"
    tail -n 60 "${echec%.echec}.log"
  done
  exit 1
fi
