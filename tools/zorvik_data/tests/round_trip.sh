#!/usr/bin/env bash
# dump, build, dump gives the same JSON, for both kinds of file; bad input fails cleanly.
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/remotes.json" <<'JSON'
{"kind": "remotes", "selected_remote": 0,
 "roles": [{"remote": "Пульт", "button": "UP"}],
 "remotes": [{"name": "Пульт", "buttons": [
   {"name": "ВКЛ", "scenarios": [["VOLUME_.+______.0000000.0000001.0000010.0000000.FALSE__"], [],
     ["DEVICE_.SENDCMD.0000003.0000004.10/1.0000000.0000000.FALSE__"]]},
   {"name": "UP"}]},
  {"name": "other"}]}
JSON
"$tool" build "$work/PULT.PUL" <"$work/remotes.json"
head -c 3 "$work/PULT.PUL" | grep -q PUL
"$tool" dump "$work/PULT.PUL" >"$work/first.json"
"$tool" build "$work/again.PUL" <"$work/first.json"
"$tool" dump "$work/again.PUL" >"$work/second.json"
cmp "$work/first.json" "$work/second.json"
grep -q '"description": "Упр. устр-ми. ID устр-ва-3 Тип-Выключатель. Команда- \[вкл/выкл\]' \
  "$work/first.json"

echo '{"kind": "menu-programs", "programs": {"columns": 2, "rows": 1,
  "cells": [["C:\\x.exe"], ["Плеер"]]}}' | "$tool" build "$work/PREPEAR.BKV"
"$tool" dump "$work/PREPEAR.BKV" >"$work/p1.json"
"$tool" build "$work/p2.BKV" <"$work/p1.json"
"$tool" dump "$work/p2.BKV" >"$work/p2.json"
cmp "$work/p1.json" "$work/p2.json"

[ "$("$tool" describe 'VOLUME_.MUTE___.0000000.FALSE__' 'ABCDEFG.0000000')" = \
  "Упр. звуком. Выкл/вкл. Задержка = 0 импульсам. без повтора
Команда ABCDEFG.0000000 не опознана" ]

# Bad input: a clear message, a non-zero exit, the old file kept.
cp "$work/PULT.PUL" "$work/keep.PUL"
echo 'not json' | fails "$tool" build "$work/PULT.PUL" 2>/dev/null
echo '{"kind": "remotes", "remotes": 5}' | fails "$tool" build "$work/PULT.PUL" 2>/dev/null
cmp "$work/PULT.PUL" "$work/keep.PUL"
fails "$tool" dump "$work/missing.PUL" 2>/dev/null
echo "round trip ok"
