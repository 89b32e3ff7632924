# The instruments that effects.sh plays. Each call adds layers to the effect being made; `finish` or
# `finish_loop` mixes them. AT and LENGTH are seconds, VOLUME is 0 to 1, and NOTE is a name such as C5.

layers=()

# layer AT VOLUME SOX-EFFECT...: one mono layer, kept low so that the mix has headroom.
layer() {
  local file=$scratch/layer${#layers[@]}.sox
  sox -r $rate -c 1 -n "$file" "${@:3}" vol 0.1 vol "$2" pad "$1"
  layers+=(-v 1 "$file")
}

# partial AT NOTE SEMITONES VOLUME LENGTH: a struck sine, SEMITONES above NOTE.
partial() {
  local -A fromA=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)
  local pitch=$((fromA[${2:0:1}] + 12 * (${2:1} - 4) + $3))
  layer "$1" "$4" synth "$5" sine "%$pitch" fade h 0.004 fade l 0 "$5" "$5"
}

# wood AT NOTE: a short, round mallet note.
wood() {
  partial "$1" "$2" 0 1 0.55
  partial "$1" "$2" 24 0.16 0.12
}

# bell AT NOTE [LENGTH]: a clear chime.
bell() {
  partial "$1" "$2" 0 0.8 "${3:-1.3}"
  partial "$1" "$2" 12 0.22 0.7
  partial "$1" "$2" 19 0.08 0.3
}

# coin AT NOTE: a small clink; the off-key overtone is what makes it metal.
coin() {
  partial "$1" "$2" 0 0.45 0.5
  partial "$1" "$2" 17 0.1 0.16
}

# glow AT NOTE LENGTH: a warm, brassy note that swells and dies away.
glow() {
  layer "$1" 0.8 synth "$3" sawtooth "$2" vol 0.5 lowpass 1500 lowpass 2600 tremolo 5.5 12 \
    fade h 0.03 fade t 0 "$3" "$3"
}

# slide AT FROM TO VOLUME LENGTH: a sine that glides between two pitches: a thump, a bubble or a zap.
slide() {
  layer "$1" "$4" synth "$5" sine "$2/$3" fade h 0.004 fade t 0 "$5" "$5"
}

# tap AT HERTZ VOLUME LENGTH: a knock of noise around HERTZ.
tap() {
  layer "$1" "$3" synth "$4" whitenoise vol 0.5 bandpass "$2" 1.2q lowpass 6000 vol 2 \
    fade h 0.002 fade l 0 "$4" "$4"
}

# air AT HERTZ VOLUME RISE LENGTH [SOX-EFFECT...]: a breath of noise that peaks after RISE seconds.
air() {
  layer "$1" "$3" synth "$5" pinknoise vol 0.5 bandpass "$2" 0.8q lowpass 7000 "${@:6}" vol 3 \
    fade h "$4" "$5" "$(awk "BEGIN { print $5 - $4 - 0.001 }")"
}

# run INSTRUMENT AT STEP "NOTE..." [ARGUMENT...]: the notes one after another; a STEP of 0 is a chord.
run() {
  local notes=($4) time next=0
  for time in $(awk "BEGIN { for (i = 0; i < ${#notes[@]}; i++) print $2 + i * $3 }"); do
    "$1" "$time" "${notes[next++]}" "${@:5}"
  done
}

# mix ROOM: the layers in stereo, with ROOM percent of reverberance.
mix() {
  layer 0 0 synth 0.01 sine  # sox mixes no fewer than two
  sox -m "${layers[@]}" "$scratch/mix.sox" highpass 45 pad 0 1.5 channels 2 reverb "$1" 60 60 80 8 -7 gain -n -6
}

# finish LEVEL ROOM: writes a one-shot effect, cut where it has died away.
finish() {
  mix "$2"
  sox "$scratch/mix.sox" "$scratch/cut.sox" reverse silence 1 1s -56d fade h 0.03 reverse pad 0 0.03
  master "$scratch/cut.sox" "$1" "$output"
}

# finish_loop LEVEL ROOM LENGTH: writes an effect that repeats every LENGTH seconds.
finish_loop() {
  mix "$2"
  fold_tail "$scratch/mix.sox" "$3"
  master "$scratch/mix.sox" "$1" "$output"
}
