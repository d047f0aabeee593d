# Sourced by the GUI test scripts: an X server on a free display and a private Wine prefix with
# its own persistent wineserver. session_stop ends both by process id.
#   session_start PREFIX_DIR   exports DISPLAY, WINEPREFIX and the project's Wine settings
#   session_stop

session_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

session_start() {
  export CORVANE_WINEPREFIX="$1"
  source "$session_repo/scripts/wine-env"
  session_dir=$(mktemp -d)
  # Xvfb picks the first free display itself and writes its number once it accepts clients.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$session_dir/display" \
    >"$session_dir/xvfb.log" 2>&1 &
  session_xvfb_pid=$!
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$session_dir/display" ]] && break
    kill -0 "$session_xvfb_pid" 2>/dev/null || { cat "$session_dir/xvfb.log" >&2; return 1; }
    sleep 0.1
  done
  [[ -s "$session_dir/display" ]] || { echo "session: Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$session_dir/display")"

  mkdir -p "$WINEPREFIX"
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
  fi
  wineserver -f -p >/dev/null 2>&1 &
  session_wineserver_pid=$!
  # No window manager runs under Xvfb: Wine draws captions and frames itself.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

session_stop() {
  wineserver -k >/dev/null 2>&1 || true
  [[ -n "${session_wineserver_pid:-}" ]] && kill "$session_wineserver_pid" 2>/dev/null
  [[ -n "${session_xvfb_pid:-}" ]] && kill "$session_xvfb_pid" 2>/dev/null
  wait "${session_wineserver_pid:-}" "${session_xvfb_pid:-}" 2>/dev/null
  [[ -n "${session_dir:-}" ]] && rm -rf "$session_dir"
  session_wineserver_pid= session_xvfb_pid= session_dir=
  return 0
}
