#!/usr/bin/env bash
# The progress end-to-end test (progress_e2e.py) needs a session bus for the
# screen-reader interface and a private PDF printer (print_e2e.sh).
# Usage: progress_e2e.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e-lib.sh"
need_tools dbus-run-session Xvfb pdftotext
[ -x /usr/libexec/at-spi-bus-launcher ] || cannot_run "at-spi2-core is not installed"
exec "$here/../puzzles/print_e2e.sh" dbus-run-session -- "$here/progress_e2e.py" "$1"
