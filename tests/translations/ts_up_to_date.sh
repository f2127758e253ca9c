#!/bin/bash
# SPDX-License-Identifier: MIT
# translations/momiao_en.ts holds every text of the sources: refreshing a copy
# of it from them (tools/update_translations) changes nothing. When this fails,
# run tools/update_translations and translate what it added.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/translations/momiao_en.ts" "$work/momiao_en.ts"
"$source_dir/tools/update_translations" "$work/momiao_en.ts"
if ! diff -u "$source_dir/translations/momiao_en.ts" "$work/momiao_en.ts"; then
    echo "translations/momiao_en.ts is out of date: run tools/update_translations"
    exit 1
fi
echo "translations/momiao_en.ts holds every text of the sources"
