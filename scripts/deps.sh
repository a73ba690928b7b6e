#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; quiet and quick
# when nothing is missing. Runs as root (CI) or through sudo.
#   scripts/deps.sh [package]   "package": also what scripts/package.sh and test-package.sh need
set -euo pipefail

PACKAGES=(
    # compiler and build tools
    build-essential cmake ninja-build ccache pkg-config
    # the format check of .ci/run and the "format" target (scripts/check-format.sh)
    clang-format
    # Qt: Core, Gui, Widgets, Sql, Network, PrintSupport, Test (qtbase5-dev), the SQLite
    # driver, Svg with its image and icon plugins, Multimedia, lrelease/lupdate
    qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5-dev libqt5svg5
    qtmultimedia5-dev libqt5multimedia5-plugins qttools5-dev qttools5-dev-tools
    # Qt Charts: the trend dialog's charts
    libqt5charts5-dev
    # SQLite's own interface for the record store's per-record statements (the library Qt's driver uses)
    libsqlite3-dev
    # the record store on a server: Qt's PostgreSQL driver, and the server the tests start
    libqt5sql5-psql postgresql
    # USB HID: headers for the simulator, run-time libraries the program loads
    libhidapi-dev libhidapi-hidraw0 libhidapi-libusb0
    # the EDF library of the EDF+ export; ICU for the ASCII transliteration of its header
    libedf-dev libicu-dev
    # the raw archive of every download (tar with the zstd filter) and its manifest's checksums
    libarchive-dev libxxhash-dev
    # the translation check (scripts/check-translations.sh)
    python3
    # the sqlite3 shell the benchmarks compare with; pdftotext for reading exported reports
    sqlite3 poppler-utils
    # scripts/run.sh without a display
    xvfb xauth
    # the families the forms and reports name: Liberation Sans for "Arial", Noto Sans CJK for
    # "Microsoft YaHei UI" and Source Han Sans
    fonts-liberation fonts-noto-cjk
)

# the Debian package: manual pages from --help, PNG icons, dpkg-shlibdeps, the checks of the
# menu entry, the AppStream data, the completion and the package, and the clean Debian root of its test
if [ "${1:-}" = "package" ]; then
    PACKAGES+=(help2man librsvg2-bin dpkg-dev desktop-file-utils appstream bash-completion lintian debootstrap)
fi

# node and npm for the FHIR schema validator of the tests (scripts/fhir-validator.sh), unless a
# node of another origin is there already
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    PACKAGES+=(nodejs npm)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    if [ "$status" != "install ok installed" ]; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
