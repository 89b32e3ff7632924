# catalogue.sh OUTPUT ITEM:CATEGORY:LOOP...: lists the rendered items, which lie beside OUTPUT, for the game.

source "$(dirname "$0")/studio.sh"

for item in "${@:2}"; do
  IFS=: read -r name category loop <<<"$item"
  seconds=$(soxi -D "${1%/*}/$name.wav")
  printf '%s\t%s\t%s\t%.3f\t%s\n' "$name" "$category" "$loop" "$seconds" "$name.wav"
done >"$scratch/items.tsv"
mv "$scratch/items.tsv" "$1"
