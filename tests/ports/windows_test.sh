#!/usr/bin/env bash
# Plays the first course with the Windows build under Wine, and sees the real program start and keep its settings.
#   windows_test.sh BUILD_FOLDER
set -euo pipefail
[[ -n ${INSIDE_DISPLAY:-} ]] || INSIDE_DISPLAY=1 exec xvfb-run --auto-servernum -s '-screen 0 1280x720x24' "$0" "$@"

build=$(realpath "$1")
plays=$(cd "$(dirname "$0")/../plays" && pwd)
export WINEPREFIX=$build/windows/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' SDL_AUDIODRIVER=dummy
trap 'wineserver --kill 2>/dev/null || true' EXIT
wineboot --init >/dev/null 2>&1

mkdir -p "$build/pictures/windows"
cd "$build/pictures/windows"
wine "$build/windows/playtest.exe" "Z:$plays/visit.play"

# Without --data the game writes its first settings into the user's own folder.
settings="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Tenring/preferences.txt"
rm -f "$settings"
wine "$build/windows/Tenring/tenring.exe" --window 1280x720 &
for _ in {1..600}; do
    [[ -s $settings ]] && break
    kill -0 $!
    sleep 0.2
done
grep -q masterVolume "$settings"
echo "windows: 2 passed, 0 failed"
