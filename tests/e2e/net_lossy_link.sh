#!/usr/bin/env bash
# A whole network game over a link that loses and delays packets: both
# programs run in a network namespace of the test's own, whose loopback
# drops one TCP packet in eight (nftables), so that TCP resends them late,
# and delays every packet: netem (20 ms +- 10 ms) where the kernel has it,
# else a slow link (tbf at 600 kbit/s) whose queue holds packets back; the
# two programs still end in the same game. Exit 77 = skipped where a
# namespace or nftables cannot be had (no root, no nft).
#   net_lossy_link.sh OSTREL GAME_DIR WORK
set -u
ostrel=$1 game=$2 work=$3
command -v nft >/dev/null || { echo "SKIP: nft is not installed"; exit 77; }
command -v ip >/dev/null || { echo "SKIP: ip is not installed"; exit 77; }
ns="ostrel-lossy-$$"
ip netns add "$ns" 2>/dev/null || { echo "SKIP: no network namespace can be made here"; exit 77; }
trap 'ip netns del "$ns" 2>/dev/null' EXIT
in_ns() { ip netns exec "$ns" "$@"; }
in_ns ip link set lo up || { echo "SKIP: the namespace's loopback cannot be raised"; exit 77; }
in_ns nft -f - <<'NFT' || { echo "SKIP: nftables rules cannot be set"; exit 77; }
table inet lossy {
  chain in { type filter hook input priority 0; meta l4proto tcp numgen random mod 8 == 0 counter drop; }
}
NFT
command -v tc >/dev/null || { echo "SKIP: tc is not installed"; exit 77; }
if in_ns tc qdisc add dev lo root netem delay 20ms 10ms 2>/dev/null; then
  delay="netem: 20 ms +- 10 ms a packet"
elif in_ns tc qdisc add dev lo root tbf rate 600kbit burst 1600 latency 1s; then
  delay="tbf: 600 kbit/s (no netem in this kernel)"
else
  echo "SKIP: the namespace's loopback cannot be slowed (no netem, no tbf)"; exit 77
fi
mkdir -p "$work" && cd "$work" || exit 1
rm -rf host join && mkdir host join
cp -r "$game/." host/ && cp -r "$game/." join/
echo "wait 0.1" >script.txt
fail() { echo "FAIL: $*"; kill "$hpid" "$jpid" 2>/dev/null; exit 1; }
in_ns timeout 300 "$ostrel" --dir host --script script.txt --log "$work/host.log" --seed 7 \
  --ai axis --host 0 >host.out 2>&1 &
hpid=$!
for _ in $(seq 100); do grep -q "port [0-9]" host.out && break; sleep 0.1; done
port=$(grep -o "port [0-9]*" host.out | head -1 | cut -d' ' -f2)
[[ -n "$port" ]] || fail "the host printed no port: $(cat host.out)"
in_ns timeout 300 "$ostrel" --dir join --script script.txt --log "$work/join.log" \
  --ai allied --join "127.0.0.1:$port" >join.out 2>&1 &
jpid=$!
start=$SECONDS
wait "$jpid" || fail "the joining program ended with $?: $(tail -3 join.log)"
wait "$hpid" || fail "the host ended with $?: $(tail -3 host.log)"
grep -q "net: The game is over" host.log || fail "the host's game did not end: $(tail -3 host.log)"
grep -q "net: The game is over" join.log || fail "the joining game did not end: $(tail -3 join.log)"
cmp -s host/ostrel-net.record join/ostrel-net.record || fail "the two records differ"
dropped=$(in_ns nft list ruleset | grep -o "packets [0-9]*" | head -1)
echo "ok: $(wc -l <host/ostrel-net.record) lines, the same on both, in $((SECONDS - start)) s" \
  "($dropped dropped on the way; delayed by $delay)"
