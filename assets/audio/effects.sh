# effects.sh ITEM OUTPUT: renders one sound effect.
#
# `sound_<item>` is the recipe of a one-shot and `loop_<item>` that of a loop; the build finds them by those
# names. Everything is in C major, like the music, so that any two sounds may overlap.

source "$(dirname "$0")/studio.sh"
source "$(dirname "$0")/instruments.sh"

# Levels in LUFS: the more often a sound is heard, the softer it is.
readonly tick=-27 touch=-23 event=-19 fanfare=-16
# Reverberance in percent.
readonly dry=8 room=30 hall=55

# Buttons and the board

sound_button() {
  slide 0 G4 C5 0.7 0.04
  partial 0 C6 0 0.6 0.2
  tap 0 2200 0.3 0.04
  finish $touch $dry
}

sound_number_miss() {
  partial 0 G4 0 1 0.28
  partial 0 G4 12 0.25 0.12
  tap 0 1200 0.4 0.05
  finish $((tick + 1)) $dry
}

sound_number_hit() {
  wood 0 C5
  run bell 0 0.05 "G5 C6" 0.9
  finish $event $room
}

sound_number_special() {
  run bell 0 0.055 "E5 G5 C6 D6 G6"
  air 0 5000 0.25 0.15 0.6
  finish $event $hall
}

sound_auto_end() {
  run wood 0 0.13 "G5 E5 C5"
  bell 0.26 C4
  finish $touch $room
}

# The modes' special balls

sound_egg() {
  slide 0 C4 C5 0.9 0.08
  tap 0 2800 0.8 0.05
  tap 0.035 2000 0.5 0.05
  wood 0.06 E5
  finish $touch $room
}

sound_fire() {
  air 0 500 1 0.08 0.65 tremolo 23 45
  air 0.03 2200 0.4 0.1 0.5 tremolo 37 70
  slide 0 A2 A1 0.5 0.25
  run glow 0.02 0 "A3 E4" 0.4
  finish $event $room
}

sound_scarab() {
  air 0 3000 0.5 0.1 0.45 tremolo 42 90
  run bell 0.03 0.075 "E5 F5 A5 B5 E6"
  glow 0 E3 0.8
  finish $event $hall
}

sound_shockBolt() {
  slide 0 C7 C3 0.5 0.16
  air 0 3200 0.9 0.01 0.45 tremolo 55 95
  slide 0.05 C3 C2 0.8 0.4
  run glow 0.06 0 "C3 G3 C4" 0.6
  run bell 0.12 0.05 "G5 C6"
  finish $fanfare $hall
}

# Wins and free games

loop_win_loop() {
  run wood 0 0.1 "C5 E5 G5 C6 E5 G5 C6 E6 D5 G5 A5 D6 E5 A5 G5 E5"
  run coin 0.05 0.2 "G6 E6 C7 G6 A6 D6 E6 G6"
  run wood 0 0.4 "C4 G3 D4 G3"
  finish_loop $touch $room 1.6
}

sound_win_loop_end() {
  run wood 0 0 "C4 G4"
  run bell 0 0.035 "E5 G5 C6 E6" 1.8
  finish $event $hall
}

sound_bonus_start() {
  air 0 4000 0.35 0.35 0.9
  run bell 0 0.06 "C5 E5 G5 A5 C6 E6"
  run glow 0.36 0 "C4 G4 E5" 0.9
  bell 0.36 G6 2
  finish $fanfare $hall
}

sound_bonus_game_start() {
  run glow 0 0.125 "G3 C4 E4 G4" 0.25
  run glow 0.5 0 "F3 C4 F4 A4" 0.3
  run glow 0.75 0 "G3 D4 G4 B4" 0.3
  run glow 1 0 "C3 G3 E4 G4 C5" 1.2
  run wood 0 0.125 "G4 C5 E5 G5 A5 F5 B5 G5"
  run bell 1 0.06 "C6 E6 G6" 2
  slide 1 C3 C2 0.8 0.3
  air 0.4 5000 0.4 0.6 1.5
  finish $fanfare $hall
}

sound_bonus_game_end() {
  run bell 0 0.14 "E6 C6 A5 G5 A5 B5"
  run glow 0 0 "F3 A3 E4" 0.5
  run glow 0.42 0 "G3 B3 D4" 0.5
  run glow 0.84 0 "C3 G3 E4 C5" 1.3
  run bell 0.84 0.03 "E5 G5 C6" 2.4
  finish $fanfare $hall
}

# Coins

