#!/usr/bin/env bash
# Installs the Debian packages into a clean Debian 12 root and uses them there as a clinic's
# user would: kelvo-cli --version and paths, a download from a simulated monitor, a PDF report,
# the program offscreen for a few seconds; then purges them and checks that every file they
# installed is gone and the user's records are still there.
#   scripts/test-package.sh          (as root: debootstrap, chroot and mounts need it)
# The root made by debootstrap and the packages apt fetches are kept in build/package-test/
# (or $KZ_PACKAGE_TEST_DIR), so a second run downloads nothing. Needs the Debian mirror.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WORK="${KZ_PACKAGE_TEST_DIR:-$ROOT/build/package-test}"
MIRROR="${KZ_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
SUITE=bookworm
CHROOT="$WORK/root"
USER_NAME=clinic
start=$(date +%s)

if [ "$(id -u)" -ne 0 ]; then
    echo "test-package.sh: run as root (debootstrap and chroot)" >&2
    exit 1
fi
fail() {
    echo "test-package.sh: FAILED: $*" >&2
    exit 1
}
step() { echo "== $* ($(($(date +%s) - start)) s)"; }

step "building the packages"
mapfile -t debs < <("$ROOT/scripts/package.sh" | tail -n 2)
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || fail "package.sh gave no package ($deb)"
done

mkdir -p "$WORK/archives/partial"
# The clean root, made once: debootstrap's result kept as a tar file.
if [ ! -f "$WORK/$SUITE-minbase.tar" ]; then
    step "making a clean $SUITE root with debootstrap (first run only)"
    rm -rf "$WORK/bootstrap"
    debootstrap --variant=minbase --cache-dir="$WORK/archives" "$SUITE" "$WORK/bootstrap" "$MIRROR" \
        >"$WORK/debootstrap.log" 2>&1 || { tail -n 20 "$WORK/debootstrap.log"; fail "debootstrap"; }
    tar -C "$WORK/bootstrap" -cf "$WORK/$SUITE-minbase.tar.part" .
    mv "$WORK/$SUITE-minbase.tar.part" "$WORK/$SUITE-minbase.tar"
    rm -rf "$WORK/bootstrap"
fi

# A fresh copy of the clean root for every run. Everything mounted in it is undone on exit,
# and any process still running inside it (only ours can be) is ended first.
mounted=()
cleanup() {
    local pid
    for pid in /proc/[0-9]*; do
        if [ "$(readlink "$pid/root" 2>/dev/null)" = "$CHROOT" ]; then
            kill -KILL "${pid#/proc/}" 2>/dev/null || true
        fi
    done
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    # The root of a passed run goes (a failed one stays to be looked at), but never while
    # anything is still mounted in it: the package cache is.
    if [ "$passed" = 1 ] && ! grep -q " $CHROOT/" /proc/mounts; then
        rm -rf "$CHROOT"
    fi
}
passed=0
trap cleanup EXIT
if [ -d "$CHROOT" ]; then
    if grep -q " $CHROOT/" /proc/mounts; then
        fail "$CHROOT still has mounts from an earlier run"
    fi
    rm -rf "$CHROOT"
fi
mkdir -p "$CHROOT"
tar -C "$CHROOT" -xf "$WORK/$SUITE-minbase.tar"
mount -t proc proc "$CHROOT/proc" && mounted+=("$CHROOT/proc")
mount --bind "$WORK/archives" "$CHROOT/var/cache/apt/archives" && mounted+=("$CHROOT/var/cache/apt/archives")
cp /etc/resolv.conf "$CHROOT/etc/resolv.conf"
# No service starts inside the root; apt keeps what it fetched for the next run.
printf '#!/bin/sh\nexit 101\n' >"$CHROOT/usr/sbin/policy-rc.d"
chmod 755 "$CHROOT/usr/sbin/policy-rc.d"
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$CHROOT/etc/apt/apt.conf.d/01keep-debs"
# This root is thrown away after the run: dpkg need not sync every file it unpacks.
echo force-unsafe-io >"$CHROOT/etc/dpkg/dpkg.cfg.d/01unsafe-io"
mkdir -p "$CHROOT/tmp/packages"
cp "${debs[@]}" "$CHROOT/tmp/packages/"

