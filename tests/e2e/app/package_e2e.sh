#!/usr/bin/env bash
# package_e2e.sh BUILD_DIR: the Debian package made from this build, installed
# with apt-get and used by a fresh user (package_user.py): the package passes
# its validators, the program writes nothing under /usr and keeps that user's
# settings, options and recordings in their home, a recording made at one
# start is played at the next, and purging the package leaves none of its
# files behind. Installs and removes the package "lexaroo" and the user
# "lexaroo-e2e" on this machine, so it needs root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
source "$here/../e2e-lib.sh"

[ "$(id -u)" -eq 0 ] || cannot_run "installing a package needs root"
need_tools cpack dpkg-deb apt-get useradd userdel runuser Xvfb /usr/bin/python3 parec pulseaudio \
  lintian desktop-file-validate appstreamcli
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || cannot_run "python3-xlib is not installed"

user=lexaroo-e2e
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  if id "$user" >/dev/null 2>&1; then
    userdel -f -r "$user" >/dev/null 2>&1 || true
  fi
  if dpkg-query -W -f='${Status}' lexaroo 2>/dev/null | grep -q 'install ok installed'; then
    apt-get purge -y -qq lexaroo >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# What an interrupted run may have left.
if id "$user" >/dev/null 2>&1; then
  userdel -f -r "$user" >/dev/null 2>&1 || true
fi
if dpkg-query -W lexaroo >/dev/null 2>&1; then
  apt-get purge -y -qq lexaroo >/dev/null
fi

# The package, from the build that is already there.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$work"/package/lexaroo_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Validators.
lintian --fail-on error "$deb" | tee "$work/lintian.log" ||
  fail "lintian found errors"
mkdir "$work/contents"
dpkg-deb -x "$deb" "$work/contents"
desktop-file-validate "$work"/contents/usr/share/applications/lexaroo.desktop ||
  fail "the desktop entry is not valid"
appstreamcli validate --no-net "$work"/contents/usr/share/metainfo/*.metainfo.xml ||
  fail "the AppStream metainfo is not valid"

# Installed as a parent would.
cp "$deb" "$work/"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$work/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not install the package"; }
dpkg -L lexaroo | sort >"$work/package-files"
[ "$(command -v lexaroo)" = /usr/bin/lexaroo ] || fail "lexaroo is not on the PATH as /usr/bin/lexaroo"

# /usr as the package left it: every path with its size and time.
list_usr() { find /usr -xdev -printf '%p %s %T@\n' 2>/dev/null | sort; }
list_usr >"$work/usr-before"

useradd -m -s /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
find "$home" -printf '%P\n' | sort >"$work/home-before"
# The user's scripts and sound server: a copy they can read, and a server
# of their own (the one scripts/test started belongs to root).
cp "$here/package_user.py" "$here/close_e2e.py" "$here/../../../scripts/sound-server" "$work/"
chmod 644 "$work"/*.py "$work/sound-server"
bil=/usr/lib/lexaroo/lexaroo.bil
as_user() {
  runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    bash -c 'cd "$HOME" && source "$1/sound-server" && start_sound_server &&
      trap stop_sound_server EXIT && python3 "$1/package_user.py" "$2" "$3"' \
    as_user "$work" "$@"
}
start=$(date +%s)
as_user record "$bil" || fail "the first start, recording a word, did not go through"
as_user replay "$bil" || fail "the second start did not play the recording back"
echo "two starts as $user: $(($(date +%s) - start)) s"

# Nothing under /usr changed; the user's files are in the user's home.
list_usr >"$work/usr-after"
if ! diff -q "$work/usr-before" "$work/usr-after" >/dev/null; then
  diff "$work/usr-before" "$work/usr-after" | head -20
  fail "the program changed files under /usr"
fi
find "$home" -printf '%P\n' | sort >"$work/home-after"
echo "the home of $user gained:"
comm -13 "$work/home-before" "$work/home-after" | sed 's/^/  /'
word=$(/usr/bin/python3 -c "import sys; sys.path.insert(0, '$here'); import package_user as p; print(p.first_word('$bil')[:8])")
for f in .config/lexaroo/lexaroo5.ini .config/lexaroo/lexaroo-options.ini \
  ".local/share/lexaroo/recordings/$word.wav"; do
  [ -s "$home/$f" ] || fail "$f is not in the user's home"
done

# Purged, nothing of the package is left.
apt-get purge -y -qq lexaroo >/dev/null 2>&1 || fail "apt-get could not purge the package"
left=()
while read -r f; do
  [ -f "$f" ] || [ -L "$f" ] && left+=("$f")
done <"$work/package-files"
[ ${#left[@]} -eq 0 ] || fail "left after purge: ${left[*]}"
echo "PASS: installed, used by $user without writing under /usr, purged without a trace"
