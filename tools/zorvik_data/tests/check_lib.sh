# Shared by the zorvik-data test scripts (sourced).
# `! command` never stops a set -e script; this does.
fails() {
  if "$@"; then
    echo "unexpected success: $*" >&2
    exit 1
  fi
}
