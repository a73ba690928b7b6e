#!/usr/bin/env bash
# Starts the program with simulated monitors instead of real ones, so that a download can be
# watched without hardware (see docs/simulator.md).
#   scripts/demo.sh BUILD_DIR [program arguments]
# Three monitors are generated into a temporary folder: a model 0 recorder (ECG, oximeter,
# sleep, Holter and more), a model 2 Daily Check monitor and an RD70. The program runs with its
# own configuration and data folder there, so the demo never touches your records; the folder
# is removed when the program ends unless KELVO_DEMO_KEEP=1. KELVO_DEMO_SEED picks other data.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [program arguments]" >&2
    exit 2
fi
BUILD="$(cd "$1" && pwd)"
shift
DEVSIM="$BUILD/bin/kelvo-devsim"
CLI="$BUILD/bin/kelvo-cli"
LIBRARY="$BUILD/sim/libkelvo-hidsim.so"
PROGRAM="$BUILD/bin/KelvoZevuvuz"
for needed in "$DEVSIM" "$CLI" "$LIBRARY" "$PROGRAM"; do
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
MONITORS="$DEMO/monitors"

"$DEVSIM" make --model 0 --serial KD000001 --out "$MONITORS/KD000001" --users 2 --records 6 \
    --holter-minutes 60 --seed "$SEED" >/dev/null
"$DEVSIM" make --model 2 --serial KD200002 --out "$MONITORS/KD200002" --users 3 --records 4 \
    --seed "$((SEED + 1))" >/dev/null
"$DEVSIM" make-rd70 --out "$MONITORS/RD70" --records 4 --seed "$SEED" >/dev/null

export KELVO_HID_LIBRARY="$LIBRARY"
export KELVO_SIM_DEVICES="$MONITORS/KD000001:$MONITORS/KD200002:$MONITORS/RD70"
export KELVO_SIM_TRACE="${KELVO_SIM_TRACE:-$DEMO/wire-trace.txt}"
export XDG_DATA_HOME="$DEMO/data"
export XDG_CONFIG_HOME="$DEMO/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

echo "Demo monitors: $KELVO_SIM_DEVICES"
# One refresh of the program's own device layer shows what the program will find.
echo "Attached, as the program's device layer sees them:"
KELVO_SIM_TRACE=/dev/null "$CLI" devices 2>/dev/null | sed 's/^/    /' || echo "    (kelvo-cli devices failed)"
echo "Unplug one with: touch $MONITORS/KD200002/unplugged (remove the file to plug it in again)"
echo "Wire trace: $KELVO_SIM_TRACE"

# The program runs as a child so that an interrupt or a termination of this script reaches it
# too, and the demo folder is removed only after it has written its last files. Under xvfb-run
# the program itself is asked to quit, so that xvfb-run then stops its X server in order.
child=""
stop() {
    if [ -n "$child" ]; then
        pkill -TERM -P "$child" -x "$(basename "$PROGRAM")" 2>/dev/null || kill -TERM "$child" 2>/dev/null || true
    fi
}
trap stop INT TERM
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting under Xvfb."
    xvfb-run -a "$PROGRAM" "$@" &
else
    "$PROGRAM" "$@" &
fi
child=$!
status=0
wait "$child" || status=$?
# A signal ends the first wait early; the second waits for the program to finish its exit.
if kill -0 "$child" 2>/dev/null; then
    wait "$child" || status=$?
fi
exit "$status"
