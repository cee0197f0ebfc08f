#!/usr/bin/env bash
# Starts the real game in a real window, wins level 1 with the mouse, presses Next and finds the progress stored.
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
source "$(dirname "$0")/script_support.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

rehearse

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound.raw "$build/strandix" --data-dir "$scratch/data" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Strandix$')

# The same gestures again and again, so that a slow machine only takes longer.
play() {
    xdotool mousemove --window "$window" $from mousedown 1 mousemove --window "$window" $to mouseup 1 sleep 0.3 \
        mousemove --window "$window" $next click 1 sleep 0.3
    [[ $(stored "$scratch/data" _progression_level) == 2 ]]
}
eventually "level 2" play

# A second game on the same folder tells the player in a box of its own, and ends when it is closed.
"$build/strandix" --data-dir "$scratch/data" 2>"$scratch/said" &
second=$!
box() {
    box=$(xwininfo -root -children | awk '/ "Strandix": / { print $1 }' | grep -vx "$(printf '0x%x' "$window")")
    [[ -n $box ]]
}
eventually "the box of a second game" box
xdotool key --window "$box" Return 2>/dev/null
ended() { ! kill -0 $second 2>/dev/null; }
for ((tries = 0; tries < 50; ++tries)); do ended || sleep 0.1; done
ended || fail "a second game played on"
wait $second && fail "a second game went through"
grep -q "another game" "$scratch/said" || fail "a second game said: $(cat "$scratch/said")"

kill -TERM $game
wait $game || fail "the game did not end cleanly"
[[ -n $(stored "$scratch/data" _key_time_spent_inapp) ]] || fail "no pause came before the end"
[[ $(tr -d '\0' <"$scratch/sound.raw" | wc -c) -gt 10000 ]] || fail "the game made no sound"
