#!/usr/bin/env bash
# Gathers in one folder what the game loads: the made pictures and sounds, and over them the hand-made files.
#   copy_assets.sh TARGET BUILT_ASSETS [SCENE TO LEAVE OUT...]
set -euo pipefail
target=$1
rm -rf "$target"
mkdir -p "$target"
cp -r "$2"/. "$(dirname "$0")/../../assets"/. "$target"
find "$target" \( -name '*.svg' -o -name '*.sound' -o -name '*.sh' -o -name '*.d' \) -delete
for scene in "${@:3}"; do rm -f "$target/scenes/$scene.yaml"; done
find "$target" -type d -empty -delete
