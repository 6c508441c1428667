#!/usr/bin/env bash
# Zorvik: set up, build and test on Debian.
#   ./zorvik.sh run     build the suite and start the controller under Wine
#   ./zorvik.sh test    build and run every test tier (or those named: test wine fuzz)
#   ./zorvik.sh bench   build and run the benchmarks
#   ./zorvik.sh shots   build and take pictures of the windows that only show on demand
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD="$ROOT/build"
DIST="$ROOT/dist"
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
FUZZ_JOBS=${FUZZ_JOBS:-1}
PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
  nlohmann-json3-dev zlib1g-dev mingw-w64 libz-mingw-w64-dev wine wine32:i386 wine64 xvfb imagemagick locales
  zip unzip python3 ccache libx11-dev dpkg-dev)

source "$ROOT/scripts/wine_env.sh"
source "$ROOT/scripts/shots.sh"

# Every tree compiles through ccache; a clone anywhere on the machine shares one cache.
export CCACHE_BASEDIR="$ROOT"
CCACHE=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

ensure_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
  # Wine takes code page 1251 and the file-name charset from this locale; without it Russian
  # file names cannot be created under Wine.
  if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
    echo "== generating the ru_RU.UTF-8 locale"
    as_root sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
    as_root locale-gen >/dev/null
  fi
  fetch_httplib
}

configure() {  # configure DIR [cmake options...]
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$BUILD/$dir" -G Ninja "${CCACHE[@]}" "$@" >/dev/null
}

build() {  # build DIR: ninja's progress lines left out, its errors kept
  cmake --build "$BUILD/$1" 2>&1 | { grep -vE '^\[[0-9]+/[0-9]+\] |^ninja: no work to do' || true; }
  return "${PIPESTATUS[0]}"
}

# The native tools that make the data files of dist/ (sounds, documents, PREPEAR.BKV), for `run`.
build_native() {
  configure native -DZORVIK_TESTS=OFF
  build native
}

# cpp-httplib, the phone remote's HTTP server: Debian's source package, whose original tarball
# holds the single header (the binary package splits it into a Linux library, of no use to the
# cross build), with Debian's patches applied. apt checks it against the signed index; a private
# apt configuration leaves the system's sources alone. Fetched once into build/httplib.
HTTPLIB_DIR="$BUILD/httplib"
fetch_httplib() {
  [ -f "$HTTPLIB_DIR/include/httplib.h" ] && return
  echo "== fetching cpp-httplib's Debian source"
  local apt="$BUILD/httplib-apt" work="$BUILD/httplib-src"
  rm -rf "$apt" "$work"
  mkdir -p "$apt/lists/partial" "$work" "$HTTPLIB_DIR/include"
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
    'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' \
    >"$apt/src.sources"
  local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt"
    -o "Dir::State::Lists=$apt/lists")
  apt-get "${options[@]}" update -qq
  (cd "$work" && apt-get "${options[@]}" source -qq cpp-httplib >/dev/null 2>&1)
  cp "$work"/cpp-httplib-*/httplib.h "$HTTPLIB_DIR/include/httplib.h.part"
  mv "$HTTPLIB_DIR/include/httplib.h.part" "$HTTPLIB_DIR/include/httplib.h"
  rm -rf "$apt" "$work"
}

# The tests' native tree: the portable tests and the fuzz harnesses, all under ASan and UBSan,
# built once with clang. Its tools also make the data files of dist/ for the test run.
build_check() {
  CC=clang CXX=clang++ configure check -DZORVIK_SANITIZE=address,undefined -DZORVIK_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=Debug
  build check
}

# The benchmarks, optimised.
build_bench() {
  configure bench -DZORVIK_BENCH=ON -DZORVIK_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
  build bench
}

# The native half of the installed suite (the sounds) and the command-line tools into dist/,
# from the native tree of this command (NATIVE: native for run, check for test).
NATIVE=native
install_native() {
  cmake --install "$BUILD/$NATIVE" --prefix "$DIST" >/dev/null
}

build_windows_programs() {
  configure win32 -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
  build win32
}

build_windows() {
  build_windows_programs
  cmake --install "$BUILD/win32" --prefix "$DIST" >/dev/null
  make_setup
}

