#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test; then builds the
# core subsystems with the address and undefined-behaviour sanitizers and runs
# their tests again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset default -DVX_BUILD_TESTS=ON
cmake --build --preset default -j "$(nproc)"
ctest --preset default

cmake --preset sanitize -DVX_BUILD_TESTS=ON
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize
