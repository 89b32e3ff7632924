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

# master FILE LEVEL OUTPUT: writes FILE as 16-bit PCM whose loudest 50 ms measure LEVEL dB RMS, or less
# where that would take a peak above -3 dB.
master() {
  local gain
  # The padding is for the meter, which ignores its first quarter second.
  gain=$(sox "$1" -n pad 0.3 stats 2>&1 | awk -v level="$2" '
    /^Pk lev dB/ { headroom = -3 - $4 }
    /^RMS Pk dB/ { gain = level - $4 }
    END { print (gain < headroom ? gain : headroom) }')
  sox "$1" -b 16 -e signed-integer "$3" gain "$gain"
}
