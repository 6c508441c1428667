#!/usr/bin/env bash
# Zorvik: set up, build and test on Debian.
#   ./zorvik.sh run     build the suite and start the controller under Wine
#   ./zorvik.sh test    build and run every test tier
#   ./zorvik.sh bench   build and run the benchmarks
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD="$ROOT/build"
DIST="$ROOT/dist"
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
  nlohmann-json3-dev zlib1g-dev mingw-w64 libz-mingw-w64-dev wine wine32:i386 wine64 xvfb imagemagick locales
  zip unzip python3)

source "$ROOT/scripts/wine_env.sh"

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
}

configure() {  # configure DIR [cmake options...]
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$BUILD/$dir" -G Ninja "$@" >/dev/null
}

build() {  # build DIR: ninja's progress lines left out, its errors kept
  cmake --build "$BUILD/$1" 2>&1 | { grep -vE '^\[[0-9]+/[0-9]+\] |^ninja: no work to do' || true; }
  return "${PIPESTATUS[0]}"
}

build_native() {
  configure native -DZORVIK_BENCH=ON
  build native
}

# The native half of the installed suite (the sounds) and the command-line tools into dist/.
install_native() {
  cmake --install "$BUILD/native" --prefix "$DIST" >/dev/null
}

build_sanitize() {
  configure sanitize -DZORVIK_SANITIZE=address,undefined -DCMAKE_BUILD_TYPE=Debug
  build sanitize
}

build_windows() {
  configure win32 -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
  build win32
  cmake --install "$BUILD/win32" --prefix "$DIST" >/dev/null
  make_setup
}

# dist/setup.exe: the installed suite dist/Zorvik as one ZIP archive (every file under
# "Zorvik/"), appended to the setup program. Needs both halves installed: the native build's
# sounds and the Windows programs.
make_setup() {
  local tool="$BUILD/native/tools/zorvik_data/zorvik-data" archive="$BUILD/win32/Zorvik.zip"
  rm -f "$DIST/setup.exe"
  "$tool" zip-product "$DIST/Zorvik" "$archive" >/dev/null
  "$tool" pack-setup "$BUILD/win32/setup/setup.exe" "$archive" "$DIST/setup.exe" >/dev/null
  echo "== setup program: $DIST/setup.exe"
}

