#!/usr/bin/env bash
# Builds the Debian packages kelvo-zevuvuz-pro and kelvo-zevuvuz-pro-demo (Release, in
# build-deb/ or $KZ_DEB_BUILD_DIR) and checks them: the menu entry, the AppStream data, lintian.
# Prints the path of each package on its last lines. Lintian's errors fail it; its warnings
# are shown.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${KZ_DEB_BUILD_DIR:-$ROOT/build-deb}"
"$ROOT/scripts/deps.sh" package

# Only the linker's hardening is added to the Release flags: the objects stay those of the
# everyday build, so the compiler cache serves them.
LDFLAGS_DEB="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKZ_WERROR="${KZ_WERROR:-OFF}" \
    -DKZ_PACKAGE=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS_DEB" -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS_DEB" >/dev/null
# What the packages hold, and nothing of the tests.
cmake --build "$BUILD" --target KelvoZevuvuz kelvo-cli kelvo-devsim kelvo-hidsim kz_package_files -- -j"$(nproc)"

desktop-file-validate "$ROOT"/packaging/linux/*.desktop
appstreamcli validate --no-net --explain "$BUILD"/packaging/*.metainfo.xml >/dev/null ||
    { appstreamcli validate --no-net "$BUILD"/packaging/*.metainfo.xml; exit 1; }

# The completion offers every command kelvo-cli lists, and a command's options.
completes() {
    bash -c 'source /usr/share/bash-completion/bash_completion
        source "$0"
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        _kelvo_cli kelvo-cli "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
        printf "%s\n" "${COMPREPLY[@]}"' "$ROOT/packaging/linux/kelvo-cli.bash-completion" "$@"
}
export PATH="$BUILD/bin:$PATH"
commands="$(kelvo-cli --help | sed -n '/^Commands:/,$ s/^  \([a-z][a-z-]*\) .*/\1/p')"
offered="$(completes kelvo-cli '')"
for command in $commands; do
    grep -qx "$command" <<<"$offered" || { echo "package.sh: completion does not offer $command" >&2; exit 1; }
done
[ "$(completes kelvo-cli report --p)" = "--pdf" ] || { echo "package.sh: completion of report --p" >&2; exit 1; }

rm -f "$BUILD"/*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
mapfile -t debs < <(ls "$BUILD"/*.deb)
[ ${#debs[@]} -eq 2 ] || { echo "package.sh: expected two packages in $BUILD" >&2; exit 1; }

# lintian exits non-zero on errors only (its default --fail-on error); what it says goes to
# stderr, so that the last lines of stdout stay the packages' paths.
status=0
lintian --display-info "${debs[@]}" >&2 || status=$?
if [ "$status" -ne 0 ]; then
    echo "package.sh: lintian found errors" >&2
    exit 1
fi
printf '%s\n' "${debs[@]}"
