#!/usr/bin/env bash
# Kills "kelvo-cli sync" with SIGKILL at random moments and checks that nothing is lost.
#
#   bench/sync/kill_sync.sh [--build DIR] [--kills N] [--seed S] [--records N] [--holter-minutes M] [--keep]
#
# Needs a built tree (scripts/build.sh; DIR defaults to $KZ_BUILD_DIR or build/) and the sqlite3
# shell (scripts/deps.sh installs it). Takes a few minutes; not part of the test run.
#
# A model-0 monitor image (default 1,000 records per list, a 60-minute Holter recording) is made
# into a download folder. Two kinds of sync are killed, N times each (default 30):
#   in-place  the folder is <data dir>/temp_<serial>, synchronised in place and used up;
#   outside   the folder lies outside the data directory and is read where it lies; the files
#             it places are copied through a staging folder of the data directory (sync_XXXXXX).
# Each kind is first run cleanly to learn its span and its result; each kill falls at a moment
# drawn uniformly over that span. After a kill: the database passes "pragma integrity_check",
# the same command run again exits 0 (unless the killed run had already used the folder up),
# the rows of every table and the files placed (names and SHA-256) equal the clean run's, and
# no staging folder survives the next start once it is old enough to count as left behind, and
# a folder outside is left exactly as it was (names, sizes, modification times, SHA-256).
# Each kill prints its moment, the phase it hit (told from what it left) and pass or FAIL; the
# last line sums up. Exit status 1 when any kill failed.
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
KILLS=30
SEED=""
RECORDS=1000
HOLTER=60
KEEP=0
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --kills) KILLS="$2"; shift 2 ;;
    --seed) SEED="$2"; shift 2 ;;
    --records) RECORDS="$2"; shift 2 ;;
    --holter-minutes) HOLTER="$2"; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) echo "usage: $0 [--build DIR] [--kills N] [--seed S] [--records N] [--holter-minutes M] [--keep]" >&2; exit 2 ;;
    esac
done
CLI="$BUILD/bin/kelvo-cli"
DEVSIM="$BUILD/bin/kelvo-devsim"
for tool in "$CLI" "$DEVSIM"; do
    [ -x "$tool" ] || { echo "kill_sync: $tool not found; build first (scripts/build.sh)" >&2; exit 2; }
done
command -v sqlite3 >/dev/null || { echo "kill_sync: the sqlite3 shell is missing (scripts/deps.sh)" >&2; exit 2; }
SEED="${SEED:-$RANDOM}"
SERIAL=KILL01
WORK="$(mktemp -d "${TMPDIR:-/tmp}/kill_sync.XXXXXX")"
[ "$KEEP" = 1 ] || trap 'rm -rf "$WORK"' EXIT
trap 'exit 130' INT TERM
echo "kill_sync: work folder $WORK, seed $SEED, $KILLS kills per kind"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# shellcheck source=../lib/download-folder.sh
. "$ROOT/bench/lib/download-folder.sh"

table_rows() {
    local db="$1/db_kelvo.db" table
    for table in $(sqlite3 "$db" "select name from sqlite_master where type = 'table' order by name"); do
        echo "$table $(sqlite3 "$db" "select count(*) from \"$table\"")"
    done
}

