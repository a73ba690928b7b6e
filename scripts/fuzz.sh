#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS] [TARGET...]
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $KZ_BUILD_DIR_FUZZ), makes the seed corpus
# and runs each target (all, or those named) for SECONDS (default 60). The corpus a target
# grows is kept in build-fuzz/tests/fuzz/work/<target>/ for the next run. An input that makes a
# target fail is copied to tests/fuzz/crashers/<target>/: fix the fault and commit the input
# with the fix, so that the replay tests of scripts/test.sh run it from then on.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KZ_BUILD_DIR_FUZZ:-$ROOT/build-fuzz}"
DURATION="${1:-60}"
shift || true

"$ROOT/scripts/deps.sh"
# clang and its sanitizer and libFuzzer runtimes are needed here only.
missing=()
for pkg in clang-14 libclang-rt-14-dev; do
    if [ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)" != "install ok installed" ]; then
        missing+=("$pkg")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debug keeps Qt's own range checks (Q_ASSERT) on; -O1 keeps the fuzzer fast.
CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DKZ_FUZZ=ON >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    read -r -a targets <"$BUILD/tests/fuzz/targets.txt"
fi
cmake --build "$BUILD" --target kelvo-devsim kz-fuzz-seeds "${targets[@]/#/fuzz_}" -- -j"$(nproc)"

FUZZ="$BUILD/tests/fuzz"
bash "$ROOT/tests/fuzz/make-corpus.sh" "$BUILD/bin/kelvo-devsim" "$BUILD/tests/bin/kz-fuzz-seeds" "$FUZZ/corpus"

# Whole stacks through Qt (built without frame pointers), so that lsan.supp applies.
export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0"
failed=()
for target in "${targets[@]}"; do
    work="$FUZZ/work/$target"
    artifacts="$FUZZ/artifacts/$target"
    crashers="$ROOT/tests/fuzz/crashers/$target"
    mkdir -p "$work" "$artifacts"
    rm -f "$artifacts"/*
    echo "== $target: $DURATION s"
    # New inputs go to the first folder; the seeds and the kept crashers are read only.
    if "$FUZZ/bin/fuzz_$target" -max_total_time="$DURATION" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$work" "$FUZZ/corpus/$target" $([ -d "$crashers" ] && echo "$crashers") \
        >"$FUZZ/$target.log" 2>&1; then
        grep -E "^(stat::number_of_executed_units|stat::new_units_added|Done)" "$FUZZ/$target.log" || true
    else
        tail -n 40 "$FUZZ/$target.log"
        mkdir -p "$crashers"
        for input in "$artifacts"/*; do
            [ -f "$input" ] || continue
            cp "$input" "$crashers/"
            echo "NEW CRASHER: tests/fuzz/crashers/$target/$(basename "$input")"
        done
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found faults in: ${failed[*]} (logs in $FUZZ/<target>.log)."
    echo "Fix them, then commit the inputs under tests/fuzz/crashers/ with the fix."
    exit 1
fi
echo "Fuzzing found nothing in ${#targets[@]} targets."
