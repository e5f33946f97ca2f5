#!/usr/bin/env bash
# Builds rk4 with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DBUILD_TESTING=ON
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure
