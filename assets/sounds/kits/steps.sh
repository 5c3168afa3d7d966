# Boots on the ground: the heel, and a moment later the sole.

# hard_step HERTZ GAP
hard_step() {
    ping 0 -3 0.08 sine 130/55
    burst 0 0 0.09 pink bandpass "$1" 0.9q
    burst 0 -13 0.035 white bandpass "$(calc "$1 * 5")" 0.8q
    burst "$2" -7 0.09 pink bandpass "$(calc "$1 * 1.8")" 0.8q
    hiss "$2" -24 0.09 0.04 white bandpass 3200 0.7q
    peak -14
}

# loose_step HERTZ GAP: gravel or dry grass.
loose_step() {
    local grain
    burst 0 -2 0.12 pink lowpass 300
    burst 0 -5 0.25 pink bandpass "$1" 0.6q fade t 0.015
    for grain in 0.01 0.024 0.047 "$2" "$2 + 0.018" "$2 + 0.045" "$2 + 0.08"; do
        burst "$(calc "$grain")" "$(calc "-5 - 45 * ($grain)")" 0.05 white bandpass "$(calc "$1 * 1.6")" 0.9q
    done
    peak -15
}