sound_coin_hit() {
  coin 0 G6
  partial 0.025 C7 0 0.25 0.3
  finish $((tick + 1)) $dry
}

sound_coinExplosion() {
  slide 0 C4 C3 0.6 0.12
  air 0 3500 0.5 0.02 0.4
  run coin 0.02 0.037 "C6 G6 E6 C7 A6 D6 G6 E7 C7 E6 A6 G6"
  finish $event $room
}

sound_coinsBag() {
  slide 0 G3 G2 0.7 0.14
  air 0 900 0.6 0.02 0.2
  run coin 0.05 0.06 "E6 G6 D6 A6 E6 C7"
  finish $event $room
}

sound_coinsGift() {
  air 0 2400 0.6 0.12 0.22 tremolo 30 60
  slide 0.18 G4 G5 0.7 0.07
  run bell 0.24 0.07 "C6 E6 G6 C7"
  finish $event $hall
}

sound_coinsSuitcase() {
  tap 0 1800 1 0.08
  tap 0.11 2300 1 0.08
  slide 0.11 C4 C3 0.5 0.1
  run glow 0.25 0 "C4 E4 G4" 0.7
  run coin 0.25 0.055 "C6 E6 G6 E6 A6 G6 C7 E7"
  finish $event $room
}

sound_coinsSafe() {
  local at
  for at in 0 0.07 0.14 0.21; do tap $at 2600 1 0.06; done
  slide 0.33 G3 G2 0.9 0.25
  run glow 0.45 0 "C3 G3 E4 D5" 1
  run coin 0.45 0.05 "G5 C6 E6 D6 G6 E6 A6 G6 C7 E7"
  finish $event $hall
}

# The daily wheel

sound_DailyWheel_Click() {
  tap 0 1900 1 0.05
  partial 0 G5 0 0.6 0.1
  partial 0 C5 0 0.4 0.12
  finish $tick $dry
}

sound_wheelAnimationFinished() {
  run bell 0 0.11 "G5 C6 G5 C6 E6" 1.6
  run glow 0.44 0 "C4 E4 G4 C5" 0.9
  air 0.2 5000 0.25 0.25 1
  finish $fanfare $hall
}

loop_count_loop() {
  run coin 0 0.0625 "C6 G6 E6 G6 D6 G6 E6 A6 C6 G6 E6 G6 D6 A6 E6 G6"
  finish_loop $tick $dry 1
}

sound_count_end() {
  wood 0 C5
  bell 0 G5
  run bell 0.08 0 "C6 E6" 1.8
  finish $event $room
}

# The stamp card

sound_stamp() {
  slide 0 E3 E2 1 0.14
  partial 0 C4 0 0.7 0.25
  tap 0 700 1 0.18
  tap 0.012 2000 0.6 0.08
  finish $event $room
}

sound_win5() {
  run wood 0 0.07 "E5 G5"
  run bell 0.14 0.02 "C6 E6"
  finish $event $room
}

sound_win7() {
  run bell 0 0.09 "C5 E5 G5 C6 G5 C6"
  run glow 0 0 "F3 C4 A4" 0.55
  run glow 0.54 0 "C3 G3 E4 C5" 1.2
  bell 0.54 E6 2.4
  run coin 0.65 0.08 "G6 C7 A6 E7 C7 G6"
  finish $fanfare $hall
}

# Live Keno

sound_tickets_purchased() {
  air 0 2600 0.6 0.04 0.16 tremolo 45 80
  run coin 0.08 0.04 "E6 G6 A6"
  run bell 0.2 0.08 "G5 C6" 1.6
  finish $event $room
}

sound_ticket_flap() {
  air 0 2200 1 0.025 0.09
  tap 0.03 900 0.5 0.06
  finish $tick $dry
}

sound_ticket_flap_multi() {
  air 0 1800 1 0.025 0.09
  air 0.07 2100 0.9 0.025 0.09
  air 0.14 2400 0.8 0.025 0.09
  air 0.21 2700 0.7 0.025 0.12
  finish $tick $dry
}

sound_live_countdown() {
  wood 0 G5
  partial 0 G4 0 0.6 0.4
  finish $touch $room
}

sound_number_miss_live() {
  slide 0 G3 C4 0.6 0.06
  wood 0.01 C5
  finish $((tick + 1)) $room  # the host is reading the number
}

sound_number_hit_live() {
  run bell 0 0.06 "C6 G6" 1
  finish $touch $room
}

readonly output=$2
if [[ $(type -t "loop_$1") ]]; then "loop_$1"; else "sound_$1"; fi
