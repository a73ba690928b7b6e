#!/usr/bin/env bash
# Pictures of the main window and of the first page of an ECG report in each offered language,
# into docs/languages/ (main-window-<language>.png, report-<language>.png):
#   scripts/language-pictures.sh [BUILD_DIR]        (default: build/, or $KZ_BUILD_DIR)
# Builds tst_pseudolocale, whose languagePictures step draws them offscreen on records made in
# the test, in a temporary HOME (removed at the end), so the user's own data is never touched.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-${KZ_BUILD_DIR:-$ROOT/build}}" && pwd)"
OUT="$ROOT/docs/languages"

cmake --build "$BUILD" --target tst_pseudolocale kelvo-devsim kelvo-hidsim >/dev/null
WORK="$(mktemp -d)"
trap 'rm -rf -- "$WORK"' EXIT
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$OUT"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen KZ_BIN_DIR="$BUILD/bin" KZ_SIM_DIR="$BUILD/sim" KZ_SCREENSHOT_DIR="$OUT"
"$BUILD/tests/bin/tst_pseudolocale" languagePictures
ls "$OUT"/main-window-*.png "$OUT"/report-*.png