file_sums() {
    [ -d "$1" ] || return 0
    (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

# The phase a kill hit, told from what the run left: nothing stored yet ("start"), records
# stored but no file placed ("database"), files being placed while the folder is still a
# download folder ("placement"), the folder without its dev.dat ("cleanup"), or the folder gone
# ("done"). Outside: the staging folder filling ("copy") or being emptied into the device's
# folder ("placement"), and "done" once every file is placed.
phase_of() {
    local data="$1" folder="$2" expected="$3" rows=0 placed staging
    [ -f "$data/db_kelvo.db" ] && rows="$(sqlite3 "$data/db_kelvo.db" 'select count(*) from tb_devCheck' 2>/dev/null || echo 0)"
    placed="$(find "$data/$SERIAL" -maxdepth 1 -type f 2>/dev/null | wc -l)"
    if [ -z "$folder" ]; then
        staging="$(ls -dt "$data"/sync_?????? 2>/dev/null | head -n 1)"
        if [ -n "$staging" ]; then
            if [ "$placed" -gt 0 ]; then echo placement; else echo copy; fi
        elif [ "$placed" -ge "$expected" ] && [ "$placed" -gt 0 ]; then
            echo done
        elif [ "$placed" -gt 0 ]; then
            echo placement
        elif [ "$rows" -gt 0 ]; then
            echo database
        else
            echo start
        fi
        return
    fi
    if [ ! -d "$folder" ]; then
        echo done
    elif [ ! -f "$folder/dev.dat" ]; then
        echo cleanup
    elif [ "$placed" -gt 0 ]; then
        echo placement
    elif [ "$rows" -gt 0 ]; then
        echo database
    else
        echo start
    fi
}

echo "kill_sync: making the monitor image ($RECORDS records per list, $HOLTER Holter minutes)"
"$DEVSIM" make --model 0 --serial "$SERIAL" --records "$RECORDS" --holter-minutes "$HOLTER" --seed 1 \
    --out "$WORK/image" >/dev/null || exit 1
FOLDER="$WORK/download"
mkdir -p "$FOLDER"
cp -a "$WORK/image/." "$FOLDER/"
rm -f "$FOLDER/device.json"
write_dev_dat "$FOLDER" "$SERIAL"
# What a folder outside must still be after any run: every file's name, size, modification time
# and checksum.
folder_state() {
    (cd "$1" && find . -print0 | sort -z | xargs -0 stat -c '%n %s %y %f' && find . -type f -print0 | sort -z |
        xargs -0 -r sha256sum)
}
folder_state "$FOLDER" >"$WORK/source.ref"

# The data directory of one run, its folder argument ("" for outside: FOLDER itself).
prepare() {
    local kind="$1" data="$2"
    rm -rf "$data"
    mkdir -p "$data"
    if [ "$kind" = in-place ]; then
        cp -a "$FOLDER" "$data/temp_$SERIAL"
        echo "$data/temp_$SERIAL"
    else
        echo "$FOLDER"
    fi
}

# The span of a kind is the shortest of three clean runs: disk flushes of other work on the
# machine only ever make a run longer, and a kill after the end tells nothing. Every timed run
# starts with the disk flushed ("sync"), so that it does not pay for the copy made before it.
declare -A SPAN
for kind in in-place outside; do
    spans=()
    for run in 1 2 3; do
        data="$WORK/clean-$kind"
        target="$(prepare "$kind" "$data")"
        sync
        start="$(now_ms)"
        "$CLI" --data-dir "$data" sync "$target" >"$WORK/clean-$kind.out" 2>&1 || {
            echo "kill_sync: the clean $kind run failed:" >&2
            cat "$WORK/clean-$kind.out" >&2
            exit 1
        }
        spans+=($(($(now_ms) - start)))
    done
    SPAN[$kind]="$(printf '%s\n' "${spans[@]}" | sort -n | head -n 1)"
    table_rows "$data" >"$WORK/rows-$kind.ref"
    file_sums "$data/$SERIAL" >"$WORK/files-$kind.ref"
    echo "kill_sync: clean $kind runs: ${spans[*]} ms (span ${SPAN[$kind]} ms)," \
        "$(wc -l <"$WORK/files-$kind.ref") files placed, $(awk '{ n += $2 } END { print n }' "$WORK/rows-$kind.ref") rows"
done
if ! cmp -s "$WORK/rows-in-place.ref" "$WORK/rows-outside.ref" ||
    ! cmp -s "$WORK/files-in-place.ref" "$WORK/files-outside.ref"; then
    echo "kill_sync: the clean in-place and outside runs differ" >&2
    exit 1
fi

failures=0
total=0
declare -A HITS
# One uniform moment per line, reproducible from the seed.
awk -v seed="$SEED" -v n="$KILLS" 'BEGIN { srand(seed); for (i = 0; i < 2 * n; ++i) printf "%.6f\n", rand() }' \
    >"$WORK/moments"
exec 3<"$WORK/moments"
for kind in in-place outside; do
    for ((i = 1; i <= KILLS; ++i)); do
        read -r fraction <&3
        total=$((total + 1))
        data="$WORK/data"
        target="$(prepare "$kind" "$data")"
        sync
        moment_ms="$(awk -v f="$fraction" -v s="${SPAN[$kind]}" 'BEGIN { printf "%d", f * s }')"
        "$CLI" --data-dir "$data" sync "$target" >"$WORK/killed.out" 2>&1 &
        pid=$!
        sleep "$(awk -v ms="$moment_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
        kill -KILL "$pid" 2>/dev/null
        # Without the shell's own "Killed" line.
        { wait "$pid"; } 2>/dev/null
        status=$?
        if [ "$status" = 137 ]; then
            phase="$(phase_of "$data" "$([ "$kind" = in-place ] && echo "$target")" "$(wc -l <"$WORK/files-$kind.ref")")"
        else
            phase="ended (exit $status)"
        fi
        HITS[$kind/$phase]=$((${HITS[$kind/$phase]:-0} + 1))

        problems=()
        if [ -f "$data/db_kelvo.db" ]; then
            check="$(sqlite3 "$data/db_kelvo.db" 'pragma integrity_check' 2>&1)"
            [ "$check" = ok ] || problems+=("integrity_check: $check")
        fi
        if [ "$kind" = in-place ] && [ ! -d "$target" ]; then
            rerun="not needed (folder used up)"
        elif "$CLI" --data-dir "$data" sync "$target" >"$WORK/rerun.out" 2>&1; then
            rerun="exit 0"
        else
            rerun="exit $?"
            problems+=("rerun: $(tail -n 1 "$WORK/rerun.out")")
        fi
        table_rows "$data" | cmp -s - "$WORK/rows-$kind.ref" || problems+=("rows differ from the clean run")
        file_sums "$data/$SERIAL" | cmp -s - "$WORK/files-$kind.ref" || problems+=("placed files differ")
        [ "$kind" = outside ] || [ ! -e "$data/temp_$SERIAL" ] || problems+=("temp_$SERIAL is still there")
        [ "$kind" = in-place ] || folder_state "$FOLDER" | cmp -s - "$WORK/source.ref" || problems+=("the folder outside changed")
        # What the kill left of its staging folder goes at the next start once it is old enough.
        leftovers="$(find "$data" -maxdepth 1 -name 'sync_*' | wc -l)"
        if [ "$leftovers" -gt 0 ]; then
            find "$data" -maxdepth 1 -name 'sync_*' -exec touch -d '-10 minutes' {} +
            "$CLI" --data-dir "$data" paths >/dev/null
            [ "$(find "$data" -maxdepth 1 -name 'sync_*' | wc -l)" = 0 ] || problems+=("staging folder left after a start")
        fi

        if [ ${#problems[@]} = 0 ]; then
            verdict=pass
        else
            verdict="FAIL: $(IFS=';'; echo "${problems[*]}")"
            failures=$((failures + 1))
            [ "$KEEP" = 1 ] && cp -a "$data" "$WORK/failed-$kind-$i"
        fi
        printf '%-8s kill %2d at %5d ms (%3d%% of %d ms)  phase %-10s rerun %-28s leftovers %d  %s\n' \
            "$kind" "$i" "$moment_ms" "$(awk -v f="$fraction" 'BEGIN { printf "%d", f * 100 }')" "${SPAN[$kind]}" \
            "$phase" "$rerun" "$leftovers" "$verdict"
    done
done
exec 3<&-

summary=""
while IFS= read -r key; do
    summary+="$key ${HITS[$key]}, "
done < <(printf '%s\n' "${!HITS[@]}" | sort)
echo "kill_sync: phases hit: ${summary%, }"
echo "kill_sync: $((total - failures)) passed, $failures failed (seed $SEED)"
[ "$failures" = 0 ]
