#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with CPack into a scratch folder and checks that
# it depends on Qt's runtime packages and nothing of the build's.
#   check_deb.sh <build dir> <application id>
set -euo pipefail
build=$1
app_id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
debs=("$out"/momiao_*.deb)
[ -e "${debs[0]}" ] || { echo "FAIL: no momiao_*.deb written"; cat "$out/cpack.log"; exit 1; }
deb=${debs[0]}
dpkg-deb --info "$deb"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

[ "$(dpkg-deb --field "$deb" Package)" = momiao ] || fail "package name"
[ "$(dpkg-deb --field "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"

# Package names of Depends, without versions or alternatives' bars.
depends=$(dpkg-deb --field "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6multimedia6 \
    qt6-qpa-plugins fonts-noto-cjk libc6 libstdc++6; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
for name in $depends; do
    case $name in
    *-dev | cmake | ninja-build | g++ | gcc | libgtest* | libbenchmark* | python3*)
        fail "Depends names a build package: $name" ;;
    esac
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for file in ./usr/bin/momiao ./usr/bin/momiao-export ./usr/bin/momiao-copybook ./usr/bin/momiao-info "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" ./usr/share/icons/hicolor/256x256/apps/momiao.png \
    ./usr/share/man/man1/momiao-export.1 ./usr/share/man/man1/momiao-copybook.1 ./usr/share/man/man1/momiao-info.1 \
    ./usr/share/doc/momiao/copyright; do
    grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "package depends on runtime packages only"