build_fuzz() {
  CC=clang CXX=clang++ configure fuzz -DZORVIK_FUZZ=ON -DZORVIK_TESTS=OFF
  build fuzz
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

run_ctest() {  # run_ctest TIER BUILD_DIR [JOBS]
  local log="$BUILD/$1-ctest.log"
  echo "== $1 tests"
  (cd "$2" && ctest --output-on-failure --timeout 600 -j "${3:-$(nproc)}") 2>&1 | tee "$log" |
    grep -vE '^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' || true
  count_ctest "$1" "$log"
  count_skips "$1" "$2"
}

fuzz_failed() {  # fuzz_failed NAME
  echo "$1: FAILED"
  FAILED=$((FAILED + 1))
  FAILED_TIERS+=("fuzz:$1")
}

run_fuzzers() {
  local source harness name corpus
  echo "== fuzzing, ${FUZZ_SECONDS} s a harness"
  # Every harness source of the tree must have been built: one left out of the build fails.
  for source in $(find "$ROOT" -path "$BUILD" -prune -o -type f -path '*/fuzz/fuzz_*.cpp' -print |
      sort); do
    name=$(basename "$source" .cpp)
    harness=$(find "$BUILD/fuzz" -type f -name "$name" -perm -u+x | head -n 1)
    if [ -z "$harness" ]; then
      echo "$name: not built ($source)"
      fuzz_failed "$name"
      continue
    fi
    corpus="$BUILD/fuzz/corpus/$name"
    mkdir -p "$corpus" "$BUILD/fuzz-artifacts"
    # Small memory limits: a damaged count must never turn into a large allocation.
    # Undefined behaviour ends the run as a failure, not as a printed note.
    # shellcheck disable=SC2046  # every fuzz/seeds folder of the tree starts the corpus
    if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$harness" "$corpus" \
        $(find "$ROOT" -path "$BUILD" -prune -o -type d -path '*/fuzz/seeds' -print) \
        -max_total_time="$FUZZ_SECONDS" \
        -artifact_prefix="$BUILD/fuzz-artifacts/" -timeout=10 \
        -malloc_limit_mb=64 -rss_limit_mb=1024 -print_final_stats=0 \
        >"$BUILD/$name.log" 2>&1; then
      echo "$name: ok ($(grep -oE '#[0-9]+' "$BUILD/$name.log" | tail -n 1 | tr -d '#') runs)"
      PASSED=$((PASSED + 1))
    else
      tail -n 40 "$BUILD/$name.log"
      fuzz_failed "$name"
    fi
  done
}

# The installed layout: both builds installed into a fresh prefix (dist/ may hold the user's
# own data files) and checked file by file. uninstall.exe is required once the build makes it,
# WinLIRC's folder once one is given.
check_layout() {
  local prefix="$BUILD/layout" flags=() targets winlirc
  echo "== installed layout"
  rm -rf "$prefix"
  cmake --install "$BUILD/win32" --prefix "$prefix" >/dev/null
  cmake --install "$BUILD/native" --prefix "$prefix" >/dev/null
  targets=$(ninja -C "$BUILD/win32" -t targets all 2>/dev/null || true)
  if grep -qE '(^|/)uninstall\.exe:' <<<"$targets"; then flags+=(--uninstaller); fi
  winlirc=$(sed -n 's/^ZORVIK_WINLIRC_DIR:[A-Z]*=//p' "$BUILD/win32/CMakeCache.txt" \
    "$BUILD/native/CMakeCache.txt")
  [ -z "$winlirc" ] || flags+=(--winlirc)
  if python3 "$ROOT/distribution/check_layout.py" "$prefix/Zorvik" \
      "$BUILD/native/tools/zorvik_data/zorvik-data" "$ROOT/distribution/modules" "${flags[@]}"; then
    PASSED=$((PASSED + 1))
  else
    FAILED=$((FAILED + 1))
    FAILED_TIERS+=(layout)
  fi
}

cmd_test() {
  ensure_packages
  build_native
  install_native
  run_ctest native "$BUILD/native"
  build_sanitize
  run_ctest sanitize "$BUILD/sanitize"
  build_windows
  check_layout
  wine_up
  trap wine_down EXIT
  # One at a time: the programs share one display, and one's windows would take the
  # foreground from another's.
  rm -rf "$BUILD/win32/screenshots"
  run_ctest wine "$BUILD/win32" 1
  wine_down
  echo "== screenshots of the program's windows: $BUILD/win32/screenshots"
  trap - EXIT
  build_fuzz
  run_fuzzers
  echo
  [ ${#FAILED_TIERS[@]} -eq 0 ] || echo "failed: ${FAILED_TIERS[*]}"
  echo "Total: $PASSED passed, $FAILED failed, $SKIPPED skipped"
  [ "$FAILED" -eq 0 ]
}

cmd_bench() {
  ensure_packages
  build_native
  local bench
  find "$BUILD/native" -type f -name '*_bench' -perm -u+x | sort | while read -r bench; do
    "$bench" --benchmark_min_time=0.2
  done
}

cmd_run() {
  ensure_packages
  build_native
  install_native
  build_windows
  local controller="$DIST/Zorvik/Zorvik.exe"
  if [ ! -f "$controller" ]; then
    echo "Built the libraries and their tests, natively (build/native) and for Windows (build/win32):"
    (cd "$BUILD" && find native win32 -path '*googletest*' -prune -o -type f \
      \( -name '*.a' -o -name '*.exe' -o -name '*_tests' -o -name '*_bench' \) -print | sort)
    echo "The controller is not part of the build yet; nothing to start."
    return 0
  fi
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
    export DISPLAY=:77
    echo "No display: the controller runs on the virtual display :77"
  fi
  if [ ! -d "$WINEPREFIX" ]; then
    echo "== preparing the Wine prefix $WINEPREFIX (first run only)"
    wineboot -i >/dev/null 2>&1 && wineserver -w
  fi
  exec wine "$controller"
}

case "${1:-}" in
  run) cmd_run ;;
  test) cmd_test ;;
  bench) cmd_bench ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
