#!/usr/bin/env bash
# Runs a test program under a throw-away X server with a window manager (Xvfb and Openbox),
# as a user meets the desktop program: real window stacking, focus and decorations.
# Usage: janelas_x11.sh PROGRAM [ARGS...]. Exits 77 (skipped) when Xvfb or Openbox is missing.
set -euo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb ou Openbox não instalado: teste pulado." >&2
  exit 77
fi
temp=$(mktemp -d)
xvfb=""
wm=""
encerrar() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$temp"
}
trap encerrar EXIT
# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1366x900x24 -nolisten tcp 3>"$temp/tela" 2>"$temp/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$temp/tela" ] && break
  sleep 0.05
done
if [ ! -s "$temp/tela" ]; then
  echo "Xvfb não iniciou:" >&2
  cat "$temp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$temp/tela")"
HOME="$temp" openbox --sm-disable >"$temp/openbox.log" 2>&1 &
wm=$!
sleep 0.5
export QT_QPA_PLATFORM=xcb
"$@"
