#!/usr/bin/env bash
# Printing on a real printer: a private CUPS server (its own socket, spool
# and logs, stopped afterwards) whose default queue is a cups-pdf printer,
# so every job becomes a PDF file the test program reads back.
# Usage: print_e2e.sh TEST_PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../e2e-lib.sh"
need_tools /usr/sbin/cupsd lpadmin lpstat pdftotext
[ -x /usr/lib/cups/backend/cups-pdf ] || cannot_run "printer-driver-cups-pdf is not installed"
# cupsd runs the cups-pdf backend as root only when it runs as root itself.
[ "$(id -u)" = 0 ] || cannot_run "the PDF printer needs root"

dir=$(mktemp -d)
# The filters run as an unprivileged user and must reach the spool.
chmod 755 "$dir"
cupsd_pid=
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir -p "$dir/conf" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/home"
cat >"$dir/conf/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$dir/conf/cups-files.conf" <<CONF
SystemGroup root
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
CONF
/usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER="$dir/cups.sock"
# lpstat -r succeeds either way; only its words tell whether cupsd listens.
running() { lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }
for _ in $(seq 100); do running && break; sleep 0.1; done
running || { echo "FAIL: cupsd did not start"; cat "$dir/log/error_log" || true; exit 1; }
# The page goes through PostScript on its way to cups-pdf; made with
# pdftocairo (not Ghostscript) it keeps the text readable as text.
lpadmin -p LexarooPDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E \
  -o pdftops-renderer-default=pdftocairo 2>/dev/null
lpadmin -d LexarooPDF
echo "default printer: $(lpstat -d)"

# cups-pdf writes into the PDF folder of the job's user. The program runs
# with a home of its own, so no personal printer settings get in the way.
LEXAROO_PDF_DIR="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
export LEXAROO_PDF_DIR
HOME="$dir/home" "$@"