in_root() { chroot "$CHROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# As the clinic's user, in a login-like environment with nothing of this machine's.
as_user() {
    chroot --userspec="$USER_NAME:$USER_NAME" "$CHROOT" env -i HOME="/home/$USER_NAME" USER="$USER_NAME" \
        PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="/tmp/runtime-$USER_NAME" "$@"
}

step "apt install ./kelvo-zevuvuz-pro*.deb"
in_root apt-get update -qq >/dev/null || fail "apt-get update"
# udevadm is there, as on a desktop, but no udev runs in a chroot: the package's scripts must
# cope with that.
in_root apt-get install -y -q --no-install-recommends udev >"$WORK/apt-udev.log" 2>&1 ||
    { tail -n 30 "$WORK/apt-udev.log"; fail "apt install udev"; }
in_root sh -c 'cd /tmp/packages && apt-get install -y -q ./*.deb' >"$WORK/apt-install.log" 2>&1 ||
    { tail -n 30 "$WORK/apt-install.log"; fail "apt install"; }
grep -E '^(Depends|Recommends|Suggests):' <(in_root dpkg-query -s kelvo-zevuvuz-pro)
# Every path the packages installed (dpkg lists "/." for the root and a blank line between them).
in_root dpkg-query -L kelvo-zevuvuz-pro kelvo-zevuvuz-pro-demo | grep -vx -e '' -e '/\.' | sort -u >"$WORK/installed-paths.txt"
for path in /usr/bin/KelvoZevuvuz /usr/bin/kelvo-cli /usr/bin/kelvo-devsim \
    /usr/lib/udev/rules.d/60-kelvo-monitors.rules /usr/share/applications/com.kelvo.ZevuvuzPro.desktop \
    /usr/share/man/man1/kelvo-cli.1.gz /usr/share/bash-completion/completions/kelvo-cli; do
    grep -qx "$path" "$WORK/installed-paths.txt" || fail "$path is not installed"
done

in_root useradd --create-home --shell /bin/bash "$USER_NAME"
install -d -m 700 -o "$(stat -c %u "$CHROOT/home/$USER_NAME")" "$CHROOT/tmp/runtime-$USER_NAME"

step "kelvo-cli --version, paths"
version="$(as_user kelvo-cli --version)"
expected="kelvo-cli $(sed -n 's/^project(KelvoZevuvuz VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")"
[ "$version" = "$expected" ] || fail "kelvo-cli --version said \"$version\", not \"$expected\""
paths="$(as_user kelvo-cli paths)"
echo "$paths"
grep -qx "database: /home/$USER_NAME/.local/share/KelvoZevuvuz/DATA/db_kelvo.db" <<<"$paths" ||
    fail "kelvo-cli paths does not name the user's database"

step "kelvo-cli devices loads the system's HID library"
as_user kelvo-cli devices || fail "kelvo-cli devices without the simulator (is libhidapi-hidraw0 installed?)"

step "download from a simulated monitor"
SIMLIB="$(grep -x '/usr/lib/.*/kelvo-zevuvuz-pro/libkelvo-hidsim.so' "$WORK/installed-paths.txt")" ||
    fail "the simulator library is not installed"
MONITOR="/home/$USER_NAME/monitors/KD000001"
as_user kelvo-devsim make --model 0 --serial KD000001 --out "$MONITOR" --users 2 --records 3 \
    --holter-minutes 0 >/dev/null || fail "kelvo-devsim make"
sim_env=(KELVO_HID_LIBRARY="$SIMLIB" KELVO_SIM_DEVICES="$MONITOR")
as_user "${sim_env[@]}" kelvo-cli devices || fail "kelvo-cli devices"
as_user "${sim_env[@]}" kelvo-cli download --serial KD000001 >"$WORK/download.log" ||
    { cat "$WORK/download.log"; fail "kelvo-cli download"; }
grep -E '^(device|records stored):' "$WORK/download.log"
records="$(as_user kelvo-cli records --serial KD000001 --type 1 --json)" || fail "kelvo-cli records"
checktime="$(python3 -c 'import json,sys; r=json.load(sys.stdin); r=r.get("records", r) if isinstance(r, dict) else r; print(r[0]["checktime"])' <<<"$records")" ||
    fail "no ECG record was stored: $records"

step "kelvo-cli report --pdf"
as_user kelvo-cli report --serial KD000001 --time "$checktime" --type 1 --pdf "/home/$USER_NAME/ecg.pdf" ||
    fail "kelvo-cli report"
[ "$(head -c 5 "$CHROOT/home/$USER_NAME/ecg.pdf")" = "%PDF-" ] || fail "the report is not a PDF"
echo "report: $(stat -c %s "$CHROOT/home/$USER_NAME/ecg.pdf") bytes"

step "the program offscreen for 5 seconds"
status=0
as_user QT_QPA_PLATFORM=offscreen timeout 5 KelvoZevuvuz >"$WORK/program.log" 2>&1 || status=$?
# 124: still running when the time was up, as it should be.
[ "$status" -eq 124 ] || { cat "$WORK/program.log"; fail "the program ended by itself with $status"; }
grep -q "Kelvo Zevuvuz start." "$CHROOT/home/$USER_NAME/.local/share/KelvoZevuvuz/DATA/KelvoZevuvuz.log" ||
    fail "the program wrote no start to its log"

step "a crash report lands in the user's folder, not beside the program"
as_user KELVO_CRASH_TEST=segv KELVO_NO_MODAL=1 QT_QPA_PLATFORM=offscreen KelvoZevuvuz >"$WORK/crash.log" 2>&1 &&
    fail "the program did not crash on purpose"
ls "$CHROOT/home/$USER_NAME/.local/share/KelvoZevuvuz/"*.dmp >/dev/null 2>&1 ||
    { cat "$WORK/crash.log"; fail "no crash report in the user's data location"; }

step "apt remove --purge"
in_root apt-get remove --purge -y -q kelvo-zevuvuz-pro kelvo-zevuvuz-pro-demo >"$WORK/apt-remove.log" 2>&1 ||
    { tail -n 30 "$WORK/apt-remove.log"; fail "apt remove --purge"; }
left=()
while read -r path; do
    [ -e "$CHROOT$path" ] || [ -L "$CHROOT$path" ] || continue
    # A folder another installed package also owns (/usr/bin, ...) stays, as it should.
    if [ -d "$CHROOT$path" ] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    left+=("$path")
done <"$WORK/installed-paths.txt"
[ ${#left[@]} -eq 0 ] || fail "left after the purge: ${left[*]}"
[ -f "$CHROOT/home/$USER_NAME/.local/share/KelvoZevuvuz/DATA/db_kelvo.db" ] ||
    fail "the purge took the user's records"

passed=1
step "passed"
