#!/usr/bin/env bash
# Times the EDF+ export of a 24-hour Holter recording as a user runs it:
#
#   bench/export/bench_edf.sh [--build DIR] [--runs N] [--minutes M] [--keep]
#
# Makes a model-0 monitor image with a recording of M minutes (default 1440: 10.8 million
# samples) with kelvo-devsim, stores it with "kelvo-cli sync", then runs
# "kelvo-cli export --serial SN --time START --edf FILE" N times (default 5) with the disk flushed
# before each run, and prints the median wall time and peak memory (/usr/bin/time), the memory of
# the samples themselves (2 bytes each) and the peak of a kelvo-cli run that loads no recording
# (the program's own start-up), for comparison. Needs a built tree (scripts/build.sh).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
RUNS=5
MINUTES=1440
KEEP=0
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --minutes) MINUTES="$2"; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) echo "usage: $0 [--build DIR] [--runs N] [--minutes M] [--keep]" >&2; exit 2 ;;
    esac
done
CLI="$BUILD/bin/kelvo-cli"
DEVSIM="$BUILD/bin/kelvo-devsim"
for tool in "$CLI" "$DEVSIM" /usr/bin/time; do
    [ -x "$tool" ] || { echo "bench_edf: $tool not found; build first (scripts/build.sh)" >&2; exit 2; }
done
WORK="$(mktemp -d "${TMPDIR:-/tmp}/bench_edf.XXXXXX")"
[ "$KEEP" = 1 ] || trap 'rm -rf "$WORK"' EXIT

SERIAL=BENCHEDF01
# shellcheck source=../lib/download-folder.sh
. "$ROOT/bench/lib/download-folder.sh"
make_download_folder "$DEVSIM" "$SERIAL" 1 "$MINUTES" "$WORK/image" 1
"$CLI" --data-dir "$WORK/data" sync "$WORK/image" >/dev/null
START="$("$CLI" --data-dir "$WORK/data" records --serial "$SERIAL" --type 1024 | awk '{ print substr($1, 1, 14); exit }')"
SAMPLES="$("$CLI" --data-dir "$WORK/data" holter --serial "$SERIAL" --time "$START" --json 2>/dev/null |
    sed -n 's/.*"lengthSeconds": *\([0-9]*\).*/\1/p')"
SAMPLES=$((SAMPLES * 125))

# median of the numbers on stdin
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

times=()
peaks=()
for _ in $(seq "$RUNS"); do
    sync
    /usr/bin/time -f "%e %M" -o "$WORK/time" "$CLI" --data-dir "$WORK/data" export --serial "$SERIAL" --time "$START" \
        --edf "$WORK/out.edf"
    read -r t m <"$WORK/time"
    times+=("$t")
    peaks+=("$m")
done
/usr/bin/time -f "%M" -o "$WORK/base" "$CLI" --data-dir "$WORK/data" records --serial "$SERIAL" --type 2 >/dev/null

echo "recording: $MINUTES minutes, $SAMPLES samples ($((SAMPLES * 2 / 1024)) KiB as 16-bit samples); EDF+ file $(($(stat -c %s "$WORK/out.edf") / 1024)) KiB"
echo "export --edf, median of $RUNS: $(printf '%s\n' "${times[@]}" | median) s wall, peak $(printf '%s\n' "${peaks[@]}" | median) KiB"
echo "kelvo-cli without a recording (records of an empty list): peak $(cat "$WORK/base") KiB"
