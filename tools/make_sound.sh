#!/usr/bin/env bash
# Mixes a sound recipe into a WAV file:  make_sound.sh RECIPE OUTPUT [DEPFILE]
# A recipe is a shell script made of the words defined here; docs/assets.md describes them.
# Times are seconds, levels are decibels of a layer's peak beside the others, EFFECT... are sox effects.
set -euo pipefail
export LC_ALL=C

recipe=$1 output=$2 depfile=${3:-/dev/null}
kits=$(cd "$(dirname "$0")/../assets/sounds" && pwd)/kits
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "$recipe: this recipe could not be mixed" >&2' ERR
set -E

readonly RATE=44100
readonly HEADROOM=-18 # Sox clips between effects, so resonant filters and reverberation need room.
layers=() master_effects=() inputs=("$recipe")
peak_level=-3 loop_length="" beats_per_minute=120 serial=0
noise_seed=$(basename "$recipe" | cksum | cut -d' ' -f1)

run_sox() { sox -R -D -V1 --single-threaded "$@"; }

# calc EXPRESSION: arithmetic with fractions.
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# multiply_add NAME A B [C]: sets NAME to A * B + C. Unlike `calc` it starts no process, which adds up in a long recipe.
multiply_add() {
    local millionths
    printf -v millionths '%.0f * %.0f / 1000000 + %.0f' "$2e6" "$3e6" "${4:-0}e6"
    printf -v "$1" %.6f "$((millionths))e-6"
}

# use KIT: takes in the words that assets/sounds/kits/KIT.sh defines.
use() {
    inputs+=("$kits/$1.sh")
    source "$kits/$1.sh"
}

# layer AT LEVEL EFFECT...: any chain of effects that begins with `synth`.
layer() {
    local at=$1 level=$2 file=$work/$((++serial)).sox
    shift 2
    run_sox -r $RATE -c 1 -n "$file" "$@" gain -n "$level" gain $HEADROOM pad "$at"
    layers+=("$file")
}

# Sets `decay` to the effects that let a sound die away over LENGTH, as a struck thing does.
decay_over() {
    local silent_after last_tenth
    multiply_add silent_after "$1" 1.5
    multiply_add last_tenth "$1" 0.1
    decay=(fade l 0 "$silent_after" "$silent_after" fade t 0.0003 "$1" "$last_tenth")
}

# Sets `noise` to the effects that make LENGTH of noise. Each call gets another stretch of sox's one sequence.
next_noise() {
    noise_seed=$(((noise_seed * 1103515245 + 12345) % 2147483648))
    local skip=0.$((100 + noise_seed / 65536 % 300)) total
    multiply_add total "$1" 1.01 "$skip"
    noise=(synth "$total" "$2noise" trim "$skip" gain $HEADROOM)
}

# ping AT LEVEL LENGTH WAVE PITCH [EFFECT...]: a tone that dies away. A PITCH is 440, A4 or a sweep, 200/50.
ping() {
    local decay
    decay_over "$3"
    layer "$1" "$2" synth "${decay[3]}" "$4" "$5" gain $HEADROOM "${@:6}" "${decay[@]}"
}

# burst AT LEVEL LENGTH COLOUR [EFFECT...]: white, pink or brown noise that dies away.
burst() {
    local decay noise
    decay_over "$3"
    next_noise "${decay[3]}" "$4"
    layer "$1" "$2" "${noise[@]}" "${@:5}" "${decay[@]}"
}

# tone AT LEVEL LENGTH EDGE WAVE PITCH [EFFECT...]: a held tone that fades in and out over EDGE.
tone() { layer "$1" "$2" synth "$3" "$5" "$6" gain $HEADROOM "${@:7}" fade q "$4" "$3" "$4"; }

# hiss AT LEVEL LENGTH EDGE COLOUR [EFFECT...]: held noise that fades in and out over EDGE.
hiss() {
    local noise
    next_noise "$3" "$5"
    layer "$1" "$2" "${noise[@]}" "${@:6}" fade q "$4" "$3" "$4"
}

# ring AT LEVEL LENGTH HERTZ RATIO...: a struck body. Each further overtone is quieter and shorter.
ring() {
    local level=$2 length=$3 ratio hertz
    for ratio in "${@:5}"; do
        multiply_add hertz "$4" "$ratio"
        ping "$1" "$level" "$length" sine "$hertz"
        multiply_add level "$level" 1 -3
        multiply_add length "$length" 0.8
    done
}

