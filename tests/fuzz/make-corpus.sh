#!/usr/bin/env bash
# make-corpus.sh KELVO_DEVSIM SEED_WRITER OUTDIR
# The seed corpus of every fuzz target, in OUTDIR/<target>/: device images of several models
# written by kelvo-devsim, each file under the reader that takes it, and what the seed writer
# makes (RD70 reply streams, dev.dat, a short RD70 record). Long files are cut: the header
# readers look at their first bytes only, and short seeds keep the fuzzer fast.
set -euo pipefail
devsim="$1"
seeds="$2"
out="$3"

rm -rf "$out"
mkdir -p "$out"
images="$out/.images"
# 0: Holter and most lists; 5: Travix; 19: multi-test; 53: wide ECG headers; 100: no table
# entry, so every kind but the Travix list.
for model in 0 5 19 53 100; do
    "$devsim" make --model "$model" --serial "KZF$model" --out "$images/m$model" \
        --users 2 --records 3 --holter-minutes 1 --seed 11 >/dev/null
done
"$devsim" make-rd70 --out "$images/rd70" --records 1 --seed 11 >/dev/null
"$seeds" "$out"

put() { # put TARGET FILE [BYTES]
    local dir="$out/$1" name
    name="$(basename "$(dirname "$2")")_$(basename "$2")"
    mkdir -p "$dir"
    if [ -n "${3:-}" ]; then
        head -c "$3" "$2" >"$dir/$name"
    else
        cp "$2" "$dir/$name"
    fi
}

for file in "$images"/*/*; do
    case "$(basename "$file")" in
        usr.dat) put userrecord "$file" ;;
        xusr.dat) put xuserrecord "$file" ;;
        *rec.dat) put multitest "$file" && put listfile "$file" ;;
        *.dat) put listfile "$file" ;;
        waveFile) put holterheader "$file" 512 ;;
        record_ecg_*) put ecgrecordfile "$file" ;;
        *.wav | *.json) ;;
        [0-9]*) put ecgdetail "$file" 1024 ;;
    esac
done
rm -rf "$images"
for dir in "$out"/*/; do
    echo "$(basename "$dir"): $(find "$dir" -type f | wc -l) seeds"
done
