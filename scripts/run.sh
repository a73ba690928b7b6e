#!/usr/bin/env bash
# README command 1: install what is missing, build, start the program.
#   scripts/run.sh           the program with the system's HID library (real monitors)
#   scripts/run.sh --demo    the program with simulated monitors (see docs/simulator.md)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh"

if [ "${1:-}" = "--demo" ]; then
    shift
    exec "$ROOT/scripts/demo.sh" "$BUILD" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting under Xvfb."
    exec xvfb-run -a "$BUILD/bin/KelvoZevuvuz" "$@"
fi
exec "$BUILD/bin/KelvoZevuvuz" "$@"
