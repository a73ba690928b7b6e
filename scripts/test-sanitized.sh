#!/usr/bin/env bash
# Every test built with AddressSanitizer and UndefinedBehaviorSanitizer (gcc, Debug) in
# build-asan/ (or $KZ_BUILD_DIR_ASAN); any report ends the process that made it, so the test
# fails. Arguments go to ctest (for example scripts/test-sanitized.sh -R tst_records).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KZ_BUILD_DIR_ASAN:-$ROOT/build-asan}"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/fhir-validator.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKZ_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -- -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
# A report exits with its own code: a test that expects a child to fail with 1 or 2 must not
# take a sanitizer report for that failure.
# verify_asan_link_order=0: a test preloads a small library into kelvo-cli (tests/sync/kill_at_rename.cpp).
ASAN_COMMON="halt_on_error=1:print_stacktrace=1:detect_leaks=1:exitcode=66:strict_string_checks=1:detect_stack_use_after_return=1:verify_asan_link_order=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=66"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0"
# Qt is built without frame pointers, so the fast unwinder stops at its first frame. The fuzz
# replays, which feed Qt's JSON parser arbitrary input, run with the slow one: its whole stacks
# name our caller and let lsan.supp name a Qt function. The rest keeps the fast unwinder, which
# costs a fraction of the time.
SLOW_UNWIND="$ASAN_COMMON:fast_unwind_on_malloc=0"
cd "$BUILD"
if [ $# -gt 0 ]; then
    ASAN_OPTIONS="$SLOW_UNWIND" ctest --output-on-failure -j"$(nproc)" "$@"
    exit
fi
ASAN_OPTIONS="$ASAN_COMMON" ctest --output-on-failure -j"$(nproc)" -E '^fuzz_'
ASAN_OPTIONS="$SLOW_UNWIND" ctest --output-on-failure -j"$(nproc)" -R '^fuzz_'

