# Sourced by zorvik.sh: throw-away Wine prefixes and Xvfb displays for one run.
#   wine_up [LANES]   boots one prefix, then makes LANES lanes (1 unless given), each with an
#                     Xvfb display of its own and a copy of the booted prefix; exports
#                     ZORVIK_LANE_<i>_DISPLAY and ZORVIK_LANE_<i>_PREFIX for i = 0 .. LANES-1,
#                     and lane 0's as DISPLAY and WINEPREFIX
#   wine_down         ends Wine and Xvfb and removes everything wine_up made
# tests/xvfb/wine_lane.sh runs a test program in the lane ctest hands it.

WINE_XVFBS=()
WINE_LANES=0

# A display with no window manager but the one duty Wine waits for (tests/xvfb/wm_state.c):
# without it every hide of a captioned window costs Wine a 2 s wait.
start_display() {  # start_display LANE: exports ZORVIK_LANE_<LANE>_DISPLAY
  local file="$WINE_DIR/display$1" display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" 2>/dev/null &
  WINE_XVFBS+=($!)
  for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
  display=":$(cat "$file")"
  "$WM_STATE" "$display" 2>/dev/null &
  WINE_XVFBS+=($!)
  export "ZORVIK_LANE_$1_DISPLAY=$display"
}

build_wm_state() {
  WM_STATE="$BUILD/xvfb/wm_state"
  mkdir -p "$BUILD/xvfb"
  if [ ! -x "$WM_STATE" ] || [ "$ROOT/tests/xvfb/wm_state.c" -nt "$WM_STATE" ]; then
    cc -O2 -Wall -o "$WM_STATE" "$ROOT/tests/xvfb/wm_state.c" -lX11
  fi
}

wine_up() {
  local lanes=${1:-1} lane
  build_wm_state
  WINE_DIR=$(mktemp -d /tmp/zorvik-wine.XXXXXX)
  mkdir -p "$WINE_DIR/home"
  # An ALSA null device gives Wine one mixer ("Master Volume") without any sound hardware.
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$WINE_DIR/home/.asoundrc"
  export HOME="$WINE_DIR/home" WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=d;winepulse.drv=d"
  export LC_ALL=ru_RU.UTF-8  # Windows code page 1251 and UTF-8 file names inside Wine
  for ((lane = 0; lane < lanes; lane++)); do start_display "$lane"; done
  WINE_LANES=$lanes
  export DISPLAY=$ZORVIK_LANE_0_DISPLAY WINEPREFIX="$WINE_DIR/pfx0"
  wineboot -i >/dev/null 2>&1 && wineserver -w
  # Copies of a booted prefix take a second and a half; booting each would take fifteen.
  for ((lane = 0; lane < lanes; lane++)); do
    [ "$lane" = 0 ] || cp -a "$WINE_DIR/pfx0" "$WINE_DIR/pfx$lane"
    export "ZORVIK_LANE_${lane}_PREFIX=$WINE_DIR/pfx$lane"
  done
}

wine_down() {
  [ -n "${WINE_DIR:-}" ] || return 0
  local lane prefix pid
  for ((lane = 0; lane < WINE_LANES; lane++)); do
    prefix="$WINE_DIR/pfx$lane"
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
    if [ -f "$prefix/wineserver" ]; then rm -rf "/tmp/$(cat "$prefix/wineserver")"; fi
  done
  for pid in "${WINE_XVFBS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${WINE_XVFBS[@]}"; do wait "$pid" 2>/dev/null || true; done
  WINE_XVFBS=()
  WINE_LANES=0
  rm -rf "$WINE_DIR"
  WINE_DIR=
}
