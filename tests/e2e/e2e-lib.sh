# Sourced by the end-to-end test scripts.

# A test that cannot run here: skipped (exit 77) when run by hand, but a
# failure under scripts/test (LEXAROO_REQUIRE_E2E=1), which must never pass
# by skipping.
cannot_run() {
  if [ "${LEXAROO_REQUIRE_E2E:-}" = 1 ]; then
    echo "FAIL: $*"
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}

# need_tools TOOL...: every tool must be installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || cannot_run "$tool is not installed"
  done
}
