#!/bin/bash
# The computer player's strength on the bundled scenario: the self-play
# pairings, GAMES games each (default 100, seeds 1..GAMES), run side by side,
# then their outcome tables. Each level of LEVELS (default "easy normal")
# plays both sides against pass and random; with LEVELS holding two or more,
# each level plays the one before it with the sides swapped, LEVEL_GAMES
# games (default 200) from seed LEVEL_SEED (default 10001, apart from the
# seeds the levels were tuned on).
#
#   [LEVELS="easy normal"] scripts/tournament.sh [BUILD_DIR] [GAMES] [OUT_DIR]
#
# BUILD_DIR holds the built ostrel and game/ (default build); the JSON lines
# of every pairing stay in OUT_DIR (default BUILD_DIR/tournament).
set -euo pipefail
build=${1:-build}
games=${2:-100}
out=${3:-$build/tournament}
bin="$build/ostrel"
dir="$build/game"
[ -x "$bin" ] || { echo "no $bin: build first" >&2; exit 2; }
mkdir -p "$out"

levels=(${LEVELS:-easy normal})
level_games=${LEVEL_GAMES:-200}
level_seed=${LEVEL_SEED:-10001}

# name AXIS ALLIED GAMES SEED
pairings=()
for level in "${levels[@]}"; do
  pairings+=("axis-$level-vs-pass $level pass $games 1"
             "axis-$level-vs-random $level random $games 1"
             "allied-$level-vs-pass pass $level $games 1"
             "allied-$level-vs-random random $level $games 1")
done
pairings+=("ai-vs-ai ai ai $games 1")
for ((i = 1; i < ${#levels[@]}; i++)); do
  up=${levels[i]} down=${levels[i - 1]}
  pairings+=("$up-vs-$down $up $down $level_games $level_seed"
             "$down-vs-$up $down $up $level_games $level_seed")
done

pids=()
for p in "${pairings[@]}"; do
  read -r name axis allied n seed <<<"$p"
  "$bin" --selfplay "$n" --axis "$axis" --allied "$allied" --seed "$seed" --dir "$dir" \
    >"$out/$name.jsonl" 2>"$out/$name.err" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ $status -eq 0 ] || { echo "a pairing failed: see $out/*.err" >&2; exit 1; }

python3 - "$out" "${pairings[@]}" <<'PY'
import json, sys
out, pairings = sys.argv[1], [p.split()[:3] for p in sys.argv[2:]]
BASE = ("pass", "random")
AXIS = ("!!! AXIS VICTORY !!!", "AXIS Moral Victory")
ALLIED = ("!!! ALLIED VICTORY !!!", "ALLIED Moral Victory")
for name, axis, allied in pairings:
    lines = [json.loads(l) for l in open(f"{out}/{name}.jsonl")]
    games, summary = lines[:-1], lines[-1]
    n = len(games)
    ended = [g for g in games if g["outcome"] is not None]
    table = {}
    for g in games:
        key = g["outcome"] if g["outcome"] is not None else f'unfinished, reads {g["table_reads"]}'
        table[key] = table.get(key, 0) + 1
    slowest = max((g["slowest_turn_ms"] for g in games), default=0)
    forced = sum(g["forced_phase_ends"] + g["unanswered_questions"] for g in games)
    print(f"## {name}: AXIS {axis}, ALLIED {allied}, {n} games")
    print()
    print("| outcome | games |")
    print("| --- | --- |")
    for key, count in sorted(table.items(), key=lambda kv: -kv[1]):
        print(f"| {key} | {count} |")
    print()
    print(f"mean victory total {summary['mean_victory_total']}, mean end turn "
          f"{sum(g['turn'] for g in games) / max(n, 1):.1f}, slowest turn {slowest} ms, "
          f"forced phase ends or unanswered questions {forced}")
    if axis in BASE:
        won = sum(1 for g in ended if g["outcome"] in ALLIED)
        print(f"ALLIED outcome before the turn cap: {won} of {n} (goal: 95 of 100)")
    elif allied in BASE:
        won = sum(1 for g in games if g["table_reads"] in AXIS)
        print(f"total read for the AXIS (above 99): {won} of {n} (goal: 95 of 100)")
    elif axis != allied and "ai" not in (axis, allied):
        ax = sum(1 for g in games if g["table_reads"] in AXIS)
        al = sum(1 for g in games if g["table_reads"] in ALLIED)
        decided = ax + al
        print(f"read for the AXIS ({axis}) {ax}, for the ALLIED ({allied}) {al}, draws {n - decided}; "
              f"AXIS share of the decided {100 * ax / max(decided, 1):.0f}%, "
              f"ALLIED share {100 * al / max(decided, 1):.0f}%")
    else:
        ax = sum(1 for g in games if g["table_reads"] in AXIS)
        al = sum(1 for g in games if g["table_reads"] in ALLIED)
        print(f"read for the AXIS {ax}, for the ALLIED {al}, draws {n - ax - al}"
              + ("  (more than 70% to one side: out of balance)" if max(ax, al) > 0.7 * n else ""))
    print()
PY
