#!/usr/bin/env bash
# unattended.sh WITH_SERVERS CLIENT SAMPLE: plays the built sample against its servers as `./run`
# does where there is no display: from an empty cache, by itself, drawn unseen on a small screen
# (every frame is drawn by the processor, under the sanitizers), to a last frame.
set -euo pipefail
with_servers=$1
client=$2
sample=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$with_servers" "$sample" "$client" --data "$work/data" \
    --unattended --step 0.04 --size 320x180 --screenshot "$work/road.png" >"$work/log" 2>&1 ||
    status=$?
fail() {
    echo "$1"
    cat "$work/log"
    exit 1
}
((status == 0)) || fail "the client exited with $status"
for line in "Logged in" "The battle is over" "The menu is back" "The road is walked"; do
    grep -q "$line" "$work/log" || fail "never logged: $line"
done
[[ -s $work/road.png ]] || fail "no last frame"
echo "1 passed, 0 failed"
