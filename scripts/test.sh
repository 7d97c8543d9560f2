#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the tests of
# the default build, the core tests again under the address and
# undefined-behaviour sanitizers, and each fuzz program for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset default -DVX_BUILD_TESTS=ON
cmake --build --preset default -j "$(nproc)"
cmake --preset sanitize -DVX_BUILD_TESTS=ON
cmake --build --preset sanitize -j "$(nproc)"
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

# Each fuzz program runs for 30 seconds over its committed seeds
# (<subsystem>/fuzz/corpus/<program>/); new inputs go to a working folder.
for graines in */fuzz/corpus/*/; do
  cible=$(basename "$graines")
  sous_systeme=${graines%%/*}
  travail="build/fuzz/corpus-travail/$cible"
  mkdir -p "$travail"
  "build/fuzz/$sous_systeme/$cible" -max_total_time=30 -timeout=10 -print_final_stats=1 "$travail" "$graines"
done

ctest --preset sanitize
ctest --preset default
