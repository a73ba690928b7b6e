#!/usr/bin/env bash
# Renders the report page pictures of docs/reports/ again from the current code:
#   scripts/report-pictures.sh [BUILD_DIR]        (default: build/, or $KZ_BUILD_DIR)
# Needs kelvo-cli, kelvo-devsim and the simulator library built in BUILD_DIR, and jq, sqlite3
# and pdftoppm. Simulated monitors are made, downloaded and reported in a temporary folder that
# is also HOME, XDG_DATA_HOME and XDG_CONFIG_HOME, so the user's own data is never touched; the
# folder is removed at the end (KEEP=1 keeps it and prints its path).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-${KZ_BUILD_DIR:-$ROOT/build}}" && pwd)"
CLI="$BUILD/bin/kelvo-cli"
DEVSIM="$BUILD/bin/kelvo-devsim"
SIMLIB="$BUILD/sim/libkelvo-hidsim.so"
OUT="$ROOT/docs/reports"

for tool in jq sqlite3 pdftoppm; do
    command -v "$tool" >/dev/null || { echo "report-pictures: $tool is missing" >&2; exit 1; }
done
for file in "$CLI" "$DEVSIM" "$SIMLIB"; do
    [[ -e "$file" ]] || { echo "report-pictures: $file is missing (build it first)" >&2; exit 1; }
done

WORK="$(mktemp -d)"
trap '[[ -n "${KEEP:-}" ]] && echo "$WORK" || rm -rf -- "$WORK"' EXIT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset KELVO_SIM_TRACE
export QT_QPA_PLATFORM=offscreen

CONFIG="$XDG_DATA_HOME/KelvoZevuvuz/config.ini"
setLanguage() { # Multi Test lists are downloaded only with language 2 configured
    mkdir -p "$(dirname "$CONFIG")"
    printf '[General]\nlanguage=%s\n' "$1" >"$CONFIG"
}

# The monitors: model 0 (Holter), 2 (ECG, Daily/Spot Check, sleep), 5 (ZoravAdure),
# 19 (Multi Test) and an RD70.
M="$WORK/monitors"
"$DEVSIM" make --model 0 --serial KD000001 --out "$M/KD000001" --holter-minutes 30 >/dev/null
"$DEVSIM" make --model 2 --serial KD200002 --out "$M/KD200002" >/dev/null
"$DEVSIM" make --model 5 --serial KD500005 --out "$M/KD500005" >/dev/null
"$DEVSIM" make --model 19 --serial KD190019 --out "$M/KD190019" >/dev/null
"$DEVSIM" make-rd70 --out "$M/rd70" >/dev/null
export KELVO_HID_LIBRARY="$SIMLIB"
export KELVO_SIM_DEVICES="$M/KD000001:$M/KD200002:$M/KD500005:$M/KD190019:$M/rd70"

setLanguage 2
for serial in KD000001 KD200002 KD500005 KD190019; do
    "$CLI" download --serial "$serial" >/dev/null
done
RD70="$("$CLI" devices --json | jq -r '[.[] | select(.model == "RD70")][0].sn')"
"$CLI" download --serial "$RD70" >/dev/null
setLanguage 1

# The newest record of a type among those whose list item shows the fewest "--".
pick() { # serial type
    local time
    time="$("$CLI" records --serial "$1" --type "$2" --json |
        jq -r 'sort_by([.shown | .. | strings | select(. == "--")] | length) | .[0].checktime // empty')"
    [[ -n "$time" ]] || { echo "report-pictures: no record of type $2 on $1" >&2; exit 1; }
    echo "$time"
}

# render PDF PAGE NAME: one page of the PDF as docs/reports/NAME.png
render() {
    pdftoppm -r 90 -png -f "$2" -l "$2" -singlefile "$1" "$OUT/$3"
    echo "docs/reports/$3.png"
}

report() { # serial type name
    local time
    time="$(pick "$1" "$2")"
    "$CLI" report --serial "$1" --time "$time" --type "$2" --pdf "$WORK/$3.pdf"
    render "$WORK/$3.pdf" 1 "$3"
}

# The ECG Recorder record gets a remark as the report's patient dialog stores it: a row of
# tb_reportuser under the record's flowid (no user id for a record of no monitor user).
ECG_TIME="$(pick KD200002 1)"
DB="$("$CLI" paths | sed -n 's/^database: //p')"
sqlite3 "$DB" "insert or replace into tb_reportuser (flowid, userid, medicalid, name, sex, birthday, age,
    remarks, indication, physician) values ('${ECG_TIME}KD200002', '', '', 'Ann Roe', 1, '19600405', 0,
    'Chest pain on exertion. Follow up in two weeks with a resting ECG and a treadmill test; bring the '
    || 'list of current medication and the home readings.', '', '')"
"$CLI" report --serial KD200002 --time "$ECG_TIME" --type 1 --pdf "$WORK/report-ecg.pdf"
render "$WORK/report-ecg.pdf" 1 report-ecg

report "$RD70" 1 report-rd70
report KD200002 16 report-daily
report KD200002 32 report-spot
report KD200002 64 report-sleep
report KD500005 512 report-zoravadure
report KD190019 16384 report-multitest

HOLTER_TIME="$(pick KD000001 1024)"
"$CLI" holter --serial KD000001 --time "$HOLTER_TIME" --pdf "$WORK/report-holter.pdf" \
    --minutes-per-page 15 >/dev/null
render "$WORK/report-holter.pdf" 2 report-holter
