#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and plays the installed game
# from another folder, as a player who installed it would:
#   - the desktop entry, the AppStream metadata and the manual page pass
#     their checkers, and the manual page names every option of --help;
#   - the game finds the installed scenario without --dir, saves its game,
#     snapshot and palette into XDG_DATA_HOME/ostrel (made private), names
#     those files in its messages, and reads the saved palette and game back
#     in the next run;
#   - a relative XDG_DATA_HOME is ignored for HOME/.local/share;
#   - the installed tree is the same, file for file and byte for byte.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-install.XXXXXX")
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share
ostrel=$root/usr/bin/ostrel
tree() { (cd "$root" && find . -type f -print0 | sort -z | xargs -0 sha256sum; find . -type d | sort); }
tree >"$work/tree-before.txt"

# What every installed game must have, nothing of the player's among it.
for f in usr/bin/ostrel usr/share/ostrel/ostrel.csv usr/share/ostrel/ostrel.bin \
         usr/share/ostrel/ostrel.PAL usr/share/ostrel/ostrel01.gif usr/share/man/man6/ostrel.6 \
         usr/share/doc/ostrel/copyright; do
  [[ -f $root/$f ]] || fail "$f is not installed"
done
desktop=$(ls "$share"/applications/*.desktop)
app_id=$(basename "$desktop" .desktop)
[[ -f $share/metainfo/$app_id.metainfo.xml ]] || fail "no metainfo for $app_id"
for size in 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f $icon ]] || fail "no ${size}px icon"
  python3 - "$icon" "$size" <<'PY' || fail "$icon is not a ${size}px RGBA PNG"
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
w, h, depth, colour = struct.unpack('>IIBB', data[16:26])
if data[:8] != b'\x89PNG\r\n\x1a\n' or w != h or w != int(sys.argv[2]) or (depth, colour) != (8, 6):
    sys.exit(1)
# The hex on a transparent ground: the corners clear, the middle opaque
# (the rows are unfiltered, as the scenario builder writes them).
at, idat = 8, b''
while at < len(data):
    n, kind = struct.unpack('>I4s', data[at:at + 8])
    if kind == b'IDAT':
        idat += data[at + 8:at + 8 + n]
    at += 12 + n
rows = zlib.decompress(idat)
alpha = lambda x, y: rows[y * (4 * w + 1) + 1 + 4 * x + 3]
sys.exit(0 if alpha(0, 0) == 0 and alpha(w - 1, h - 1) == 0 and alpha(w // 2, h // 2) == 255 else 1)
PY
done
if ls "$share"/ostrel | grep -qiv -E '^ostrel(\.csv|\.bin|\.crt|\.pal|0[1-4]\.gif|hp\.txt)$'; then
  fail "unexpected files in share/ostrel: $(ls "$share"/ostrel)"
fi

# The checkers of the desktop's files.
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (desktop-file-utils)"
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
grep -q "^Icon=$app_id$" "$desktop" || fail "the desktop entry names another icon"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$work/as.txt" 2>&1 ||
    fail "appstreamcli: $(cat "$work/as.txt")"
else
  echo "appstreamcli is not installed: the metainfo is not validated"
fi
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
           "$share/man/man6/ostrel.6" 2>&1 >/dev/null) || fail "man can not read ostrel.6"
[[ -z $warnings ]] || fail "manual page warnings: $warnings"
manual=$(MANWIDTH=200 man -l "$share/man/man6/ostrel.6" 2>/dev/null | col -b)
for option in $("$ostrel" --help | grep -oE '^  --[a-z-]+'); do
  grep -q -- "$option" <<<"$manual" || fail "the manual page does not name $option"
done
for name in ostrel.sav ostrel.pal Snapshot.bmp tempPAL.txt XDG_DATA_HOME F6 F7 F8 F11; do
  grep -q -- "$name" <<<"$manual" || fail "the manual page does not name $name"
done
"$ostrel" --help | grep -q 'XDG_DATA_HOME' || fail "--help does not say where the files go"

# Play from a folder of our own. Menu 4 item 1 is the palette editor: a
# click on a value cell (the hex numbers' red), on +10, on SAVE & EXIT, and a key for the message.
play=$work/play xdg=$work/xdg
mkdir -p "$play" "$work/home"
beat='wait 0.3'
cat >"$play/first.txt" <<SCRIPT
key Enter
$beat
shot start.bmp
click 562 530
$beat
click 562 474
$beat
dump moved.json
key F7
$beat
key Enter
$beat
key a
$beat
click 260 5
$beat
click 260 21
$beat
click 315 235
$beat
click 395 360
$beat
click 400 390
$beat
key a
$beat
shot edited.bmp
key F8
$beat
key a
$beat
key Esc
$beat
key Enter
SCRIPT
cat >"$play/second.txt" <<SCRIPT
key Enter
$beat
shot restart.bmp
key F6
$beat
key Enter
$beat
dump loaded.json
key Esc
$beat
key Enter
SCRIPT
run() {  # run SCRIPT LOG [environment...]
  local script=$1 log=$2
  shift 2
  (cd "$play" && env -u XDG_DATA_HOME HOME="$work/home" "$@" "$ostrel" --script "$script" \
     --log "$log" --seed 5 >"$log.out" 2>&1) || fail "$script: status $? $(cat "$play/$log.out")"
}
run first.txt first.log XDG_DATA_HOME="$xdg"
own=$xdg/ostrel
for f in ostrel.sav ostrel.pal Snapshot.bmp; do [[ -f $own/$f ]] || fail "no $own/$f"; done
[[ ! -e $own/tempPAL.txt ]] || fail "the temporary palette file stayed"
[[ $(stat -c %a "$own") == 700 ]] || fail "$own is not private: $(stat -c %a "$own")"
for line in "message: Game saved as $own/ostrel.sav" "message: Palette saved to |$own/ostrel.pal" \
            "message: Screen saved as $own/Snapshot.bmp"; do
  grep -qxF "$line" "$play/first.log" || fail "not logged: $line; log: $(cat "$play/first.log")"
done
run second.txt second.log XDG_DATA_HOME="$xdg"

python3 - "$play" <<'PY' || fail "the second run did not read back what the first saved"
import json, sys
play = sys.argv[1]
moved = json.load(open(f"{play}/moved.json"))
loaded = json.load(open(f"{play}/loaded.json"))
if moved["Units"] != loaded["Units"]:
    sys.exit("the loaded units differ from the saved ones")
def palette(name):
    data = open(f"{play}/{name}", "rb").read()
    start = 14 + int.from_bytes(data[14:18], "little")
    return data[start:start + 1024]
start, edited, restart = (palette(n) for n in ("start.bmp", "edited.bmp", "restart.bmp"))
if start == edited:
    sys.exit("the palette editor changed nothing")
if restart != edited:
    sys.exit("the saved palette was not read at the next start")
PY

# A relative XDG_DATA_HOME is not valid: HOME/.local/share instead.
printf 'key Enter\n%s\nkey F8\n%s\nkey a\n' "$beat" "$beat" >"$play/third.txt"
run third.txt third.log XDG_DATA_HOME=relative/data
[[ -f $work/home/.local/share/ostrel/Snapshot.bmp ]] || fail "a relative XDG_DATA_HOME was used"
[[ ! -e $play/relative ]] || fail "a folder was made for the relative XDG_DATA_HOME"

# Nothing was written beside the installed scenario or into the play folder.
tree >"$work/tree-after.txt"
diff "$work/tree-before.txt" "$work/tree-after.txt" || fail "the installed tree changed"
leftovers=$(cd "$play" && ls | grep -v -E '\.(txt|log|out|json|bmp)$' || true)
[[ -z $leftovers ]] || fail "files in the play folder: $leftovers"
[[ ! -e $play/Snapshot.bmp && ! -e $play/tempPAL.txt ]] || fail "game files in the play folder"
echo "install test passed"
