#!/usr/bin/env bash
# Times kelvo-cli as a user runs it, against the plain tools doing the same work, in one run:
#
#   bench/sync/bench_scale.sh [--build DIR] [--runs N] [--records N] [--list-records N] [--keep]
#
#   1. sync FOLDER (a fresh data directory) against "cp -r FOLDER" plus the sqlite3 shell loading
#      the same rows into an empty database of the same schema, one transaction per table;
#   2. a second sync of the same, unchanged folder against the first;
#   3. records --serial SN --json of a device with 20 x N2 records (4 users; default N2 = 10000,
#      the most a generated list holds: 200,000 records) against "sqlite3 -json" running the same
#      selects: wall time and peak memory (/usr/bin/time).
# Each case runs its two commands in turn, N times each (default 5); the figures are medians.
# Every command starts with the disk flushed ("sync"), so that none pays for the writes of the
# one before. FOLDER is a model-0 monitor image (default 1,000 records per list, a 60-minute
# Holter recording) made by kelvo-devsim, with its dev.dat. Needs a built tree (scripts/build.sh)
# and the sqlite3 shell (scripts/deps.sh). The store step alone: bench_sync (-DKZ_BUILD_BENCH=ON).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
RUNS=5
RECORDS=1000
LIST_RECORDS=10000
KEEP=0
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --records) RECORDS="$2"; shift 2 ;;
    --list-records) LIST_RECORDS="$2"; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) echo "usage: $0 [--build DIR] [--runs N] [--records N] [--list-records N] [--keep]" >&2; exit 2 ;;
    esac
done
CLI="$BUILD/bin/kelvo-cli"
DEVSIM="$BUILD/bin/kelvo-devsim"
for tool in "$CLI" "$DEVSIM" /usr/bin/time; do
    [ -x "$tool" ] || { echo "bench_scale: $tool not found; build first (scripts/build.sh)" >&2; exit 2; }
done
command -v sqlite3 >/dev/null || { echo "bench_scale: the sqlite3 shell is missing (scripts/deps.sh)" >&2; exit 2; }
WORK="$(mktemp -d "${TMPDIR:-/tmp}/bench_scale.XXXXXX")"
[ "$KEEP" = 1 ] || trap 'rm -rf "$WORK"' EXIT

# shellcheck source=../lib/download-folder.sh
. "$ROOT/bench/lib/download-folder.sh"
# A download folder of SERIAL from a generated image: the device files and dev.dat.
make_folder() { make_download_folder "$DEVSIM" "$1" "$2" "$3" "$4" "${5:-2}"; }

# The inserts of a database's dump, one transaction per table, and its schema.
shell_load_script() {
    sqlite3 "$1" .dump | awk '
        /^INSERT INTO / { name = $3; if (name != table) { if (table != "") print "COMMIT;"; print "BEGIN;"; table = name }
                          print; next }
        END { if (table != "") print "COMMIT;" }'
}

