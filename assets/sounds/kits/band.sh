# Instruments for `melody`: each takes HERTZ and LENGTH. The drums ignore both.

electric_piano() {
    local length
    length=$(calc "1.6 + $2")
    ping 0 0 "$length" sine "$1" fade t 0.004
    ring 0 -9 "$(calc "$length / 1.6")" "$1" 2 3.002
    ping 0 -22 0.25 sine "$(calc "$1 * 7")"
}

harp() { layer 0 0 synth 2 pluck "$1" 0 0 35 25 gain -12 highpass 70 lowpass 2600 fade t 0.003 2 1.4; }

muted_guitar() { layer 0 0 synth 0.55 pluck "$1" 0 0 30 40 gain -12 highpass 70 lowpass 1900 fade t 0.002 0.55 0.45; }

strings() {
    local detune
    for detune in 0.9965 1 1.004; do
        tone 0 0 "$(calc "$2 + 0.7")" 0.7 sawtooth "$(calc "$1 * $detune")" lowpass 1000 lowpass 1800
    done
}

flute() {
    local length
    length=$(calc "$2 + 0.05")
    tone 0 0 "$length" 0.07 sine "$1" tremolo 5 18
    tone 0 -13 "$length" 0.09 sine "$(calc "$1 * 2")" tremolo 5 30
    tone 0 -21 "$length" 0.09 sine "$(calc "$1 * 3")"
    hiss 0 -24 "$length" 0.04 pink bandpass "$(calc "$1 * 2")" 4q
}

bass() {
    tone 0 -2 "$2" 0.02 sine "$1"
    ping 0 0 "$(calc "$2 * 1.5")" sawtooth "$1" lowpass 520 fade t 0.005
}

kick() { ping 0 0 0.3 sine 115/18 fade t 0.002; }

rim() {
    burst 0 0 0.16 white bandpass 2100 0.8q
    ring 0 -3 0.08 330 1 2.6
}

shaker() { burst 0 0 0.1 white highpass 6500 fade t 0.008; }

# times COUNT SCORE: the score, repeated.
times() {
    local count
    for ((count = 0; count < $1; count++)); do echo "$2"; done
}
