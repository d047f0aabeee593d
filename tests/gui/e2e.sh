#!/usr/bin/env bash
# One run of corvane.exe as a person would do it, under Xvfb and Wine with xdotool: click the
# link box, type an article link, press start, wait for the completion notice, and check the
# .mp3 beside the program. The fixture server of the console cases (tests/net/fixture_server.py)
# stands in for the platform as a forward proxy, serving the article of article.case.
#   e2e.sh CORVANE_EXE WORK_DIR
# Leaves WORK_DIR/screenshot.png (the dialog with the link typed; copy it to docs/screenshot.png
# to refresh the README's picture) and WORK_DIR/notice.png.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
work=$2
source "$here/../../scripts/gui-session"

proxy_pid=
program_pid=
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
  [[ -n "$proxy_pid" ]] && kill "$proxy_pid" 2>/dev/null
  session_stop
}
trap cleanup EXIT
fail() {
  echo "e2e: $*" >&2
  [[ -n "${DISPLAY:-}" ]] && import -window root "$work/failure.png" 2>/dev/null
  [[ -f "$work/proxy.log" ]] && sed 's/^/proxy: /' "$work/proxy.log" >&2
  exit 1
}
# wait_for SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds or time runs out.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

rm -rf "$work/app" "$work"/*.png "$work/proxy.port" "$work/proxy.log"
mkdir -p "$work/app"
session_start "$work/wineprefix" || fail "no X server or Wine prefix"

fixtures="$here/../net"
voice_url="http://res.wx.qq.com/voice/getvoice?mediaid=MzI0MjA4NDUxMV8yNjUxMzc0NjY2"
python3 "$fixtures/casefile.py" body "$here/article.case" "$voice_url" "$work/audio.expected"
python3 "$fixtures/fixture_server.py" "$here/article.case" --port-file "$work/proxy.port" --log "$work/proxy.log" &
proxy_pid=$!
wait_for 10 test -s "$work/proxy.port" || fail "proxy did not start"
export http_proxy="http://127.0.0.1:$(cat "$work/proxy.port")"

# A copy in a folder of its own: the program saves beside its executable.
cp "$exe" "$work/app/corvane.exe"
(cd "$work/app" && exec wine corvane.exe) >"$work/program.log" 2>&1 &
program_pid=$!

# The main dialog is the program's visible window with an empty title.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --class corvane 2>/dev/null); do
    [[ -z "$(xdotool getwindowname "$id" 2>/dev/null)" ]] && { dialog=$id; return 0; }
  done
  return 1
}
wait_for 60 main_window || fail "the main dialog did not appear"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
echo "e2e: dialog $dialog at $X,$Y size ${WIDTH}x$HEIGHT"

# The link box sits at 15,35 (214x16 dialog units); the dialog is 299x99 units.
edit_x=$((X + (15 + 107) * WIDTH / 299))
edit_y=$((Y + (35 + 8) * HEIGHT / 99))
link="http://mp.weixin.qq.com/s/e2e-voice"
snap() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1" 2>/dev/null; }
pixels() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 ppm:- 2>/dev/null | md5sum; }
empty=$(pixels)
xdotool mousemove "$edit_x" "$edit_y" click 1
xdotool type --delay 40 "$link"
# Wine takes the keys in its own time: wait for the text to show, then for two equal frames
# (the caret blinks, so frames 0.2 s apart are compared).
changed() { [[ "$(pixels)" != "$empty" ]]; }
wait_for 20 changed || fail "the typed link did not show"
previous=
settled() { local now; now=$(pixels); [[ "$now" == "$previous" ]] && return 0; previous=$now; return 1; }
wait_for 10 settled || true
snap "$work/screenshot.png" || fail "no screenshot"

# The start button is placed in pixels: x = client height + 30, y = 110, 90x30.
xdotool mousemove $((X + HEIGHT + 30 + 45)) $((Y + 110 + 15)) click 1

notice_window() { notice=$(xdotool search --onlyvisible --name '^提示$' 2>/dev/null | head -1); [[ -n "$notice" ]]; }
error_window() { xdotool search --onlyvisible --name '^错误$' >/dev/null 2>&1; }
deadline=$((SECONDS + 90))
until notice_window; do
  error_window && fail "an error box came instead of the notice"
  ((SECONDS < deadline)) || fail "no notice box"
  sleep 0.2
done
eval "$(xdotool getwindowgeometry --shell "$notice")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/notice.png" 2>/dev/null

saved=$(find "$work/app" -maxdepth 1 -name '*.mp3' | head -1)
[[ -n "$saved" ]] || fail "no .mp3 beside the program"
[[ "$(basename "$saved")" == "端到端测试文章.mp3" ]] || fail "unexpected file name $(basename "$saved")"
cmp -s "$saved" "$work/audio.expected" || fail "the saved file differs from the audio served"
grep -qF '"url": "http://mp.weixin.qq.com/s/e2e-voice", "agent": "corvane"' "$work/proxy.log" || fail "page request not seen with the program's name as agent"
grep -qF "\"url\": \"$voice_url\", \"agent\": \"ByTorlen\"" "$work/proxy.log" || fail "audio request not seen"

# Close the notice with Enter, then end the program with Escape on the dialog.
eval "$(xdotool getwindowgeometry --shell "$notice")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 5)) click 1 key Return
main_window || fail "main dialog gone"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 3)) $((Y + HEIGHT - 3)) click 1 key Escape
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for 20 ended || fail "the program did not end on Escape"
program_pid=
echo "e2e: saved $(basename "$saved"), $(stat -c %s "$saved") bytes; screenshot in $work/screenshot.png"
