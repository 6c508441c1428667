#!/usr/bin/env bash
# zorvik-data makes the suite's archive and setup.exe from it; Debian's unzip reads both, and
# the tail of setup.exe holds the archive's length and offset.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/check_lib.sh"

mkdir -p "$work/dist/SERVICE/Sound"
echo controller >"$work/dist/Zorvik.exe"
echo click >"$work/dist/SERVICE/Sound/Щелчок.wav"
printf 'MZ-program' >"$work/program.exe"

"$tool" zip-product "$work/dist" "$work/suite.zip" >/dev/null
unzip -l "$work/suite.zip" >"$work/list.txt"
grep -q ' Zorvik/Zorvik.exe$' "$work/list.txt"
grep -q ' Zorvik/SERVICE/Sound/Щелчок.wav$' "$work/list.txt"

"$tool" pack-setup "$work/program.exe" "$work/suite.zip" "$work/setup.exe" >/dev/null
unzip -tq "$work/setup.exe" >/dev/null 2>&1 || [ $? -eq 1 ]  # 1: warnings about the prefix
size=$(stat -c %s "$work/suite.zip")
# Offset 10 (the program's size), then the length, the archive and the offset again.
[ "$(head -c 10 "$work/setup.exe")" = MZ-program ]
[ "$(od -An -tu4 -j10 -N4 "$work/setup.exe" | tr -d ' ')" = "$size" ]
tail -c +15 "$work/setup.exe" | head -c "$size" | cmp -s - "$work/suite.zip"
[ "$(tail -c 4 "$work/setup.exe" | od -An -tu4 | tr -d ' ')" = 10 ]

fails "$tool" pack-setup "$work/program.exe" "$work/missing.zip" "$work/bad.exe" 2>/dev/null
fails "$tool" zip-product "$work/none" "$work/x.zip" 2>/dev/null
echo ok
