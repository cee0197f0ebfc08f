#!/usr/bin/env bash
# Kills the real game again and again while the mouse wins levels in it: as it starts, just as it moves on to the
# next level, and in mid-play. The store must always open, and hold the progress that the analytics records
# bear witness to. KILLS sets how often, KILL_SEED the moments.
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run -a -s '-screen 0 180x320x24 -noreset' "$0" "$@"
source "$(dirname "$0")/script_support.sh"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
kills=${KILLS:-4}
RANDOM=${KILL_SEED:-1}
data=$scratch/data
records=$data/analytics.jsonl

# The window fills the screen, and one gesture wins every level.
cp -rL "$build/assets" "$scratch/assets"
for map in "$scratch"/assets/Levels/*.json; do cp "$build/assets/Levels/Level_1.json" "$map"; done
options=(--size 180x320 --assets "$scratch/assets")
rehearse "${options[@]}"

play() {
    while xdotool mousemove $from mousedown 1 mousemove $to mouseup 1 sleep 0.1 \
        mousemove $skip click 1 sleep 0.1 mousemove $next click 1 sleep 0.1; do :; done
}

sleep_up_to_ms() {
    local ms=$((RANDOM % $1))
    sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
}

# Returns within the frame that opens the level, or soon after.
await_level() {
    timeout 300 grep -qm1 "\"game_start\".*\"level\":$1[,}]" <(tail -f --pid=$game "$records") ||
        fail "level $1 was not reached: $(cat "$scratch/said")"
}

# recorded EVENT: the levels of those records in this run.
recorded() {
    jq -R "fromjson? | select(.event == \"$1\") | .params.level" "$records"
}

level=1
order=
for ((kill = 1; kill <= kills; ++kill)); do
    mkdir -p "$data" && : >"$records"
    SDL_AUDIODRIVER=dummy "$build/strandix" --data-dir "$data" "${options[@]}" 2>"$scratch/said" &
    game=$!
    play &
    player=$!
    case $((kill % 3)) in
        1) sleep_up_to_ms 1500 ;;
        2) await_level $((level + 1)) && sleep_up_to_ms 30 ;;
        0) await_level $((level + 1)) && sleep_up_to_ms 4000 ;;
    esac
    kill -KILL $game $player
    wait $game 2>/dev/null || [[ $? == 137 ]] || fail "kill $kill: the game had ended by itself"
    wait $player 2>/dev/null || true
    xdotool mouseup 1
    [[ ! -s $scratch/said ]] || fail "kill $kill: the game said: $(cat "$scratch/said")"

    # A copy is examined, so that the next start finds the store just as the kill left it.
    rm -rf "$scratch/copy" && cp -r "$data" "$scratch/copy"
    [[ $(sqlite3 "$scratch/copy/preferences.db" 'PRAGMA integrity_check') == ok ]] || fail "kill $kill: a damaged store"
    mapfile -t opened < <(recorded game_start)
    ((${opened[0]:-$level} == level)) || fail "kill $kill: the game opened level ${opened[0]}, not $level"

    # Progress is stored at the end of the frame that opens a level, so any later record vouches for it.
    played=$(recorded game_over | tail -1)
    found=$(stored "$scratch/copy" _progression_level)
    ((${found:-1} >= level && ${found:-1} >= ${played:-1})) ||
        fail "kill $kill: level ${found:-1} is stored after $level, with ${played:-none} played"
    level=${found:-1}

    found=$(stored "$scratch/copy" _level_dict_1)
    [[ -z $order || $found == "$order" ]] || fail "kill $kill: the level order changed"
    order=$found
    echo "kill $kill: opened ${opened[*]:-nothing}; level $level is stored"
done
((level > 1)) || fail "no progress was ever stored"
