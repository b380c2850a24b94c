#!/usr/bin/env bash
# click_through.sh WITH_SERVERS CLIENT SAMPLE: plays the built sample against its servers in a real
# window on a virtual display, and clicks through it as a player would: past the update and the
# login to the menu; Start, which goes through the loading screen to the field; the globe, a battle
# switched to speed 2 and its result, back to the menu; the teams panel, its way back, and a second
# battle of its teams with its result; and then Quit.
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
fi
with_servers=$1
client=$2
sample=$3
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$sample/server/1" "$work/data"

"$with_servers" "$sample" "$client" --data "$work/data" --size 640x360 >"$work/log" 2>&1 &
pid=$!

# await LINE [SECONDS [TIMES]]: waits for the log to have said LINE, TIMES times (once unless told
# otherwise), for two minutes unless told otherwise.
await() {
    for _ in $(seq $((${2:-120} * 10))); do
        (($(grep -c "$1" "$work/log") >= ${3:-1})) && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "never logged: $1"
    cat "$work/log"
    exit 1
}

# Clicks a point of the 640 by 360 window, from its top left. The window is small because every
# frame is drawn by the processor, under the sanitizers.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

await "Logged in"
await "The menu has played Show"
window=$(xdotool search --sync --name '^tactics$' | head -1)
click 320 175  # Start
await "The menu has entered the field"
click 195 245  # Globe
await "The globe is set"
click 575 330  # Fight
await "The stage is set"
sleep 3        # the units fly in
click 600 20   # the battle's speed: 2
await "The battle runs at speed 2"
await "The result has played Show" 480  # the whole battle, with its EX attacks and cut-scene
click 320 228  # Back
await "The menu is back"
sleep 1        # the menu rises into place
click 445 245  # Teams
await "The teams panel is open"
click 45 25    # Back
await "The teams panel is closed"
click 445 245  # Teams
await "The teams panel is open" 120 2
click 185 295  # PvP
await "A PvP battle of 101_.*; against 201_"
await "The stage is set" 120 2
sleep 3        # the units fly in
click 600 20   # the battle's speed: 2
await "The battle runs at speed 2" 120 2
await "The result has played Show" 480 2
click 320 228  # Back
await "The menu is back" 120 2
sleep 1        # the menu rises into place
click 320 217  # Quit
status=0
wait "$pid" || status=$?
trap 'rm -rf "$work"' EXIT
if ((status != 0)); then
    echo "the client exited with $status"
    cat "$work/log"
    exit 1
fi
echo "1 passed, 0 failed"
