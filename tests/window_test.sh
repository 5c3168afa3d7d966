#!/usr/bin/env bash
# Starts the real program in a window on a virtual display, clicks a button and looks at the display's pixels.
#   window_test.sh PROGRAM
set -euo pipefail

program=$1
scene=$(cd "$(dirname "$0")" && pwd)/scenes/one_button.yaml
work=$(mktemp -d)
server="" game=""
trap 'kill $game $server 2>/dev/null || true; wait; rm -rf "$work"' EXIT

readonly PATIENCE=120 # Seconds.

# wait_until WHAT COMMAND...
wait_until() {
    local deadline=$((SECONDS + PATIENCE))
    until "${@:2}"; do
        if ((SECONDS > deadline)) || ! kill -0 $game $server; then
            echo "waited in vain for $1" >&2
            exit 1
        fi
        sleep 0.2
    done
}

# The display's memory is a file that ends with its pixels, as blue, green, red and a spare byte. This looks at the
# last one: the bottom right corner.
corner_is() {
    [[ $(tail -c 4 "$work/Xvfb_screen0" | od -An -N3 -tx1 | tr -d ' ') == "$1" ]]
}

click_turns_it_green() {
    xdotool mousemove 100 100 sleep 0.2 click 1 sleep 0.2
    corner_is 00ff00
}

Xvfb -displayfd 3 -screen 0 800x450x24 -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" &
server=$!
wait_until "the display" test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

"$program" --scene "$scene" --window 800x450 --data "$work/data" &
game=$!
wait_until "the blue screen" corner_is ff0000
wait_until "the click to turn the screen green" click_turns_it_green

# Asked to end, it must do so in good order.
kill -TERM $game
wait $game
