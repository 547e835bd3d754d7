#!/usr/bin/env bash
# Usage: tools/readme_pictures.sh
# Takes the README's pictures from the real program: the first level won by its replay, as an
# animation, and the start of three later levels side by side. Needs ImageMagick's `convert`.
set -euo pipefail
root=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/..
program=$root/build/release/causeway
out=$root/docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run for each picture, since a run saves only its last frame.
shot() { # FRAMES FILE [OPTIONS...]
    local frames=$1 file=$2
    rm -rf "$work/data"
    "$program" --headless --seed 1 --frames "$frames" --data-dir "$work/data" \
        --screenshot "$file" "${@:3}" >/dev/null
}

first_frame=70 last_frame=250 frame_step=5 # of 1/60 s: from the press to the victory
for ((frame = first_frame; frame <= last_frame; frame += frame_step)); do
    shot "$frame" "$(printf '%s/play_%04d.png' "$work" "$frame")" \
        --input "$root/tests/replays/win_first_level.txt"
done
convert "$work"/play_*.png -resize 240x427 -delay 8 -loop 0 -layers Optimize "$out/play.gif"

for level in 09 20 32; do
    shot 60 "$work/level_$level.png" --scene "scenes/levels/$level.json"
done
convert "$work"/level_*.png -resize 240x427 +append "$out/levels.png"
ls -l "$out"
