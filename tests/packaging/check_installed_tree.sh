#!/bin/bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch DESTDIR under /usr and checks that every
# file a desktop needs is there and passes desktop-file-validate and
# appstreamcli.   check_installed_tree.sh <build dir> <application id>
set -euo pipefail
build=$1
app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >"$root/install.log"
usr=$root/usr
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
for file in bin/momiao bin/momiao-export bin/momiao-copybook bin/momiao-info \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    share/icons/hicolor/scalable/apps/momiao.svg \
    share/man/man1/momiao.1 share/man/man1/momiao-export.1 share/man/man1/momiao-copybook.1 share/man/man1/momiao-info.1 \
    share/doc/momiao/copyright share/doc/momiao/LICENSE share/doc/momiao/ARPHICPL.TXT \
    share/doc/momiao/OFL.txt share/doc/momiao/PINYIN-PRO-LICENSE.txt \
    share/doc/momiao/ANIMCJK-COPYING.txt; do
    [ -e "$usr/$file" ] || fail "/usr/$file is not installed"
done
for program in momiao momiao-export momiao-copybook momiao-info; do
    [ -x "$usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done

# Each PNG is as large as the folder it is in says.
for size in 16 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/momiao.png
    if [ ! -e "$png" ]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    actual=$(python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
print("%dx%d" % struct.unpack(">II", data[16:24]) if data[:8] == b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$png")
    [ "$actual" = "${size}x${size}" ] || fail "${size}x${size}/apps/momiao.png is $actual"
done

# The entry starts an installed program and names an installed icon.
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" 2>/dev/null || true)
[ -n "$exec_program" ] && [ -x "$usr/bin/$exec_program" ] || fail "Exec=$exec_program is not in /usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null || true)
[ -e "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not installed"

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net --explain "$root" || fail "appstreamcli validate-tree"

"$usr/bin/momiao-export" --help >"$root/help.txt" || fail "momiao-export --help"
grep -q -- '--out DIR' "$root/help.txt" || fail "momiao-export --help shows no options"
"$usr/bin/momiao-copybook" --help >"$root/copybook-help.txt" || fail "momiao-copybook --help"
grep -q -- '--out FILE.pdf' "$root/copybook-help.txt" || fail "momiao-copybook --help shows no options"
[ "$("$usr/bin/momiao-info" --pinyin 银行)" = "yín háng" ] || fail "momiao-info --pinyin 银行"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "installed tree complete and valid"