# mix_down OUTPUT [EFFECT...]: the layers so far as one file.
mix_down() {
    local combine=()
    if ((${#layers[@]} > 1)); then combine=(-m); fi
    run_sox "${combine[@]}" "${layers[@]}" "$1" gain -n $HEADROOM "${@:2}"
}

tempo() { beats_per_minute=$1; }

# Prints "START HERTZ LENGTH" for each note of a score.
read_score() {
    awk -v beat="$(calc "60 / $beats_per_minute")" '{
        for (i = 1; i <= NF; i++) {
            if ($i == "|") continue
            if (split($i, parts, ":") > 1) beats = parts[2]
            count = parts[1] == "-" ? 0 : split(parts[1], chord, "+")
            for (n = 1; n <= count; n++) {
                if (chord[n] !~ /^[A-G][#b]?[0-8]$/) { print "no such note: " chord[n] > "/dev/stderr"; exit 1 }
                step = index("C D EF G A B", substr(chord[n], 1, 1)) - 10 + (chord[n] ~ /#/) - (chord[n] ~ /b/)
                octave = substr(chord[n], length(chord[n])) - 4
                printf "%.6f %.3f %.4f\n", now, 440 * 2 ^ (octave + step / 12), beats * beat
            }
            now += beats * beat
        }
    } BEGIN { beats = 1 }' <<< "$*"
}

# render_note FILE INSTRUMENT HERTZ LENGTH
render_note() {
    local layers=()
    "$2" "$3" "$4"
    mix_down "$1"
}

# melody INSTRUMENT LEVEL SCORE...: INSTRUMENT is a function of HERTZ and LENGTH that adds one note's layers at 0.
# A score is like `C4:1 E4 -:0.5 C4+E4+G4:2 |`: beats hold until changed, `-` rests, `|` is only for the eye.
melody() {
    local instrument=$1 level=$2 start hertz length file voice
    local -A samples=()
    local ends=() filled=() files=() gaps=() voices=()
    read_score "${@:3}" > "$work/score"
    # Notes that do not overlap are strung together into a voice: far cheaper than a layer for each.
    while read -r start hertz length; do
        file=$work/$instrument-$hertz-$length.sox
        if [[ ! -e $file ]]; then render_note "$file" "$instrument" "$hertz" "$length"; fi
        samples[$file]=${samples[$file]:-$(sox --info -s "$file")}
        start=$((10#${start/./} * RATE / 1000000))
        for ((voice = 0; ${ends[voice]:-0} > start; voice++)); do :; done
        files[voice]+=" ${file##*/}"
        gaps[voice]+=" $((start - ${ends[voice]:-0}))s@${filled[voice]:-0}s"
        filled[voice]=$((${filled[voice]:-0} + samples[$file]))
        ends[voice]=$((start + samples[$file]))
    done < "$work/score"
    for voice in "${!files[@]}"; do
        voices+=("$work/$((++serial)).sox")
        (cd "$work" && run_sox ${files[voice]} "${voices[voice]}" pad ${gaps[voice]})
    done
    file=$work/$((++serial)).sox
    (layers=("${voices[@]}") && mix_down "$file" gain "$level")
    layers+=("$file")
}

# master EFFECT...: applied to the whole mix, which arrives with its peak at HEADROOM.
master() { master_effects+=("$@"); }

# peak LEVEL: the finished sound's peak below full scale.
peak() { peak_level=$1; }

# loop LENGTH: the sound is exactly this long, and what rings on past the end comes round to the start.
loop() { loop_length=$1; }

write_output() {
    mix_down "$work/mix.sox" "${master_effects[@]}"
    if [[ -n $loop_length ]]; then
        run_sox "$work/mix.sox" "$work/head.sox" pad 0 "$loop_length" trim 0 "$loop_length"
        run_sox "$work/mix.sox" "$work/tail.sox" pad 0 "$loop_length" trim "$loop_length" "$loop_length"
        run_sox -m "$work/head.sox" "$work/tail.sox" -b 16 "$output" gain -n "$peak_level"
    else
        run_sox "$work/mix.sox" -b 16 "$output" highpass 20 gain -n "$peak_level" \
            reverse silence 1 1s -66d fade t 0.004 reverse
    fi
    echo "${output// /\\ }: ${inputs[*]// /\\ }" > "$depfile"
}

source "$recipe"
write_output
