#!/usr/bin/env bash
# zorvik-data on the sample module projects: dump, compile, dump the module; problems listed
# and nothing written.
set -euo pipefail
tool=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
without_date() { grep -v '"date_create' "$1"; }
source "$(dirname "$0")/check_lib.sh"

# The sample saved under a Russian locale reads with ",".
"$tool" --decimal=, dump "$sample/Winamp.mca" >"$work/project.json"
grep -q '"messages": \[\]' "$work/project.json"
grep -q '"version": 1.2,' "$work/project.json"
[ "$(grep -c '"message": "' "$work/project.json")" = 3 ]

"$tool" --decimal=, compile "$sample/Winamp.mca" "$work/Winamp.ZUL" >"$work/out.txt"
grep -q "written .*Winamp.ZUL: 3 commands" "$work/out.txt"
head -c 3 "$work/Winamp.ZUL" | grep -q ZUL
"$tool" dump "$work/Winamp.ZUL" >"$work/module.json"
grep -q '"module_kind": "message"' "$work/module.json"
grep -q '"listed_by_scan": true' "$work/module.json"
grep -q '"ver_module_bytes": "00 98 99 99 99 99 99 99 FF 3F"' "$work/module.json"
grep -q '"ver_module": 1.2,' "$work/module.json"
grep -q '"name": "Воспроизведение"' "$work/module.json"
[ "$(grep -c '"message": "273"' "$work/module.json")" = 3 ]
grep -q '"compile_note": "Compil File: Maker command application for Zorvik (ver 2+) V  1 "' \
  "$work/module.json"

# A second compile writes other bytes that read the same.
"$tool" --decimal=, compile "$sample/Winamp.mca" "$work/again.ZUL" >/dev/null
fails cmp -s "$work/Winamp.ZUL" "$work/again.ZUL"
"$tool" dump "$work/again.ZUL" >"$work/again.json"
diff <(without_date "$work/module.json") <(without_date "$work/again.json")

# A key project.
"$tool" --decimal=, compile "$sample/Player.mca" "$work/Player.ZUL" >/dev/null
"$tool" dump "$work/Player.ZUL" >"$work/player.json"
grep -q '"key_code": "80"' "$work/player.json"
grep -q '"key_name": "ENTER"' "$work/player.json"

# Read under a point, the version "1,2" is damaged: listed, nothing written, the old file kept.
cp "$work/Winamp.ZUL" "$work/kept.ZUL"
set +e
"$tool" --decimal=. compile "$sample/Winamp.mca" "$work/kept.ZUL" >"$work/out.txt" 2>/dev/null
status=$?
set -e
[ "$status" = 1 ]
grep -q "^  ERROR: Нарушенные данные версии модуля$" "$work/out.txt"
cmp "$work/Winamp.ZUL" "$work/kept.ZUL"

# Validation problems, every one in order.
iconv -f cp1251 -t utf-8 "$sample/Winamp.mca" |
  sed -e 's/^\[AUTOR\]=.*/[AUTOR]=/' -e 's/^40046/abc/' |
  iconv -f utf-8 -t cp1251 >"$work/bad.mca"
fails "$tool" --decimal=, compile "$work/bad.mca" "$work/bad.ZUL" >"$work/out.txt" 2>/dev/null
[ "$(cat "$work/out.txt")" = "Причины отказа в конвертирование файла модуля команд Zul
  ERROR: Не введен автор модуля команд
  ERROR: В команде № 2 не числовые значения у WParam" ]
[ ! -e "$work/bad.ZUL" ]

# A module given as the project is refused.
fails "$tool" compile "$work/Winamp.ZUL" "$work/x.ZUL" >"$work/out.txt" 2>/dev/null
grep -q "FATAL ERROR: Невозможно раскомпилить фаил команд Zorvik V 2+" "$work/out.txt"
echo "not a module" >"$work/text.ZUL"
fails "$tool" dump "$work/text.ZUL" 2>/dev/null

# A module-installer package of the compiled module: the stub first, unchanged; the module's
# information with the version in the maker's display form; the module archived under its name.
printf 'MZ stub bytes' >"$work/Installer1.plu"
"$tool" --decimal=, pack-module "$work/Winamp.ZUL" "$work/Installer1.plu" "$work/setup.exe" \
  >"$work/out.txt"
grep -q "written .*setup.exe: Winamp, 1,20ver" "$work/out.txt"
cmp -n 13 "$work/Installer1.plu" "$work/setup.exe"
"$tool" dump "$work/setup.exe" >"$work/package.json"
grep -q '"kind": "module-installer"' "$work/package.json"
grep -q '"payload_offset": 13,' "$work/package.json"
grep -q '"application": "Winamp",' "$work/package.json"
grep -q '"version": "1,20ver"' "$work/package.json"
grep -q '"name": "Winamp.ZUL",' "$work/package.json"
grep -q "\"size\": $(stat -c %s "$work/Winamp.ZUL")," "$work/package.json"
"$tool" --decimal=. pack-module "$work/Winamp.ZUL" "$work/Installer1.plu" "$work/point.exe" >/dev/null
"$tool" dump "$work/point.exe" | grep -q '"version": "1.20ver"'
# Not a module, or no stub: refused, nothing written.
fails "$tool" pack-module "$work/text.ZUL" "$work/Installer1.plu" "$work/no.exe" 2>/dev/null
fails "$tool" pack-module "$work/Winamp.ZUL" "$work/missing.plu" "$work/no.exe" 2>/dev/null
[ ! -e "$work/no.exe" ]
echo "modules ok"
