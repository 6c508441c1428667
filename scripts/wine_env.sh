# Sourced by zorvik.sh: a throw-away Wine prefix and an Xvfb display for one run.
#   wine_up      creates them and exports WINEPREFIX, DISPLAY and friends
#   wine_down    ends Wine and Xvfb and removes everything wine_up made

wine_up() {
  WINE_DIR=$(mktemp -d /tmp/zorvik-wine.XXXXXX)
  mkdir -p "$WINE_DIR/home"
  # An ALSA null device gives Wine one mixer ("Master Volume") without any sound hardware.
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$WINE_DIR/home/.asoundrc"
  export HOME="$WINE_DIR/home" WINEPREFIX="$WINE_DIR/pfx" WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=d;winepulse.drv=d"
  export LC_ALL=ru_RU.UTF-8  # Windows code page 1251 and UTF-8 file names inside Wine
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WINE_DIR/display" 2>/dev/null &
  WINE_XVFB=$!
  for _ in $(seq 100); do [ -s "$WINE_DIR/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$WINE_DIR/display")"
  wineboot -i >/dev/null 2>&1 && wineserver -w
}

wine_down() {
  [ -n "${WINE_DIR:-}" ] || return 0
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  if [ -f "$WINEPREFIX/wineserver" ]; then rm -rf "/tmp/$(cat "$WINEPREFIX/wineserver")"; fi
  kill "$WINE_XVFB" 2>/dev/null || true
  wait "$WINE_XVFB" 2>/dev/null || true
  rm -rf "$WINE_DIR"
  WINE_DIR=
}
