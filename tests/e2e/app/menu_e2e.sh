#!/usr/bin/env bash
# The real program on a real X server: the menu window appears with its
# caption and size, and a screenshot of it is left in the build folder.
# Usage: menu_e2e.sh PROGRAM SCREENSHOT
set -euo pipefail
program=$1
shot=$2
source "$(dirname "$0")/../e2e-lib.sh"
need_tools Xvfb xdotool import

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A program folder of our own: no options file, and the settings written at
# exit stay here.
folder=$(mktemp -d)
trap 'cleanup; rm -rf "$folder"' EXIT
cp -a "$(dirname "$program")/." "$folder/"
program=$folder/$(basename "$program")
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# Shows the menu, checks its caption, size and centring on the 1280 x 1024
# screen (no window manager, so no frame).
menu_shows() {
  local width=$1 height=$2
  "$program" &
  app=$!
  id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lexaroo, Version 5.0' | head -1)
  [ -n "$id" ] || { echo "FAIL: no menu window"; exit 1; }
  name=$(xdotool getwindowname "$id")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "window: '$name' ${WIDTH}x${HEIGHT} at ${X},${Y}"
  [ "$name" = "Lexaroo, Version 5.0 - List Name: NONE" ] || { echo "FAIL: caption '$name'"; exit 1; }
  [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] || { echo "FAIL: size ${WIDTH}x${HEIGHT}, not ${width}x${height}"; exit 1; }
  # Centred to the pixel (a scaled window is placed in its own larger pixels).
  local dx=$(( X - (1280 - width) / 2 )) dy=$(( Y - (1024 - height) / 2 ))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || { echo "FAIL: not centred"; exit 1; }
}
stop_program() {
  kill "$app"; wait "$app" 2>/dev/null || true
  app=
}

# At 100 % the menu is its designed 512 x 297.
QT_SCALE_FACTOR=1 menu_shows 512 297
sleep 0.5
import -window root "$shot"
echo "screenshot: $shot"
stop_program
# Automatic window size: the largest step at which Cross Words (632 x 454)
# fits 90 % of 1280 x 1024 is 175 %.
menu_shows 896 520
stop_program
# A size chosen in the options holds.
printf '[Display]\nScale=125\n' > "$folder/lexaroo-options.ini"
menu_shows 640 371
stop_program
echo "PASS"