# Runs "$@" once with the disk flushed first; appends "wall_seconds peak_kb" to the file $TIMES.
timed() {
    sync
    /usr/bin/time -f '%e %M' -o "$WORK/time.out" "$@" >/dev/null 2>"$WORK/cmd.err" || {
        echo "bench_scale: failed: $*" >&2
        cat "$WORK/cmd.err" >&2
        exit 1
    }
    cat "$WORK/time.out" >>"$TIMES"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

echo "bench_scale: work folder $WORK, $RUNS runs per command"
FOLDER="$WORK/folder"
make_folder KZSCALE1 "$RECORDS" 60 "$FOLDER"
echo "folder: $(find "$FOLDER" -type f | wc -l) files, $(du -sm "$FOLDER" | cut -f1) MB, $RECORDS records per list"

# The rows a sync stores, for the shell to load.
"$CLI" --data-dir "$WORK/ref" sync "$FOLDER" >"$WORK/ref.out"
sqlite3 "$WORK/ref/db_kelvo.db" .schema >"$WORK/schema.sql"
shell_load_script "$WORK/ref/db_kelvo.db" >"$WORK/load.sql"
echo "rows: $(grep -c '^INSERT' "$WORK/load.sql"), $(sed -n 's/^records stored: //p' "$WORK/ref.out") records"

first_sync() {
    rm -rf "$WORK/data"
    TIMES="$WORK/first.times" timed "$CLI" --data-dir "$WORK/data" sync "$FOLDER"
}
copy_and_load() {
    rm -rf "$WORK/copy" "$WORK/shell.db"
    sqlite3 "$WORK/shell.db" <"$WORK/schema.sql"
    TIMES="$WORK/plain.times" timed sh -c 'cp -r "$1" "$2" && sqlite3 "$3" <"$4"' sh "$FOLDER" "$WORK/copy" \
        "$WORK/shell.db" "$WORK/load.sql"
}
second_sync() {
    TIMES="$WORK/second.times" timed "$CLI" --data-dir "$WORK/data" sync "$FOLDER"
}
: >"$WORK/first.times"
: >"$WORK/plain.times"
: >"$WORK/second.times"
for ((i = 0; i < RUNS; ++i)); do
    first_sync
    second_sync
    copy_and_load
done

# A device of about 200,000 records: the lists only (the detail files are not listed).
BIG="$WORK/big"
make_folder KZSCALE2 "$LIST_RECORDS" 0 "$BIG" 4
find "$BIG" -maxdepth 1 -type f ! -name '*.dat' -delete
"$CLI" --data-dir "$WORK/bigdata" sync "$BIG" >"$WORK/big.out"
LISTED="$(sed -n 's/^records stored: //p' "$WORK/big.out")"
# The selects records --json runs, one per check type in code order, with the serial number.
SN=KZSCALE2
DEV="select A.* from %s as A, tb_devCheck as B where B.sn = '$SN' and B.checkType = %d and A.flowid = B.flowid order by A.checktime desc;"
USR="select A.userid, B.* from tb_check as A, %s as B, tb_devCheck as C where C.sn = '$SN' and C.checkType = %d and A.flowid = B.flowid and B.flowid = C.flowid order by B.checktime desc;"
UDC="select C.userid, B.* from tb_devCheck as A, %s as B, tb_check as C where A.sn = '$SN' and A.checkType = %d and A.flowid = B.flowid and B.flowid = C.flowid order by B.checktime desc;"
{
    printf "$DEV\n" tb_ecg 1 tb_oxi 2 tb_temperature 4
    printf "$USR\n" tb_pedo 8 tb_dailycheck 16
    printf "$UDC\n" tb_spotcheck 32
    printf "$DEV\n" tb_slm 64
    printf "$UDC\n" tb_nibp 128
    printf "$DEV\n" tb_nibp 256 tb_dailycheck_travix 512
    echo "select A.userid, B.* from tb_check as A, tb_holter as B, tb_devCheck as C where C.sn = '$SN' and A.flowid = B.flowid and B.flowid = C.flowid order by B.checktime desc;"
    printf "$DEV\n" tb_spo2temp 2048
    printf "$USR\n" tb_glucose 4096
    printf "$DEV\n" tb_glucose 8192
    echo "select T.* from tb_multitest as T where T.dev_sn = '$SN' order by T.checktime desc;"
} >"$WORK/selects.sql"
: >"$WORK/list.times"
: >"$WORK/shelljson.times"
for ((i = 0; i < RUNS; ++i)); do
    TIMES="$WORK/list.times" timed "$CLI" --data-dir "$WORK/bigdata" records --serial "$SN" --json
    TIMES="$WORK/shelljson.times" timed sh -c 'sqlite3 -json "$1" <"$2"' sh "$WORK/bigdata/db_kelvo.db" \
        "$WORK/selects.sql"
done

first="$(column_median "$WORK/first.times" 1)"
plain="$(column_median "$WORK/plain.times" 1)"
second="$(column_median "$WORK/second.times" 1)"
list="$(column_median "$WORK/list.times" 1)"
listkb="$(column_median "$WORK/list.times" 2)"
shelljson="$(column_median "$WORK/shelljson.times" 1)"
shellkb="$(column_median "$WORK/shelljson.times" 2)"
echo "medians of $RUNS runs, wall seconds (peak memory):"
printf '  %-52s %6.2f s\n' "sync FOLDER (first)" "$first" "cp -r FOLDER + sqlite3 shell load" "$plain"
printf '  %-52s %6.2f x\n' "  ratio" "$(ratio "$first" "$plain")"
printf '  %-52s %6.2f s\n' "sync FOLDER again (unchanged)" "$second"
printf '  %-52s %6.2f x\n' "  ratio to the first sync" "$(ratio "$second" "$first")"
printf '  %-52s %6.2f s (%d MB)\n' "records --json, $LISTED records" "$list" "$((listkb / 1024))" \
    "sqlite3 -json, the same selects" "$shelljson" "$((shellkb / 1024))"
printf '  %-52s %6.2f x\n' "  ratio" "$(ratio "$list" "$shelljson")"
[ "$KEEP" = 1 ] && echo "kept: $WORK"
exit 0
