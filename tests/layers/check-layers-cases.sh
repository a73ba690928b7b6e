#!/usr/bin/env bash
# Runs scripts/check-layers.sh of the source tree given on trees of a few files each, made in a
# temporary folder with the real layer table, and compares its verdict and the lines it names.
set -uo pipefail
SOURCE="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
passed=0
failed=0

# case NAME EXPECTED-EXIT EXPECTED-OUTPUT-PART FILE CONTENT [FILE CONTENT ...]
case_() {
    local name="$1" expected="$2" part="$3"
    shift 3
    local tree="$WORK/$name"
    mkdir -p "$tree/scripts"
    cp "$SOURCE/scripts/check-layers.sh" "$SOURCE/scripts/layers.txt" "$tree/scripts/"
    while [ $# -gt 0 ]; do
        mkdir -p "$tree/$(dirname "$1")"
        printf '%s\n' "$2" > "$tree/$1"
        shift 2
    done
    local output status
    output="$(cd "$tree" && bash scripts/check-layers.sh 2>&1)"
    status=$?
    if [ "$status" -eq "$expected" ] && [[ "$output" == *"$part"* ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL $name: exit $status (expected $expected), output:"
        echo "$output"
    fi
}

case_ clean 0 "every include follows" \
    presentation/A.cpp '#include "db/DbOperator.h"
void f(DbOperator &store) { store.openDatabase(); } // not DbSingleton()' \
    ui/B.cpp '#include "presentation/A.h"
QString d = CfgSingleton()->getDataDir();
void g() { f(*DbSingleton()); }'

case_ relative-include 1 "sync/X.cpp:2: relative include ../db/DbOperator.h" \
    sync/X.cpp '#include "sync/X.h"
#include "../db/DbOperator.h"'

case_ relative-in-tests 1 "tests/t.cpp:1: relative include ./support/Y.h" \
    tests/t.cpp '#include "./support/Y.h"'

case_ layer-upwards 1 "db/D.cpp:1: layer db may not include sync/X.h (sync)" \
    db/D.cpp '#include "sync/X.h"'

case_ config-value-below-window 1 "export/E.cpp:2: layer export may not ask CfgSingleton() for a value" \
    export/E.cpp '#include "common/config/Config.h"
const QString dir = CfgSingleton()->getDataDir();'

case_ config-handed-on-below-window 1 "presentation/P.cpp:1: layer presentation may not ask CfgSingleton()" \
    presentation/P.cpp 'const Config *config = CfgSingleton();'

case_ database-path-below-window 1 "report/R.cpp:1: layer report may not ask DbSingleton() for its database path" \
    report/R.cpp 'const QString path = DbSingleton()->databasePath();'

# The record store is handed to every layer but the one that defines it, the windows, app/ and cli/.
case_ store-reached-below-window 1 "sync/S.cpp:2: layer sync may not reach the record store through DbSingleton(): hand it in" \
    sync/S.cpp '#include "db/DbOperator.h"
void f() { DbSingleton()->beginTransaction(); }'

case_ store-handed-on-below-window 1 "export/E.cpp:1: layer export may not reach the record store through DbSingleton()" \
    export/E.cpp 'DbOperator &store = *DbSingleton ();'

case_ store-in-common 1 "common/C.cpp:1: layer common may not reach the record store through DbSingleton()" \
    common/C.cpp 'auto *db = DbSingleton();'

case_ store-reached-above 0 "every include follows" \
    db/DbOperator.cpp 'DbOperator *DbSingleton() { static DbOperator store; return &store; }' \
    app/main.cpp 'DbSingleton()->setDataDirectory(dir);' \
    cli/C.cpp 'DbSingleton()->openDatabase();' \
    ui/W.cpp 'RecordTreeBuilder(*DbSingleton(), language);' \
    tests/t.cpp 'DbSingleton()->closeDatabase();' \
    bench/b.cpp 'DbSingleton()->closeDatabase();'

case_ config-written-below-window 0 "every include follows" \
    sync/M.cpp 'if (!CfgSingleton()->saveDataDirOnly(dir)) CfgSingleton()->setDataDir(old);'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