# dist/setup.exe: the installed suite dist/Zorvik as one ZIP archive (every file under
# "Zorvik/"), appended to the setup program. Needs both halves installed: the native build's
# sounds and the Windows programs.
make_setup() {
  local tool="$BUILD/$NATIVE/tools/zorvik_data/zorvik-data" archive="$BUILD/win32/Zorvik.zip"
  rm -f "$DIST/setup.exe"
  "$tool" zip-product "$DIST/Zorvik" "$archive" >/dev/null
  "$tool" pack-setup "$BUILD/win32/setup/setup.exe" "$archive" "$DIST/setup.exe" >/dev/null
  echo "== setup program: $DIST/setup.exe"
}

# Test results, summed over the tiers.
PASSED=0
FAILED=0
SKIPPED=0
FAILED_TIERS=()
# The skips this machine may make, each "TIER Suite.Case  # why"; any other skip fails the run.
EXPECTED_SKIPS="$ROOT/tests/expected_skips.txt"

count_ctest() {  # count_ctest TIER LOG
  local line failed total skipped
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$2" | tail -n 1 || true)
  if [ -z "$line" ]; then
    FAILED=$((FAILED + 1))
    FAILED_TIERS+=("$1")
    return
  fi
  failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  # ctest counts the cases it saw skip among those that did not fail; they are counted apart.
  skipped=$(grep -cE '^ *[0-9]+ - .* \(Skipped\)$' "$2" || true)
  PASSED=$((PASSED + total - failed - skipped))
  FAILED=$((FAILED + failed))
  [ "$failed" = 0 ] || FAILED_TIERS+=("$1")
}

# The test cases a tier skipped, from the output of every test program, which ctest keeps in
# LastTest.log: GoogleTest lists them by name under "[  SKIPPED ] N tests, listed below:".
skipped_cases() {  # skipped_cases BUILD_DIR
  tr -d '\r' <"$1/Testing/Temporary/LastTest.log" | grep -E '^\[  SKIPPED \] [^ ]+$' |
    sed -E 's/^\[  SKIPPED \] //' | sort -u
}

count_skips() {  # count_skips TIER BUILD_DIR
  local name
  while read -r name; do
    [ -n "$name" ] || continue
    if awk -v tier="$1" -v name="$name" '$1 == tier && $2 == name { found = 1 }
        END { exit !found }' "$EXPECTED_SKIPS"; then
      echo "skipped: $name"
      SKIPPED=$((SKIPPED + 1))
    else
      echo "skipped, and not expected here: $name"
      FAILED=$((FAILED + 1))
      FAILED_TIERS+=("$1:$name")
    fi
  done < <(skipped_cases "$2")
}

