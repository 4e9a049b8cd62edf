# Sourced by the real-window test scripts. window_inside_xvfb SCRIPT ARGS...
# runs the calling script again inside xvfb-run (exit 77, skipped, when a
# tool is missing; WINDOW_TOOLS names the script's own extra tools);
# window_start_game ARGS... starts "$ostrel" with ARGS, finds its window
# (pid, wid) and dismisses the credits; window_quit quits it through the
# confirmation and checks that it ends, with status 0.

window_inside_xvfb() {
  [[ -n "${OSTREL_SMOKE_INNER:-}" ]] && return 0
  for tool in xvfb-run Xvfb xdotool "${WINDOW_TOOLS[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  OSTREL_SMOKE_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
}

fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }

window_start_game() {
  "$ostrel" "$@" >stdout.txt 2>stderr.txt &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Invasion of Ostrel 1943" | head -1)
  [[ -n "$wid" ]] || fail "no window appeared: $(cat stderr.txt)"
  xdotool windowmove "$wid" 0 0
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 2                                 # the start-up pause and the credits
  xdotool key --window "$wid" Return
  sleep 0.5
}

window_quit() {
  xdotool key --window "$wid" Escape      # quit ...
  sleep 0.5
  xdotool key --window "$wid" Return      # ... confirmed
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end after QUIT"
  wait "$pid"
  local status=$?
  [[ $status -eq 0 ]] || fail "exit status $status: $(cat stderr.txt)"
}
