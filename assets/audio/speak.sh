# speak.sh ITEM LINE OUTPUT: has the Live Keno host say LINE.

source "$(dirname "$0")/studio.sh"

# A number is up to five clips in a row ("seven, and, seven, seventy, seven") and a ball has three seconds,
# so numbers are brisk and get no room to ring out.
if [[ $1 == number_* ]]; then
  stretch=0.98 ending=(pad 0 0.04)
else
  stretch=1.07 ending=(pad 0 0.2 reverb 15 70 30 0 5 -10)
fi

# From a file, flite pauses between sentences, which a punch line needs.
echo "$2" >"$scratch/line.txt"
flite -voice slt --setf duration_stretch=$stretch --setf int_f0_target_mean=188 \
  --setf int_f0_target_stddev=30 -f "$scratch/line.txt" -o "$scratch/spoken.wav"

trim_start=(silence 1 0.004 -54d fade h 0.008)
sox "$scratch/spoken.wav" "$scratch/polished.sox" gain -n -9 highpass 110 \
  equalizer 280 1q -3 equalizer 3200 0.8q 4 equalizer 6800 2q -5 \
  "${trim_start[@]}" reverse "${trim_start[@]}" reverse \
  rate $rate compand 0.005,0.08 6:-70,-70,-28,-28,0,-14 0 -30 0.005 "${ending[@]}"
master "$scratch/polished.sox" -15 "$3"
