# Firearms and their moving parts.

# shot CRACK BLAST LENGTH THUMP TAIL
#   CRACK   level of the sharp front edge: high for supersonic rounds
#   BLAST   hertz around which the muzzle blast barks: low for big bores
#   LENGTH  seconds that the blast lasts
#   THUMP   hertz at which the low punch begins
#   TAIL    seconds that the report rolls on
shot() {
    local crack=$1 blast=$2 length=$3 thump=$4 tail=$5
    burst 0 "$crack" 0.03 white highpass 2200
    burst 0 0 "$length" white bandpass "$blast" 0.6q
    burst 0 -2 "$(calc "$length * 1.4")" pink lowpass "$(calc "$blast * 0.7")" highpass 110
    ping 0 -3 "$(calc "$length * 1.1")" sine "$thump/$(calc "$thump / 7")"
    burst 0.012 -17 "$tail" pink lowpass "$(calc "$blast * 2.2")" highpass 140
    burst 0.03 -19 "$(calc "$tail * 1.3")" brown lowpass 320 highpass 45
    # Squashing the peak is what makes a report sound loud at a safe level.
    master overdrive 30 0 gain -8 pad 0 0.3 reverb 35 65 60 0 14 -7
    peak -1.5
}

# clack AT LEVEL HERTZ: steel meeting steel. Small parts are near 3000 Hz, heavy ones near 1000.
clack() {
    burst "$1" "$2" 0.035 white bandpass "$(calc "$3 * 1.4")" 0.8q
    ring "$1" "$(calc "$2 - 5")" 0.09 "$3" 1 1.63 2.41 3.3
    burst "$1" "$(calc "$2 - 5")" 0.07 pink bandpass "$(calc "$3 / 4")" 1.5q
}

# scrape AT LEVEL LENGTH HERTZ: one part sliding along another.
scrape() {
    hiss "$1" "$2" "$3" "$(calc "$3 / 2.5")" white bandpass "$4" 2.5q tremolo 85 55
}

# thud AT LEVEL: a palm against a grip or a magazine.
thud() {
    ping "$1" "$2" 0.09 sine 190/60
    burst "$1" "$2" 0.06 pink lowpass 700
}

# bouncing_case HERTZ: brass on a hard floor.
bouncing_case() {
    local bounce
    for bounce in "0 0 1" "0.13 -5 1.012" "0.22 -8 0.99" "0.28 -14 1.006" "0.32 -19 1"; do
        set -- "$1" $bounce
        ring "$2" "$3" 0.2 "$(calc "$1 * $4")" 1 1.47 2.09 2.56
        burst "$2" "$(calc "$3 - 4")" 0.012 white highpass 3000
    done
    peak -14
}
