#!/bin/sh
# Runs a Windows test program under Wine, in the lane ctest gave it: the lane's own Xvfb display
# and Wine prefix (zorvik.sh's wine_up exports them), so that two programs run side by side
# without taking the foreground from each other. Outside such a run, in the current ones.
lane=$(printf '%s' "${CTEST_RESOURCE_GROUP_0_LANE:-}" | sed -n 's/^id:\([0-9]*\),.*/\1/p')
if [ -n "$lane" ]; then
  eval "DISPLAY=\${ZORVIK_LANE_${lane}_DISPLAY:?} WINEPREFIX=\${ZORVIK_LANE_${lane}_PREFIX:?}"
  export DISPLAY WINEPREFIX
fi
exec wine "$@"
