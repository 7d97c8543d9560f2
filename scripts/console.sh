#!/usr/bin/env bash
# Sets up the machine, builds the console and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset default -DVX_BUILD_TESTS=OFF
cmake --build --preset default -j "$(nproc)" --target console
exec build/default/app/console "$@"
