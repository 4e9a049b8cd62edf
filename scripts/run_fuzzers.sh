#!/usr/bin/env bash
# Runs every fuzz target in FOLDER for a share of SECONDS in all, starting
# from the seed inputs in fuzz/corpus/<target>/ and, when GAME (a folder with
# the built scenario) is given, from the bundled scenario's own files.
#   scripts/run_fuzzers.sh FOLDER SECONDS [GAME]
#   scripts/run_fuzzers.sh build-asan/fuzz 60 build-asan/game   (the test command's run)
#   scripts/run_fuzzers.sh build-asan/fuzz 3600    (an hour, for a deeper look)
# A crash leaves its input as crash-* in the current folder; turn it into a
# fixture of the ordinary tests.
set -uo pipefail
folder=$(cd "$1" && pwd)
total=${2:-60}
game=${3:-}
seed_from_game() {  # target, file ending
  [[ -n "$game" && -d "$game/ostrel" ]] || return 0
  find "$game/ostrel" -maxdepth 1 -iname "ostrel$2" -exec cp {} "$corpus/" \;
}
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t targets < <(find "$folder" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if (( ${#targets[@]} == 0 )); then
  echo "no fuzz targets in $folder"
  exit 1
fi
each=$(( total / ${#targets[@]} )); (( each < 2 )) && each=2
passed=0; failed=0
work=$(mktemp -d)
for t in "${targets[@]}"; do
  name=$(basename "$t")
  corpus="$work/$name"
  mkdir -p "$corpus"
  [[ -d "$root/fuzz/corpus/$name" ]] && cp -r "$root/fuzz/corpus/$name/." "$corpus/"
  extra=()
  case $name in
    # A turn holds tens of KB, a game record more: room for whole ones.
    fuzz_turn_file|fuzz_game_record) extra=(-max_len=65536) ;;
    fuzz_unit_list) seed_from_game "$name" .csv ;;
    fuzz_map_data) seed_from_game "$name" .bin ;;
    fuzz_combat_table) seed_from_game "$name" .crt ;;
    fuzz_palette) seed_from_game "$name" .pal ;;
    fuzz_pictures) seed_from_game "$name" 04.gif ;;
    fuzz_help_file) seed_from_game "$name" hp.txt ;;
  esac
  if (cd "$work" && "$t" -max_total_time="$each" -rss_limit_mb=2048 "${extra[@]}" "$corpus" >"$work/$name.log" 2>&1); then
    echo "fuzz $name: ok ($(grep -o 'Done [0-9]* runs' "$work/$name.log" | tail -1))"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED"; tail -40 "$work/$name.log"
    failed=$((failed + 1))
  fi
done
cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* . 2>/dev/null
rm -rf "$work"
echo "fuzz: $passed passed, $failed failed"
(( failed == 0 ))
