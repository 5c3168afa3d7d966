# Bullets arriving, and things made to ring.

# debris FROM LEVEL HERTZ: grit pattering down.
debris() {
    local grain
    for grain in 0.03 0.055 0.1 0.125 0.19 0.27 0.31; do
        burst "$(calc "$1 + $grain")" "$(calc "$2 - 40 * $grain")" 0.03 white bandpass "$3" 1.2q
    done
}

# ricochet FROM TO LENGTH FLUTTER: a tumbling bullet whines away, falling in pitch.
ricochet() {
    burst 0 0 0.06 white bandpass 2600 0.7q
    layer 0.005 -5 synth "$3" sine "$1/$2" gain -12 tremolo "$4" 65 fade p 0.01 "$3" "$(calc "$3 * 0.2")" \
        fade t 0 "$3" "$(calc "$3 - 0.02")"
    ping 0.005 -12 "$(calc "$3 * 1.5")" triangle "$(calc "$1 * 1.06")/$(calc "$2 / 2")" tremolo 130 80
    burst 0.01 -15 "$3" white bandpass "$(calc "($1 + $2) / 2")" 3q
    master pad 0 0.4 reverb 40 50 70
    peak -8
}

# bar HERTZ: a tuned steel bar, with the overtones of one that is free at both ends.
bar() {
    ping 0 0 2.8 sine "$1"
    ring 0 -9 1.1 "$1" 2.756 5.404 8.933
    burst 0 -8 0.02 white highpass 1800
    peak -6
}
