# perform.sh SCORE-TOOL SOUND-FONT SCORE OUTPUT: plays a score into a seamless loop.

source "$(dirname "$0")/studio.sh"

seconds=$("$1" "$3" "$scratch/score.mid")

# The empty settings file keeps the user's own FluidSynth settings out.
fluidsynth -q -n -i -f /dev/null -r $rate -g 0.3 -O float -F "$scratch/take.wav" \
  -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 "$2" "$scratch/score.mid"
sox -V1 "$scratch/take.wav" "$scratch/loop.sox" highpass 35
fold_tail "$scratch/loop.sox" "$seconds"
master "$scratch/loop.sox" -24 "$4" integrated
