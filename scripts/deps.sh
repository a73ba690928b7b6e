#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; quiet and quick
# when nothing is missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    libqt5sql5-sqlite libqt5svg5-dev libqt5svg5 qtmultimedia5-dev libqt5multimedia5-plugins
    libhidapi-dev libhidapi-hidraw0 libhidapi-libusb0
    sqlite3 libbenchmark-dev poppler-utils xvfb xauth
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
