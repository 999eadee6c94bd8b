#!/usr/bin/env bash
# Builds the Debian package from a configured build folder ($1, default
# build), checks its control data and desktop files, unpacks it into a
# temporary root and starts the unpacked game the way its desktop entry
# does, from outside the source tree: it must find its own content, show its
# first screen and keep its save in the per-user data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb=$(ls "$work"/pkg/*.deb)
info=$(dpkg-deb -f "$deb" Package Section Depends)
echo "$info" | grep -q '^Section: games$' || { echo "package: wrong section"; echo "$info"; exit 1; }
echo "$info" | grep -q '^Depends: .*libsdl2' || { echo "package: no SDL2 dependency"; echo "$info"; exit 1; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
app=com.brightleaf.BingoQuest
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app.metainfo.xml" >/dev/null \
  || { appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"; exit 1; }
for s in 48x48 128x128 256x256 512x512 scalable; do
  ls "$root/usr/share/icons/hicolor/$s/apps/$app".* >/dev/null
done

cmd=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app.desktop")
home="$work/home"
mkdir -p "$home" "$work/elsewhere"
player() { cd "$work/elsewhere" && exec env -u XDG_DATA_HOME HOME="$home" PATH="$root/usr/bin:$PATH" "$cmd" --headless "$@"; }
run() { (player "$@"); }
run --log "$work/first.log" --frames 90 --screenshot "$work/first.png" 2>/dev/null
grep -q "content folder $root/usr/share/bingo-quest/assets" "$work/first.log" \
  || { echo "installed game did not use its own content:"; grep 'content folder' "$work/first.log"; exit 1; }
[ "$(stat -c %s "$work/first.png")" -gt 20000 ] || { echo "installed game drew no first screen"; exit 1; }
# Opening a chest saves the record.
printf 'wait 3\ntap Chest_1\nwait 2\n' > "$work/save.script"
run --scene UI_DevTreasures --script "$work/save.script" 2>/dev/null
save="$home/.local/share/Brightleaf/BingoQuest/SaveGame/GameVars_1.txt"
[ -s "$save" ] || { echo "installed game kept no save in $save"; exit 1; }
# A second start with the same data folder leaves the running game alone.
(player --frames 100000000 2>/dev/null) &
first=$!
sleep 1
second=$(run --frames 1 2>&1 >/dev/null | tail -n 1)
kill -KILL "$first"; wait "$first" 2>/dev/null || true
case "$second" in *"already running"*) ;; *) echo "second start did not see the running game: $second"; exit 1;; esac
echo "package $(basename "$deb"): installs, starts from its desktop entry, saves, runs once per data folder"
