# The interface's voice: soft, glassy and in one key (A minor), so that it sits well with the menu music.

# chime AT LEVEL LENGTH HERTZ
chime() {
    ping "$1" "$2" "$3" sine "$4" fade t 0.002
    ring "$1" "$(calc "$2 - 12")" "$(calc "$3 / 2")" "$4" 2 4.01
}

# tick AT LEVEL HERTZ
tick() {
    ping "$1" "$2" 0.045 sine "$3"
    burst "$1" "$(calc "$2 - 6")" 0.015 white bandpass "$(calc "$3 * 2.5")" 1q
}

# swish AT LEVEL HERTZ
swish() { hiss "$1" "$2" 0.13 0.06 pink bandpass "$3" 1.1q; }
