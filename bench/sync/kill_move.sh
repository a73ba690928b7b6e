#!/usr/bin/env bash
# Kills "kelvo-cli data-dir --move" with SIGKILL at random moments and checks that nothing is lost.
#
#   bench/sync/kill_move.sh [--build DIR] [--kills N] [--seed S] [--records N] [--holter-minutes M]
#                           [--target-base DIR] [--keep]
#
# Needs a built tree (scripts/build.sh; DIR defaults to $KZ_BUILD_DIR or build/) and the sqlite3
# shell (scripts/deps.sh installs it). Takes a few minutes; not part of the test run.
#
# A data directory is filled by "kelvo-cli sync" from a model-0 monitor image (default 1,000
# records per list, a 60-minute Holter recording), with a configuration of its own that names
# it. It is then moved to a folder below --target-base (default: the work folder, the same disk;
# a folder on another file system, /dev/shm for instance, makes every file a copy). A clean move
# first learns the span; each of N kills (default 40) falls at a moment drawn uniformly over it.
# After a kill, one "kelvo-cli paths" settles the move (completes or undoes it), and then: the
# folder config.ini names holds a database that passes "pragma integrity_check" with the rows of
# every table as before and every other file (names and SHA-256) as before; the other folder
# holds none of them and no journal is left. An undone move is run again and checked the same
# way. Each kill prints its moment, what the settling start did and pass or FAIL; the last line
# sums up. Exit status 1 when any kill failed.
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
KILLS=40
SEED=""
RECORDS=1000
HOLTER=60
TARGET_BASE=""
KEEP=0
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --kills) KILLS="$2"; shift 2 ;;
    --seed) SEED="$2"; shift 2 ;;
    --records) RECORDS="$2"; shift 2 ;;
    --holter-minutes) HOLTER="$2"; shift 2 ;;
    --target-base) TARGET_BASE="$2"; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) echo "usage: $0 [--build DIR] [--kills N] [--seed S] [--records N] [--holter-minutes M] [--target-base DIR] [--keep]" >&2; exit 2 ;;
    esac
done
CLI="$BUILD/bin/kelvo-cli"
DEVSIM="$BUILD/bin/kelvo-devsim"
for tool in "$CLI" "$DEVSIM"; do
    [ -x "$tool" ] || { echo "kill_move: $tool not found; build first (scripts/build.sh)" >&2; exit 2; }
done
command -v sqlite3 >/dev/null || { echo "kill_move: the sqlite3 shell is missing (scripts/deps.sh)" >&2; exit 2; }
SEED="${SEED:-$RANDOM}"
SERIAL=MOVE01
WORK="$(mktemp -d "${TMPDIR:-/tmp}/kill_move.XXXXXX")"
TARGET_BASE="${TARGET_BASE:-$WORK}"
TARGET_WORK="$(mktemp -d "$TARGET_BASE/kill_move_target.XXXXXX")"
[ "$KEEP" = 1 ] || trap 'rm -rf "$WORK" "$TARGET_WORK"' EXIT
trap 'exit 130' INT TERM
echo "kill_move: work folder $WORK, target $TARGET_WORK, seed $SEED, $KILLS kills"

# shellcheck source=../lib/download-folder.sh
. "$ROOT/bench/lib/download-folder.sh"

export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/share"
CONFIG="$XDG_DATA_HOME/KelvoZevuvuz/config.ini"
OLD="$WORK/DATA"
NEW="$TARGET_WORK/NEW"
mkdir -p "$(dirname "$CONFIG")"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
set_data_dir() { printf '[General]\ndataDir=%s\n' "$1" >"$CONFIG"; }
stored_data_dir() { sed -n 's/^dataDir=//p' "$CONFIG"; }

table_rows() {
    local db="$1/db_kelvo.db" table
    [ -f "$db" ] || return 0
    for table in $(sqlite3 "$db" "select name from sqlite_master where type = 'table' order by name"); do
        echo "$table $(sqlite3 "$db" "select count(*) from \"$table\"")"
    done
}

# Every file but the database, the log and the lock file, which change with each run.
file_sums() {
    [ -d "$1" ] || return 0
    (cd "$1" && find . -type f ! -name 'db_kelvo.db*' ! -name KelvoZevuvuz.log ! -name .kelvo-in-use -print0 |
        sort -z | xargs -0 -r sha256sum)
}

echo "kill_move: making the data directory ($RECORDS records per list, $HOLTER Holter minutes)"
make_download_folder "$DEVSIM" "$SERIAL" "$RECORDS" "$HOLTER" "$WORK/download" || exit 1
set_data_dir "$OLD"
"$CLI" sync "$WORK/download" >/dev/null || { echo "kill_move: the sync that fills the data directory failed" >&2; exit 1; }
cp -a "$OLD" "$WORK/pristine"
table_rows "$OLD" >"$WORK/rows.ref"
file_sums "$OLD" >"$WORK/files.ref"
echo "kill_move: $(wc -l <"$WORK/files.ref") files, $(awk '{ n += $2 } END { print n }' "$WORK/rows.ref") rows"

