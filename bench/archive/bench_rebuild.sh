#!/usr/bin/env bash
# Times "kelvo-cli rebuild" against the first sync that stored the same records:
#
#   bench/archive/bench_rebuild.sh [--build DIR] [--runs N] [--list-records N]
#
# The folder is a model-0 monitor image of 4 users with N records per list (default 7,500: about
# 150,000 records), its lists only (as bench/sync/bench_scale.sh makes its large device). Each run
# syncs it into a fresh data directory (which archives it), then rebuilds that data directory
# into a new one. Every command starts with the disk flushed. Prints the medians and the ratio.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
RUNS=3
LIST_RECORDS=7500
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --list-records) LIST_RECORDS="$2"; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--runs N] [--list-records N]" >&2; exit 2 ;;
    esac
done
CLI="$BUILD/bin/kelvo-cli"
DEVSIM="$BUILD/bin/kelvo-devsim"
for tool in "$CLI" "$DEVSIM" /usr/bin/time; do
    [ -x "$tool" ] || { echo "bench_rebuild: $tool not found; build first (scripts/build.sh)" >&2; exit 2; }
done
WORK="$(mktemp -d "${TMPDIR:-/tmp}/bench_rebuild.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
# shellcheck source=../lib/download-folder.sh
. "$ROOT/bench/lib/download-folder.sh"

make_download_folder "$DEVSIM" KZREBLD1 "$LIST_RECORDS" 0 "$WORK/folder" 4
find "$WORK/folder" -maxdepth 1 -type f ! -name '*.dat' -delete
: >"$WORK/sync.times"
: >"$WORK/rebuild.times"
for ((i = 0; i < RUNS; ++i)); do
    rm -rf "$WORK/data" "$WORK/rebuilt"
    sync
    /usr/bin/time -f '%e' -a -o "$WORK/sync.times" "$CLI" --data-dir "$WORK/data" sync "$WORK/folder" >"$WORK/sync.out"
    sync
    /usr/bin/time -f '%e' -a -o "$WORK/rebuild.times" "$CLI" --data-dir "$WORK/data" rebuild --into "$WORK/rebuilt" \
        >"$WORK/rebuild.out"
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
first="$(median "$WORK/sync.times")"
rebuild="$(median "$WORK/rebuild.times")"
echo "bench_rebuild: $(sed -n 's/^records stored: //p' "$WORK/sync.out") records, medians of $RUNS runs"
printf '  %-30s %6.2f s\n' "sync FOLDER (first)" "$first" "rebuild --into NEWDIR" "$rebuild"
awk -v a="$rebuild" -v b="$first" 'BEGIN { printf "  %-30s %6.2f x\n", "ratio", a / b }'
tail -1 "$WORK/rebuild.out"
