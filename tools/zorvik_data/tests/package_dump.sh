#!/usr/bin/env bash
# zorvik-data dump on a backup and a module installer; a stub without payload is no package.
set -euo pipefail
source "$(dirname "$0")/check_lib.sh"
tool=$1
seeds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" dump "$seeds/backup.pkg" >"$work/backup.json"
python3 - "$work/backup.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["kind"] == "backup", d
assert d["header"]["date"] == "15.03.2024 13:45:31", d
assert [e["name"] for e in d["archive"]["entries"]] == ["PULT.PUL", "PREPEAR.BKV"], d
assert d["archive"]["entries"][0]["size"] == 3, d
s = d["settings"]
assert s["present"] and s["key"] == "Param" and s["count"] == len(s["values"]) == 5, s
assert s["values"][-1]["name"] == "" and s["values"][-1]["size"] == -1, s
assert {"name": "Blob", "type": 4, "type_name": "binary", "size": 3, "hex": "010203"}.items() <= \
    s["values"][1].items(), s
PY

"$tool" dump "$seeds/installer.pkg" >"$work/installer.json"
python3 - "$work/installer.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
assert d["kind"] == "module-installer", d
assert d["header"] == {"application": "Winamp", "author": "Иван", "version": "1,50ver"}, d
assert d["archive"]["entries"] == [{"name": "Winamp.ZUL", "size": 12, "compressed_size": 14,
                                    "method": "deflated"}], d
PY

head -c 12 "$seeds/backup.pkg" >"$work/stub.plu"
fails "$tool" dump "$work/stub.plu"
echo "package dump ok"
