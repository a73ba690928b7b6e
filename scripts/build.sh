#!/usr/bin/env bash
# Configures and builds the whole project in Release into build/ (or $KZ_BUILD_DIR).
# KZ_WERROR=ON makes every compiler warning an error (as .ci/run does).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKZ_WERROR="${KZ_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$BUILD" -- -j"$(nproc)"
