#!/usr/bin/env bash
# Times the patient index on a large store, as a user runs it:
#
#   bench/patients/bench_patients.sh [--build DIR] [--runs N] [--list-records N] [--keep]
#
# The store: a model-0 monitor KZSCALE2 with 20 x N records (4 users; default N = 10000:
# 200,000 records), and one patient (medical ID BENCH-1) with 2,500 Daily
# Checks on each of two further monitors, added with the sqlite3 shell. Then, median of N runs
# (default 5) of the whole kelvo-cli process (start, index read, search, output):
#   1. patients --search TEXT for two-letter texts (a keystroke of the search field: the window
#      reads the index once and searches it in memory, which this bounds from above);
#   2. patients --from --to (a date range: answered from the days read with the index);
#   3. records --patient M:BENCH-1 --json (the patient's 5,000 records across both monitors).
# Needs a built tree (scripts/build.sh) and the sqlite3 shell (scripts/deps.sh).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
RUNS=5
LIST_RECORDS=10000
KEEP=0
while [ $# -gt 0 ]; do
    case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --runs) RUNS="$2"; shift 2 ;;
    --list-records) LIST_RECORDS="$2"; shift 2 ;;
    --keep) KEEP=1; shift ;;
    *) echo "usage: $0 [--build DIR] [--runs N] [--list-records N] [--keep]" >&2; exit 2 ;;
    esac
done
CLI="$BUILD/bin/kelvo-cli"
for tool in "$CLI"; do
    [ -x "$tool" ] || { echo "bench_patients: $tool not found; build first (scripts/build.sh)" >&2; exit 2; }
done
command -v sqlite3 >/dev/null || { echo "bench_patients: the sqlite3 shell is missing (scripts/deps.sh)" >&2; exit 2; }
WORK="$(mktemp -d "${TMPDIR:-/tmp}/bench_patients.XXXXXX")" || { echo "bench_patients: no work folder" >&2; exit 1; }
[ "$KEEP" = 1 ] || trap 'rm -rf "$WORK"' EXIT

DATA="$WORK/data"
"$CLI" --data-dir "$DATA" patients >/dev/null
DB="$DATA/db_kelvo.db"
# The rows a sync of a model-0 monitor KZSCALE2 with 20 x N records of 4 users stores (Daily
# Checks and pedometer records, one a minute from 2020-01-01), written straight by the shell:
# a generated monitor image of that size takes far longer to make than the figures below.
sqlite3 "$DB" <<SQL
begin;
insert into tb_device (sn, dispname, hwMajor) values ('KZSCALE2', 'KZSCALE2', 0);
insert into tb_user (userid, medicalid, name, isXUser) values
    ('KZSCALE2u0', 'SC-0', 'Ada Scale', 0), ('KZSCALE2u1', 'SC-1', 'Bea Scale', 0),
    ('KZSCALE2u2', '', 'Cy Scale', 0), ('KZSCALE2u3', '', 'Dee Scale', 0);
create temp table m (i integer primary key);
with recursive c(i) as (select 0 union all select i + 1 from c where i < 20 * $LIST_RECORDS - 1) insert into m select i from c;
create temp table s as select strftime('%Y%m%d%H%M%S', '2020-01-01 00:00:00', '+' || i || ' minutes') as t,
    'KZSCALE2u' || (i % 4) as u, case when i % 2 = 0 then 16 else 8 end as k from m;
insert into tb_devCheck (flowid, sn, checkType) select t || 'KZSCALE2', 'KZSCALE2', k from s;
insert into tb_check (flowid, userid) select t || 'KZSCALE2', u from s;
insert into tb_dailycheck (flowid, checktime, HR, SpO2) select t || 'KZSCALE2', t, 70, 97 from s where k = 16;
insert into tb_pedo (flowid, checktime, Steps) select t || 'KZSCALE2', t, 1000 from s where k = 8;
commit;
SQL
# One patient on two more monitors: 2,500 Daily Checks each, one a minute from 2021-01-01.
sqlite3 "$DB" <<'SQL'
begin;
insert into tb_device (sn, dispname, hwMajor) values ('KZPATA', 'KZPATA', 19), ('KZPATB', 'KZPATB', 19);
insert into tb_user (userid, medicalid, name, isXUser) values
    ('KZPATAbench', 'BENCH-1', 'Bench Patient', 0), ('KZPATBbench', 'BENCH-1', 'Bench Patient', 0);
insert into tb_devUser (sn, userid) values ('KZPATA', 'KZPATAbench'), ('KZPATB', 'KZPATBbench');
create temp table n (i integer primary key);
with recursive c(i) as (select 0 union all select i + 1 from c where i < 4999) insert into n select i from c;
create temp table r as select strftime('%Y%m%d%H%M%S', '2021-01-01 00:00:00', '+' || i || ' minutes') as t,
    case when i % 2 = 0 then 'KZPATA' else 'KZPATB' end as sn from n;
insert into tb_devCheck (flowid, sn, checkType) select t || sn, sn, 16 from r;
insert into tb_check (flowid, userid) select t || sn, sn || 'bench' from r;
insert into tb_dailycheck (flowid, checktime, HR, SpO2) select t || sn, t, 70, 97 from r;
commit;
SQL
TOTAL="$(sqlite3 "$DB" 'select (select count(*) from tb_devCheck) + (select count(*) from tb_multitest)')"

# Median wall time in milliseconds of N runs of "$@".
median_ms() {
    local i
    for ((i = 0; i < RUNS; i++)); do
        local start end
        start=$(date +%s%N)
        "$@" >"$WORK/out" 2>"$WORK/err" || { echo "bench_patients: failed: $*" >&2; cat "$WORK/err" >&2; exit 1; }
        end=$(date +%s%N)
        echo $(((end - start) / 1000000))
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

echo "bench_patients: $TOTAL records, $RUNS runs per command (median, whole kelvo-cli process)"
for text in be KZ 12 zz; do
    ms=$(median_ms "$CLI" --data-dir "$DATA" patients --search "$text")
    printf '  %-52s %6d ms (%d patients)\n' "patients --search $text" "$ms" "$(wc -l <"$WORK/out")"
done
ms=$(median_ms "$CLI" --data-dir "$DATA" patients --from 2021-01-02 --to 2021-01-03)
printf '  %-52s %6d ms (%d patients)\n' "patients --from 2021-01-02 --to 2021-01-03" "$ms" "$(wc -l <"$WORK/out")"
ms=$(median_ms "$CLI" --data-dir "$DATA" records --patient M:BENCH-1 --json)
printf '  %-52s %6d ms (%d records)\n' "records --patient M:BENCH-1 --json" "$ms" "$(grep -c '"flowid"' "$WORK/out")"
ms=$(median_ms "$CLI" --data-dir "$DATA" records --patient M:BENCH-1)
printf '  %-52s %6d ms (%d records)\n' "records --patient M:BENCH-1" "$ms" "$(wc -l <"$WORK/out")"
