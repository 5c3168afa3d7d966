#!/usr/bin/env bash
# Gathers in one folder what the game loads: the made pictures and sounds, and over them the hand-made files. The sounds
# go as Ogg Vorbis, at a quality that no ear tells from the WAV, in a tenth of the room.
#   copy_assets.sh TARGET BUILT_ASSETS [SCENE TO LEAVE OUT...]
set -euo pipefail
target=$1
rm -rf "$target"
mkdir -p "$target"
cp -r "$2"/. "$(dirname "$0")/../../assets"/. "$target"
find "$target" \( -name '*.svg' -o -name '*.sound' -o -name '*.sh' -o -name '*.d' \) -delete
for scene in "${@:3}"; do rm -f "$target/scenes/$scene.yaml"; done
find "$target" -type d -empty -delete
find "$target" -name '*.wav' -print0 |
    xargs -0 -n 1 -P "$(nproc)" sh -c 'sox -V1 "$1" -C 6 "${1%.wav}.ogg" && rm "$1"' pack_sound