run_ctest() {  # run_ctest TIER BUILD_DIR [JOBS [CTEST_OPTIONS...]]
  local tier=$1 dir=$2 jobs=${3:-$(nproc)} log="$BUILD/$1-ctest.log"
  shift $(($# < 3 ? $# : 3))
  echo "== $tier tests"
  (cd "$dir" && ctest --output-on-failure --timeout 600 -j "$jobs" "$@") 2>&1 | tee "$log" |
    grep -vE '^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' || true
  count_ctest "$tier" "$log"
  count_skips "$tier" "$dir"
}

fuzz_failed() {  # fuzz_failed NAME
  echo "$1: FAILED"
  FAILED=$((FAILED + 1))
  FAILED_TIERS+=("fuzz:$1")
}

# One harness for FUZZ_SECONDS from its corpus and every fuzz/seeds folder of the tree; its
# output in $BUILD/fuzz-logs/NAME.log, and NAME.rc, NAME.seconds beside it.
fuzz_one() {  # fuzz_one NAME HARNESS
  local name=$1 harness=$2 logs="$BUILD/fuzz-logs" corpus="$BUILD/check/corpus/$1" start rc=0
  mkdir -p "$corpus" "$BUILD/fuzz-artifacts"
  start=$SECONDS
  # Small memory limits: a damaged count must never turn into a large allocation.
  # Undefined behaviour ends the run as a failure, not as a printed note.
  # shellcheck disable=SC2046  # every fuzz/seeds folder of the tree starts the corpus
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$harness" "$corpus" \
    $(find "$ROOT" -path "$BUILD" -prune -o -type d -path '*/fuzz/seeds' -print) \
    -max_total_time="$FUZZ_SECONDS" \
    -artifact_prefix="$BUILD/fuzz-artifacts/" -timeout=10 \
    -malloc_limit_mb=64 -rss_limit_mb=1024 -print_final_stats=0 \
    >"$logs/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$logs/$name.rc"
  echo $((SECONDS - start)) >"$logs/$name.seconds"
}

# The harness sources of the tree, one "NAME SOURCE" a line.
harness_sources() {
  local source
  find "$ROOT" -path "$BUILD" -prune -o -type f -path '*/fuzz/fuzz_*.cpp' -print | sort |
    while read -r source; do echo "$(basename "$source" .cpp) $source"; done
}

built_harness() {  # built_harness NAME: its program in the check tree, or nothing
  find "$BUILD/check" -type f -name "$1" -perm -u+x | head -n 1
}

# Every built harness, FUZZ_JOBS at a time, in the background and at the lowest priority: the
# fuzzers take what the Wine tier leaves of the cores. finish_fuzzers waits and counts.
start_fuzzers() {
  local logs="$BUILD/fuzz-logs"
  echo "== fuzzing in the background, ${FUZZ_SECONDS} s a harness, ${FUZZ_JOBS} at a time"
  rm -rf "$logs"
  mkdir -p "$logs"
  (
    renice -n 19 "$BASHPID" >/dev/null
    while read -r name _; do
      harness=$(built_harness "$name")
      [ -n "$harness" ] || continue
      while [ "$(jobs -rp | wc -l)" -ge "$FUZZ_JOBS" ]; do wait -n || true; done
      fuzz_one "$name" "$harness" &
    done < <(harness_sources)
    wait
  ) &
  FUZZ_PID=$!
}

# Every harness source of the tree must have been built: one left out of the build fails.
finish_fuzzers() {
  local name source logs="$BUILD/fuzz-logs"
  wait "$FUZZ_PID" || true
  echo "== fuzzing"
  while read -r name source; do
    if [ ! -f "$logs/$name.rc" ]; then
      echo "$name: not built ($source)"
      fuzz_failed "$name"
    elif [ "$(cat "$logs/$name.rc")" = 0 ]; then
      echo "$name: ok ($(grep -oE '#[0-9]+' "$logs/$name.log" | tail -n 1 | tr -d '#') runs" \
        "in $(cat "$logs/$name.seconds") s)"
      PASSED=$((PASSED + 1))
    else
      tail -n 40 "$logs/$name.log"
      fuzz_failed "$name"
    fi
  done < <(harness_sources)
}

# The installed layout: both builds installed into a fresh prefix (dist/ may hold the user's
# own data files) and checked file by file. uninstall.exe is required once the build makes it,
# WinLIRC's folder once one is given.
check_layout() {
  local prefix="$BUILD/layout" flags=() targets winlirc
  echo "== installed layout"
  rm -rf "$prefix"
  cmake --install "$BUILD/win32" --prefix "$prefix" >/dev/null
  cmake --install "$BUILD/$NATIVE" --prefix "$prefix" >/dev/null
  targets=$(ninja -C "$BUILD/win32" -t targets all 2>/dev/null || true)
  if grep -qE '(^|/)uninstall\.exe:' <<<"$targets"; then flags+=(--uninstaller); fi
  winlirc=$(sed -n 's/^ZORVIK_WINLIRC_DIR:[A-Z]*=//p' "$BUILD/win32/CMakeCache.txt" \
    "$BUILD/$NATIVE/CMakeCache.txt")
  [ -z "$winlirc" ] || flags+=(--winlirc)
  if python3 "$ROOT/distribution/check_layout.py" "$prefix/Zorvik" \
      "$BUILD/$NATIVE/tools/zorvik_data/zorvik-data" "$ROOT/distribution/modules" "${flags[@]}"; then
    PASSED=$((PASSED + 1))
  else
    FAILED=$((FAILED + 1))
    FAILED_TIERS+=(layout)
  fi
}

# Each phase's seconds, for the table printed at the end of the run.
PHASES=()
timed() {  # timed PHASE COMMAND...
  local name=$1 start=$SECONDS
  shift
  "$@"
  PHASES+=("$(printf '%-46s %5d s' "$name" $((SECONDS - start)))")
}

# The Windows test programs under Wine, WINE_TEST_LANES at a time: ctest hands each program a
# lane (tests/xvfb/wine_lane.sh), so that no two share a display or a prefix, and keeps one log.
# WINE_TESTS, a regular expression, picks the programs to run (all unless given).
WINE_TEST_LANES=${WINE_TEST_LANES:-2}
run_wine_tests() {
  local spec="$BUILD/wine-lanes.json" lane groups=()
  for ((lane = 0; lane < WINE_TEST_LANES; lane++)); do groups+=("{\"id\": \"$lane\", \"slots\": 1}"); done
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"lane": [%s]}]}\n' \
    "$(IFS=,; echo "${groups[*]}")" >"$spec"
  wine_up "$WINE_TEST_LANES"
  trap wine_down EXIT
  rm -rf "$BUILD/win32/screenshots"
  run_ctest wine "$BUILD/win32" "$WINE_TEST_LANES" --resource-spec-file "$spec" \
    ${WINE_TESTS:+-R "$WINE_TESTS"}
  wine_down
  trap - EXIT
  echo "== screenshots of the program's windows: $BUILD/win32/screenshots"
}

