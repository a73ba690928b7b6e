#!/usr/bin/env bash
# Installs the FHIR R4 schema validator and the FHIRPath engine (pinned) that the export tests
# run (tests/fhir: package.json and its lock) into tests/fhir/node_modules, which git ignores;
# afterwards it works offline. Quiet and quick when the same lock is installed already. node
# and npm come from scripts/deps.sh.
set -euo pipefail
DIR="$(cd "$(dirname "$0")/.." && pwd)/tests/fhir"
STAMP="$DIR/node_modules/.kz-installed-lock"
if [ -f "$STAMP" ] && cmp -s "$STAMP" "$DIR/package-lock.json"; then
    exit 0
fi
echo "Installing the FHIR schema validator and FHIRPath into tests/fhir/node_modules"
(cd "$DIR" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
cp "$DIR/package-lock.json" "$STAMP"
