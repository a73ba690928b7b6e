#!/usr/bin/env bash
# README command 2: install what is missing, build, run every test (no display needed).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KZ_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/fhir-validator.sh"
"$ROOT/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
# The record-store suites run on SQLite and on a PostgreSQL server of their own, stopped at the end.
PG_DIR="$(mktemp -d -u "${TMPDIR:-/tmp}/kz-pgtest.XXXXXX")"
trap '"$ROOT/scripts/pg-test-server.sh" stop "$PG_DIR"' EXIT
KZ_TEST_PG_URL="$("$ROOT/scripts/pg-test-server.sh" start "$PG_DIR")"
export KZ_TEST_PG_URL
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" "$@"
