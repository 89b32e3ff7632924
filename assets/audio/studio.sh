# What the render scripts share: a scratch folder, seamless loops and the final level.

set -euo pipefail
export LC_ALL=C

# Repeatable noise and no dither, so that one source always gives one file.
export SOX_OPTS='-R -D -V2'
readonly rate=44100

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fold_tail FILE SECONDS: cuts FILE to SECONDS and lays what rang on past that over its start, where it
# would have sounded on the next time round.
fold_tail() {
  sox "$1" "$scratch/tail.sox" trim "$2"
  sox -m "$1" "$scratch/tail.sox" "$scratch/folded.sox" trim 0 "$2"
  mv "$scratch/folded.sox" "$1"
}

# loudness FILE momentary|integrated: in LUFS, as the game plays FILE, a mono one on both sides. The
# silence after it gives its last notes a whole window.
loudness() {
  sox "$1" -t f32 -r $rate -c 2 - pad 0 0.4 | "$LOUDNESS" $rate 2 "$2"
}

# master FILE LEVEL OUTPUT [integrated]: writes FILE as 16-bit PCM whose loudest 400 ms measure LEVEL LUFS
# (or whose whole does, for a piece of music), or less where that would take a peak above -3 dB.
master() {
  local loudness peak gain
  loudness=$(loudness "$1" "${4:-momentary}")
  peak=$(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  gain=$(awk -v level="$2" -v loudness="$loudness" -v peak="$peak" \
    'BEGIN { gain = level - loudness; headroom = -3 - peak; print (gain < headroom ? gain : headroom) }')
  sox "$1" -b 16 -e signed-integer "$3" gain "$gain"
}
