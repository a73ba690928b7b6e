#!/usr/bin/env bash
# Times "kelvo-cli download" of a simulated monitor, each run into a fresh data directory, to set
# a build that archives every download against one that does not:
#
#   bench/archive/bench_download.sh [--build DIR] [--runs N] [--records N] [--holter-minutes M]
#
# The monitor is a model-0 image made by kelvo-devsim (default 1,000 records per list, a 60-minute
# Holter recording), reached through the simulated HID library. Every run starts with the disk
# flushed ("sync"). Prints the median wall time and the archive's size.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
RUNS=5
RECORDS=1000
HOLTER=60
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --records) RECORDS="$2"; shift 2 ;;
    --holter-minutes) HOLTER="$2"; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--runs N] [--records N] [--holter-minutes M]" >&2; exit 2 ;;
    esac
done
CLI="$BUILD/bin/kelvo-cli"
DEVSIM="$BUILD/bin/kelvo-devsim"
SIM="$BUILD/sim/libkelvo-hidsim.so"
for tool in "$CLI" "$DEVSIM" "$SIM" /usr/bin/time; do
    [ -e "$tool" ] || { echo "bench_download: $tool not found; build first (scripts/build.sh)" >&2; exit 2; }
done
WORK="$(mktemp -d "${TMPDIR:-/tmp}/bench_download.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

"$DEVSIM" make --model 0 --serial KZDOWN1 --users 2 --records "$RECORDS" --holter-minutes "$HOLTER" --seed 1 \
    --out "$WORK/monitor" >/dev/null
echo "bench_download: $RUNS runs, monitor $(du -sm "$WORK/monitor" | cut -f1) MB, $RECORDS records per list"
: >"$WORK/times"
for ((i = 0; i < RUNS; ++i)); do
    rm -rf "$WORK/data"
    sync
    KELVO_HID_LIBRARY="$SIM" KELVO_SIM_DEVICES="$WORK/monitor" \
        /usr/bin/time -f '%e' -a -o "$WORK/times" "$CLI" --data-dir "$WORK/data" download >/dev/null
done
median="$(sort -n "$WORK/times" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }')"
archive="$(du -sk "$WORK/data/archive" 2>/dev/null | cut -f1 || true)"
printf 'download: median %.2f s of %d runs; raw archive %s KiB\n' "$median" "$RUNS" "${archive:-none}"