TIERS=(native layout wine fuzz)

# Every tier, or the ones named: ./zorvik.sh test wine fuzz.
cmd_test() {
  local start=$SECONDS tier tiers=("$@")
  [ ${#tiers[@]} -gt 0 ] || tiers=("${TIERS[@]}")
  for tier in "${tiers[@]}"; do
    [[ " ${TIERS[*]} " == *" $tier "* ]] || { echo "no tier $tier (${TIERS[*]})" >&2; exit 2; }
  done
  wants() { [[ " ${tiers[*]} " == *" $1 "* ]]; }
  NATIVE=check
  timed "packages" ensure_packages
  timed "native: configure+build (ASan+UBSan, fuzzers)" build_check
  timed "native: install into dist/" install_native
  if wants native; then timed "native tests" run_ctest native "$BUILD/check"; fi
  if wants layout || wants wine; then
    timed "win32: configure+build, dist/, setup.exe" build_windows
  fi
  if wants layout; then timed "installed layout" check_layout; fi
  if wants fuzz; then start_fuzzers; fi
  if wants wine; then
    timed "wine tests, $WINE_TEST_LANES lanes (fuzzers beside them)" run_wine_tests
  fi
  if wants fuzz; then timed "fuzzing: the rest after the Wine tests" finish_fuzzers; fi
  echo
  echo "Phases:"
  printf '  %s\n' "${PHASES[@]}"
  [ ${#FAILED_TIERS[@]} -eq 0 ] || echo "failed: ${FAILED_TIERS[*]}"
  echo "Total: $PASSED passed, $FAILED failed, $SKIPPED skipped, in $((SECONDS - start)) s"
  [ "$FAILED" -eq 0 ]
}

cmd_bench() {
  ensure_packages
  build_bench
  local bench
  find "$BUILD/bench" -type f -name '*_bench' -perm -u+x | sort | while read -r bench; do
    "$bench" --benchmark_min_time=0.2
  done
}

# The pictures of the windows that show only on demand, into build/shots.
cmd_shots() {
  ensure_packages
  build_windows_programs
  wine_up
  trap wine_down EXIT
  run_shots "$BUILD/win32" "$BUILD/shots"
}

cmd_run() {
  ensure_packages
  build_native
  install_native
  build_windows
  # A lasting Wine prefix for the user's own settings; a virtual display when there is none.
  # Wine's debug channels stay silent.
  export WINEPREFIX="${WINEPREFIX:-$HOME/.zorvik-wine}" WINEARCH=win32 WINEDEBUG=-all
  export LC_ALL=ru_RU.UTF-8
  # Without a sound card ALSA reports every device Wine looks for; a null device, as in the
  # tests, plays nothing and gives Wine a mixer.
  if ! grep -qs '^ *[0-9]' /proc/asound/cards && [ -f /usr/share/alsa/alsa.conf ]; then
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$BUILD/alsa-null.conf"
    export ALSA_CONFIG_PATH="/usr/share/alsa/alsa.conf:$BUILD/alsa-null.conf"
    echo "No sound card: the controller plays its sounds to a null device"
  fi
  if [ -z "${DISPLAY:-}" ]; then
    Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp &
    # The virtual display ends with the controller.
    trap "kill $! 2>/dev/null || true" EXIT
    export DISPLAY=:77
    echo "No display: the controller runs on the virtual display :77"
  fi
  if [ ! -d "$WINEPREFIX" ]; then
    echo "== preparing the Wine prefix $WINEPREFIX (first run only)"
    wineboot -i >/dev/null 2>&1 && wineserver -w
  fi
  wine "$DIST/Zorvik/Zorvik.exe"
}

case "${1:-}" in
  run) cmd_run ;;
  test) shift && cmd_test "$@" ;;
  bench) cmd_bench ;;
  shots) cmd_shots ;;
  *)
    echo "usage: $0 run | test [${TIERS[*]}] | bench | shots" >&2
    exit 2
    ;;
esac
