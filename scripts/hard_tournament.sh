#!/bin/bash
# The levels' strength: hard against normal in both roles, normal against
# normal on the same seeds (the level it is measured against), and hard
# against pass and random, or any pairings; one game a process, JOBS at a
# time (default 8), then the outcome tables.
#
#   scripts/hard_tournament.sh [BUILD_DIR] [FIRST_SEED] [GAMES] [OUT_DIR] [JOBS] [PAIRINGS]
#
# Seeds FIRST_SEED .. FIRST_SEED + GAMES - 1 (default 20001, 200 games a
# pairing). PAIRINGS: "normal" (hard and normal against each other, the
# default), "baselines" (hard against pass and random), "all", or "custom":
# the pairings of PAIRS, "AXIS ALLIED" each, separated by ";" (say
# PAIRS="normal easy;easy normal").
set -euo pipefail
build=${1:-build}
first=${2:-20001}
games=${3:-200}
out=${4:-$build/hard-tournament}
jobs=${5:-8}
which=${6:-normal}
bin="$build/ostrel"
dir="$build/game"
[ -x "$bin" ] || { echo "no $bin: build first" >&2; exit 2; }
case "$which" in
  normal) pairings=("hard normal" "normal hard" "normal normal") ;;
  baselines) pairings=("hard pass" "hard random" "pass hard" "random hard") ;;
  all) pairings=("hard normal" "normal hard" "normal normal" "hard pass" "hard random" "pass hard" "random hard") ;;
  custom) IFS=';' read -ra pairings <<<"${PAIRS:?PAIRS names the pairings}" ;;
  *) echo "PAIRINGS is normal, baselines, all or custom" >&2; exit 2 ;;
esac
mkdir -p "$out"

# One line a game: AXIS ALLIED SEED, the pairings interleaved so that a run
# cut short still has every pairing.
for ((s = first; s < first + games; ++s)); do
  for p in "${pairings[@]}"; do echo "$p $s"; done
done | xargs -r -P "$jobs" -L 1 sh -c \
  '"$0" --selfplay 1 --axis "$3" --allied "$4" --seed "$5" --dir "$1" > "$2/$3-$4-$5.jsonl"' \
  "$bin" "$dir" "$out" || true

python3 - "$out" "${pairings[@]}" <<'PY'
import glob, json, sys
out, pairings = sys.argv[1], [p.split() for p in sys.argv[2:]]
AXIS = ("!!! AXIS VICTORY !!!", "AXIS Moral Victory")
ALLIED = ("!!! ALLIED VICTORY !!!", "ALLIED Moral Victory")
for axis, allied in pairings:
    games = [json.loads(l) for f in sorted(glob.glob(f"{out}/{axis}-{allied}-*.jsonl"))
             for l in open(f) if l.startswith('{"seed"')]
    n = len(games)
    if n == 0:
        continue
    table = {}
    for g in games:
        key = g["outcome"] if g["outcome"] is not None else f'capped, reads {g["table_reads"]}'
        table[key] = table.get(key, 0) + 1
    ax = sum(g["table_reads"] in AXIS for g in games)
    al = sum(g["table_reads"] in ALLIED for g in games)
    seeds = sorted(g["seed"] for g in games)
    print(f"## AXIS {axis}, ALLIED {allied}: {n} games, seeds {seeds[0]}..{seeds[-1]}")
    print()
    print("| outcome | games |")
    print("| --- | --- |")
    for key, count in sorted(table.items(), key=lambda kv: -kv[1]):
        print(f"| {key} | {count} |")
    print()
    slowest = max(g["slowest_turn_ms"] for g in games)
    forced = sum(g["forced_phase_ends"] + g["unanswered_questions"] for g in games)
    print(f"read for the AXIS {ax}, for the ALLIED {al}, draws {n - ax - al}; mean victory total "
          f"{sum(g['victory_total'] for g in games) / n:.1f}, mean end turn "
          f"{sum(g['turn'] for g in games) / n:.1f}, slowest turn {slowest:.0f} ms, forced phase "
          f"ends or unanswered questions {forced}")
    decided = ax + al
    LEVELS = ("easy", "normal", "hard")
    if axis in LEVELS and allied in LEVELS and axis != allied and decided:
        up = max(axis, allied, key=LEVELS.index)
        won = ax if axis == up else al
        print(f"{up} won {won} of {decided} decided games ({100 * won / decided:.0f}%; goal: 65%)")
    elif axis in LEVELS and allied in ("pass", "random"):
        above = sum(g["outcome"] is None and g["victory_total"] > 99 for g in games)
        print(f"AXIS above 99 at the cap: {above} of {n} (goal: 95 of 100)")
    elif allied in LEVELS and axis in ("pass", "random"):
        ended = sum(g["outcome"] is not None for g in games)
        print(f"ALLIED ended the game: {ended} of {n} (goal: 95 of 100)")
    print()
PY
