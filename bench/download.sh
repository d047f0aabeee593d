#!/usr/bin/env bash
# Download benchmark (see download_bench.py): the Linux console program of the bench build
# against curl, and corvane-cli.exe under Wine when a Windows build is there.
#   bench/download.sh [BUILD_DIR]    PAIRS, SIZES (MB, comma-separated), WIN32_DIR may be set
set -euo pipefail
build="${1:-build/bench}"
here=$(cd "$(dirname "$0")" && pwd)
root="$here/.."
win32="${WIN32_DIR:-$root/build/win32}"
args=(--program "$build/corvane" --read-bench "$build/bench/internet_read_bench" --pairs "${PAIRS:-7}" --sizes "${SIZES:-64,512}")

wine_started=""
if [ -x "$win32/corvane-cli.exe" ] || [ -f "$win32/corvane-cli.exe" ]; then
  bash "$root/scripts/wine-prefix" start
  wine_started=1
  args+=(--wine-program "$win32/corvane-cli.exe" --wine-run "$root/scripts/wine-run")
else
  echo "download: no $win32/corvane-cli.exe, the Wine figures are left out"
fi
status=0
python3 "$here/download_bench.py" "${args[@]}" || status=$?
[ -z "$wine_started" ] || bash "$root/scripts/wine-prefix" stop
exit $status