reset_data() {
    rm -rf "$OLD" "$NEW"
    cp -a "$WORK/pristine" "$OLD"
    set_data_dir "$OLD"
    sync
}

# The checks of one data directory; the problems found are printed, one a line.
check_in() {
    local data="$1" other="$2" check
    check="$(sqlite3 "$data/db_kelvo.db" 'pragma integrity_check' 2>&1)"
    [ "$check" = ok ] || echo "integrity_check in $data: $check"
    table_rows "$data" | cmp -s - "$WORK/rows.ref" || echo "rows differ in $data"
    file_sums "$data" | cmp -s - "$WORK/files.ref" || echo "files differ in $data"
    [ -z "$(file_sums "$other")" ] || echo "files left in $other"
    [ ! -e "$other/db_kelvo.db" ] || echo "a database left in $other"
    [ ! -e "$data/.kelvo-move.json" ] && [ ! -e "$other/.kelvo-move.json" ] || echo "a journal is left"
}

# The span is the shortest of three clean moves.
spans=()
for run in 1 2 3; do
    reset_data
    start="$(now_ms)"
    "$CLI" data-dir --move "$NEW" >"$WORK/clean.out" 2>&1 || { cat "$WORK/clean.out" >&2; exit 1; }
    spans+=($(($(now_ms) - start)))
    problems="$(check_in "$NEW" "$OLD")"
    [ -z "$problems" ] || { echo "kill_move: the clean move is wrong: $problems" >&2; exit 1; }
done
SPAN="$(printf '%s\n' "${spans[@]}" | sort -n | head -n 1)"
echo "kill_move: clean moves: ${spans[*]} ms (span $SPAN ms)"

failures=0
declare -A HITS
awk -v seed="$SEED" -v n="$KILLS" 'BEGIN { srand(seed); for (i = 0; i < n; ++i) printf "%.6f\n", rand() }' >"$WORK/moments"
i=0
while read -r fraction; do
    i=$((i + 1))
    reset_data
    moment_ms="$(awk -v f="$fraction" -v s="$SPAN" 'BEGIN { printf "%d", f * s }')"
    "$CLI" data-dir --move "$NEW" >"$WORK/killed.out" 2>&1 &
    pid=$!
    sleep "$(awk -v ms="$moment_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -KILL "$pid" 2>/dev/null
    { wait "$pid"; } 2>/dev/null
    status=$?
    "$CLI" paths >/dev/null 2>"$WORK/settle.err"
    settle_status=$?
    if [ "$status" != 137 ]; then
        outcome="ended (exit $status)"
    elif grep -q "was completed" "$WORK/settle.err"; then
        outcome=completed
    elif grep -q "was undone" "$WORK/settle.err"; then
        outcome=undone
    else
        outcome="nothing to settle"
    fi
    HITS[$outcome]=$((${HITS[$outcome]:-0} + 1))
    problems=()
    [ "$settle_status" = 0 ] || problems+=("the settling start failed: $(tail -n 1 "$WORK/settle.err")")
    in_use="$(stored_data_dir)"
    if [ "$in_use" = "$OLD" ]; then other="$NEW"; elif [ "$in_use" = "$NEW" ]; then other="$OLD"; else other=""; fi
    if [ -z "$other" ]; then
        problems+=("config.ini names $in_use")
    else
        while IFS= read -r line; do [ -n "$line" ] && problems+=("$line"); done < <(check_in "$in_use" "$other")
        if [ "$in_use" = "$OLD" ]; then
            if "$CLI" data-dir --move "$NEW" >"$WORK/again.out" 2>&1; then
                while IFS= read -r line; do [ -n "$line" ] && problems+=("after the move again: $line"); done < <(check_in "$NEW" "$OLD")
            else
                problems+=("the move again: $(tail -n 1 "$WORK/again.out")")
            fi
        fi
    fi
    if [ ${#problems[@]} = 0 ]; then
        verdict=pass
    else
        verdict="FAIL: $(IFS=';'; echo "${problems[*]}")"
        failures=$((failures + 1))
        [ "$KEEP" = 1 ] && cp -a "$WORK" "$WORK.failed-$i" 2>/dev/null
    fi
    printf 'kill %2d at %5d ms (%3d%% of %d ms)  %-18s %s\n' "$i" "$moment_ms" \
        "$(awk -v f="$fraction" 'BEGIN { printf "%d", f * 100 }')" "$SPAN" "$outcome" "$verdict"
done <"$WORK/moments"

summary=""
while IFS= read -r key; do
    summary+="$key ${HITS[$key]}, "
done < <(printf '%s\n' "${!HITS[@]}" | sort)
echo "kill_move: outcomes: ${summary%, }"
echo "kill_move: $((KILLS - failures)) passed, $failures failed (seed $SEED)"
[ "$failures" = 0 ]
