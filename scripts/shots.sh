# Sourced: pictures of the windows that only show on demand. The test programs hold them as
# disabled GoogleTest cases named ShowsForScreenshots, each keeping its pictures (PNG) in the
# folder ZORVIK_SHOT_DIR names.
#   run_shots WIN32_BUILD_DIR OUT_DIR   runs those cases of every test program built in
#                                       WIN32_BUILD_DIR under the current Wine environment
#                                       (scripts/wine_env.sh: wine_up first), the pictures going
#                                       into OUT_DIR, then lists the pictures written; fails when
#                                       a case failed or no picture was written

run_shots() {  # run_shots WIN32_BUILD_DIR OUT_DIR
  local build=$1 out=$2 program status=0 pictures stamp
  if [ -z "${DISPLAY:-}" ] || [ -z "${WINEPREFIX:-}" ]; then
    echo "run_shots: no Wine environment (source scripts/wine_env.sh and call wine_up)" >&2
    return 2
  fi
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  stamp=$(mktemp)  # the pictures of this run are newer than it
  # The programs that hold such a case name it in their own bytes.
  while read -r program; do
    echo "== $(basename "$program")"
    # Z: is the Linux root under Wine.
    ZORVIK_SHOT_DIR="Z:${out//\//\\}" wine "$program" --gtest_also_run_disabled_tests \
      --gtest_filter='*ShowsForScreenshots*' </dev/null || status=1
  done < <(grep -rlaF --include='*_tests.exe' DISABLED_ShowsForScreenshots "$build" | sort)
  pictures=$(find "$out" -name '*.png' -newer "$stamp" | sort)
  rm -f "$stamp"
  if [ -z "$pictures" ]; then
    echo "run_shots: no pictures in $out" >&2
    return 1
  fi
  echo "== pictures in $out:"
  printf '%s\n' "$pictures"
  return "$status"
}
