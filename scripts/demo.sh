#!/usr/bin/env bash
# Starts the program with simulated monitors instead of real ones, so that a download can be
# watched without hardware (see docs/simulator.md).
#   scripts/demo.sh BUILD_DIR [program arguments]
# Two monitors are generated into a temporary folder: a model 0 recorder (ECG, oximeter,
# sleep, Holter and more) and a model 2 Daily Check monitor. The program runs with its own
# configuration and data folder there, so the demo never touches your records; the folder is
# removed when the program ends unless KELVO_DEMO_KEEP=1. KELVO_DEMO_SEED picks other data.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [program arguments]" >&2
    exit 2
fi
BUILD="$(cd "$1" && pwd)"
shift
DEVSIM="$BUILD/bin/kelvo-devsim"
LIBRARY="$BUILD/sim/libkelvo-hidsim.so"
PROGRAM="$BUILD/bin/KelvoZevuvuz"
for needed in "$DEVSIM" "$LIBRARY" "$PROGRAM"; do
    if [ ! -e "$needed" ]; then
        echo "Missing $needed: build the project first (scripts/build.sh)." >&2
        exit 1
    fi
done

DEMO="$(mktemp -d "${TMPDIR:-/tmp}/kelvo-demo.XXXXXX")"
if [ "${KELVO_DEMO_KEEP:-0}" = "1" ]; then
    echo "Demo folder kept: $DEMO"
else
    trap 'rm -rf "$DEMO"' EXIT
fi
SEED="${KELVO_DEMO_SEED:-1}"

"$DEVSIM" make --model 0 --serial KD000001 --out "$DEMO/monitors/KD000001" --users 2 --records 6 \
    --holter-minutes 60 --seed "$SEED" >/dev/null
"$DEVSIM" make --model 2 --serial KD200002 --out "$DEMO/monitors/KD200002" --users 3 --records 4 \
    --seed "$((SEED + 1))" >/dev/null

export KELVO_HID_LIBRARY="$LIBRARY"
export KELVO_SIM_DEVICES="$DEMO/monitors/KD000001:$DEMO/monitors/KD200002"
export KELVO_SIM_TRACE="${KELVO_SIM_TRACE:-$DEMO/wire-trace.txt}"
export XDG_DATA_HOME="$DEMO/data"
export XDG_CONFIG_HOME="$DEMO/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

echo "Demo monitors: $KELVO_SIM_DEVICES"
echo "Unplug one with: touch $DEMO/monitors/KD200002/unplugged (remove the file to plug it in again)"
echo "Wire trace: $KELVO_SIM_TRACE"

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting under Xvfb."
    xvfb-run -a "$PROGRAM" "$@" || status=$?
else
    "$PROGRAM" "$@" || status=$?
fi
exit "$status"
