#!/usr/bin/env bash
# click_through.sh CLIENT SAMPLE: plays the built sample in a real window on a virtual display, and
# clicks through its menu as a player would: Start, which goes through the loading screen to the
# field, and then Quit.
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
fi
client=$1
sample=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$sample/server/1" "$work/data"

"$client" --app "$sample/app" --data "$work/data" --size 1280x720 >"$work/log" 2>&1 &
pid=$!

# Waits up to 60 seconds for the log to say something.
await() {
    for _ in $(seq 600); do
        grep -q "$1" "$work/log" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "never logged: $1"
    cat "$work/log"
    exit 1
}

await "The menu has played Show"
window=$(xdotool search --sync --name '^tactics$' | head -1)
xdotool mousemove --window "$window" 640 350 click 1
await "The menu has entered the field"
xdotool mousemove --window "$window" 640 434 click 1
status=0
wait "$pid" || status=$?
trap 'rm -rf "$work"' EXIT
if ((status != 0)); then
    echo "the client exited with $status"
    cat "$work/log"
    exit 1
fi
echo "1 passed, 0 failed"
