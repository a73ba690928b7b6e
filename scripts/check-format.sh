#!/usr/bin/env bash
# scripts/check-format.sh [--fix]
# Checks every C++ source of the project's folders against .clang-format and names each file
# that differs (exit 1). --fix rewrites them in place instead (the "format" build target).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
# Every folder of our own sources: the layers, the programs, the tests and the benchmarks.
FOLDERS=(common records db device sync presentation report holter export ui app cli sim res tests bench)

FORMAT=""
for candidate in clang-format clang-format-14 clang-format-15; do
    if command -v "$candidate" >/dev/null 2>&1; then
        FORMAT="$candidate"
        break
    fi
done
if [ -z "$FORMAT" ]; then
    echo "check-format: clang-format is not installed (scripts/deps.sh installs it)" >&2
    exit 1
fi

cd "$ROOT"
files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(find "${FOLDERS[@]}" -name node_modules -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "${1:-}" = "--fix" ]; then
    "$FORMAT" -i --style=file "${files[@]}"
    exit 0
fi
# One run over all files; it names each place that differs as "FILE:LINE:COLUMN: error: ...".
status=0
report="$("$FORMAT" --style=file --dry-run --Werror "${files[@]}" 2>&1)" || status=$?
mapfile -t differing < <(grep -E '^[^ :]+:[0-9]+:[0-9]+: error:' <<<"$report" | cut -d: -f1 | sort -u)
if [ "$status" -ne 0 ] && [ ${#differing[@]} -eq 0 ]; then
    # clang-format itself failed (a file it could not read, say): its own words.
    echo "$report" >&2
    exit 1
fi
if [ ${#differing[@]} -gt 0 ]; then
    printf '%s\n' "${differing[@]}"
    echo "check-format: ${#differing[@]} of ${#files[@]} files differ from .clang-format (fix: cmake --build build --target format)" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files as .clang-format wants them"
