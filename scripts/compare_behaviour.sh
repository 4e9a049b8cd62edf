#!/usr/bin/env bash
# Compares what a player sees in two builds: BASE_REV (built from a clean
# export in a temporary folder) and the work tree this script is in.
#   scripts/compare_behaviour.sh BASE_REV
# For each build it records the six whole-game end-to-end runs on the bundled
# scenario (their logs, state dumps and screenshots, seed 1943) and four
# scripts of 1,500 random steps each (clicks, keys, menu openings, waits; a
# dump and a screenshot every 150 steps) played by the real binary with fixed
# seeds; a script whose game quits goes on in a fresh program from its next
# stretch of 150 steps. Then it compares the two records and prints
# "identical" or the files that differ.
# OSTREL_COMPARE_OUT=DIR keeps both records in DIR (else they are removed);
# the base build is kept by its commit in $TMPDIR/ostrel-compare-base-HASH, so
# that the next comparison with the same base only builds the work tree.
set -euo pipefail
if (( $# != 1 )); then
  echo "usage: $0 BASE_REV" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
base=$(git -C "$root" rev-parse --verify "$1^{commit}")
tmp=${TMPDIR:-/tmp}
jobs=${OSTREL_COMPARE_JOBS:-8}
out=${OSTREL_COMPARE_OUT:-$(mktemp -d "$tmp/ostrel-compare-XXXXXX")}
[[ -n ${OSTREL_COMPARE_OUT:-} ]] || trap 'rm -rf "$out"' EXIT
rm -rf "$out/base" "$out/work"
mkdir -p "$out"

build() {  # source folder, build folder
  mkdir -p "$2" && cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release >"$2/cmake.log" 2>&1 &&
    cmake --build "$2" -j"$jobs" --target ostrel test_e2e >"$2/build.log" 2>&1 ||
    { echo "build of $1 failed; see $2/build.log" >&2; exit 1; }
}

# Comparisons run at the same time (from other work trees too) share the
# base build: one builds it, the others wait for it.
basedir="$tmp/ostrel-compare-base-$base"
exec 9>"$basedir.lock"
flock 9
if [[ ! -e "$basedir/built" ]]; then
  rm -rf "$basedir"
  mkdir -p "$basedir/src"
  git -C "$root" archive "$base" | tar -x -C "$basedir/src"
  build "$basedir/src" "$basedir/build"
  touch "$basedir/built"
fi
flock -u 9
mkdir -p "$root/build-compare"
build "$root" "$root/build-compare"

# The random steps: the monkey test's mix, from a seeded generator.
random_steps() {  # seed
  python3 - "$1" <<'EOF'
import random, sys
rng = random.Random(int(sys.argv[1]))
keys = ["F2", "F2", "F2", "Z", "Enter", "Space", "Tab", "Up", "Down", "Left", "Right",
        "PgUp", "PgDn", "Home", "End", "Esc", "F1", "F6", "F7", "F8", "a", "c", "d", "5",
        "-", "Backspace"]
for step in range(1500):
    kind = rng.randrange(100)
    if kind < 45:
        s = "click %d %d%s" % (rng.randrange(800), 110 + rng.randrange(461),
                               " right" if kind % 5 == 0 else "")
    elif kind < 55:  # the menu bar and its menus
        s = "click %d %d%s" % (rng.randrange(421), rng.randrange(111),
                               " right" if kind % 3 == 0 else "")
    elif kind < 60:
        s = "click %d %d" % (rng.randrange(800), rng.randrange(600))
    elif kind < 65:
        s = "move %d %d" % (rng.randrange(800), rng.randrange(600))
    elif kind < 67:
        held = "ctrl" if kind == 65 else "shift"
        s = "hold %s\nclick %d %d\nrelease %s" % (held, rng.randrange(800),
                                                 110 + rng.randrange(461), held)
    elif kind < 70:
        s = "wait %d" % rng.choice([1, 4])
    else:
        s = "key " + rng.choice(keys)
    print(s)
    if step % 150 == 149:
        stretch = step // 150
        print("dump dump-%02d.json\nshot shot-%02d.bmp" % (stretch, stretch))
EOF
}

# Plays one random script with the binary; after a quit the next program
# starts at the stretch after the last dump written.
random_run() {  # binary, game folder, record folder, seed
  local bin=$1 game=$2 dir=$3 seed=$4 from=0 last
  mkdir -p "$dir"
  random_steps "$seed" >"$dir/steps.txt"
  while (( from < 10 )); do
    rm -rf "$dir/game"
    cp -r "$game" "$dir/game"
    { echo "key Enter"
      awk -v from="$from" 'BEGIN { s = 0 } s >= from { print } /^shot / { s++ }' "$dir/steps.txt"
    } >"$dir/script.txt"
    (cd "$dir" && "$bin" --script script.txt --dir game --log log.txt --seed "$seed" \
      >>stdout.txt 2>>stderr.txt; echo "from stretch $from: status $?" >>status.txt)
    last=$(cd "$dir" && ls dump-*.json 2>/dev/null | sort | tail -1 | tr -dc 0-9 | sed 's/^0//')
    if [[ -n $last ]] && (( 10#$last >= from )); then from=$((10#$last + 1)); else from=$((from + 1)); fi
  done
  rm -rf "$dir/game" "$dir/script.txt"
}

record() {  # build folder, record folder
  local b=$1 dir=$2
  mkdir -p "$dir/e2e" "$dir/e2e-tmp"
  (cd "$b/tests" && TMPDIR="$dir/e2e-tmp" OSTREL_E2E_KEEP=1 ./test_e2e --gtest_filter='FullGame.*' \
    >"$dir/e2e/gtest.txt" 2>&1) || echo "note: the end-to-end runs failed in $b" >&2
  for kept in "$dir/e2e-tmp"/ostrel-e2e-kept-*; do
    [[ -d $kept ]] && mv "$kept" "$dir/e2e/$(basename "$kept")"
  done
  rm -rf "$dir/e2e-tmp"
  # Timings and the folder names differ from run to run: keep the test names.
  grep -E '^\[ +(OK|FAILED) +\]' "$dir/e2e/gtest.txt" | sed 's/ (.*//' >"$dir/e2e/results.txt" || true
  rm "$dir/e2e/gtest.txt"
  for seed in 11 22 33 44; do
    random_run "$(cd "$b" && pwd)/ostrel" "$b/game" "$dir/random-$seed" "$seed" &
  done
  wait
}

record "$basedir/build" "$out/base" &
record "$root/build-compare" "$out/work" &
wait

if diff -rq "$out/base" "$out/work" >"$out/diff.txt"; then
  echo identical
else
  sed "s|$out/||g" "$out/diff.txt"
  exit 1
fi
