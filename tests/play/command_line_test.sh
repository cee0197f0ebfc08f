#!/usr/bin/env bash
# What scripts rely on: the driver's answers, and one clear line and a non-zero exit when the game cannot run.
source "$(dirname "$0")/script_support.sh"
cd "$scratch"

# refused WORDS COMMAND...
refused() {
    local words=$1 complaint
    shift
    complaint=$("$@" 2>&1 >/dev/null <<<"wait 1") && fail "$* went through"
    [[ $complaint == *"$words"* && $(wc -l <<<"$complaint") == 1 ]] || fail "$* said: $complaint"
}

[[ $("$build/strandix" --version) == "Strandix "[0-9]* ]] || fail "--version"
"$build/strandix" --size 540 2>/dev/null && fail "half a size went through"
refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/strandix" --data-dir data

cp -rL "$build/assets" assets
sed -i '/^enable_fps_counter/d' assets/app_configs.ini
refused "[General] enable_fps_counter" "$build/strandix-drive" --data-dir data --assets assets
refused "[General] enable_fps_counter" env SDL_VIDEODRIVER=offscreen "$build/strandix" --data-dir data --assets assets

printf '%s\n' "wait 2" "shot level.png" state dance "wait soon" "press 1" "wait -1" "shot no/folder.png" "" |
    "$build/strandix-drive" --data-dir data --level 12 --size 360x640 >answers
jq -es '.[:2] == [{}, {}] and length == 9 and (.[3:] | all(has("error"))) and (.[2] |
    .gameState == "Play" and .level == 12 and .map == 12 and .screens == ["UIGameplay"] and
    (.texts | index("12")) and (.buttons | has("OnButtonSettingClicked")) and .dotObjects == (.dots | length))' \
    answers >/dev/null || fail "the driver answered: $(cat answers)"
[[ -s level.png ]] || fail "no picture was saved"
[[ $(stored data _progression_level) == 12 ]] || fail "the level was not stored"

# plays_on WORDS COMMAND...: the driver complains, in lines that all have these words, and level 1 is drawn.
plays_on() {
    local words=$1 complaint
    shift
    complaint=$(printf '%s\n' "wait 2" "shot level.png" state | "$@" --level 1 --size 180x320 2>&1 >answers) ||
        fail "$* ended: $complaint"
    [[ -n $complaint ]] && ! grep -qv "$words" <<<"$complaint" || fail "$* said: $complaint"
    jq -es '.[1] == {} and (.[2].dots | length) == 3' answers >/dev/null || fail "$* answered: $(cat answers)"
}

# The fonts lie beside the program: here one is cut short and the other missing.
mkdir -p moved/fonts
cp "$build/strandix-drive" moved
head -c 100 "$build/fonts/Quicksand-Bold.ttf" >moved/fonts/Quicksand-Bold.ttf
plays_on "the font" moved/strandix-drive --data-dir fontless --assets "$build/assets"

# A second game on the folder is turned away before it touches the store, with a display or without.
coproc FIRST { "$build/strandix-drive" --data-dir data; }
echo state >&"${FIRST[1]}"
read -r <&"${FIRST[0]}"
before=$(ls -l --full-time data && md5sum data/*)
refused "another game" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/strandix" --data-dir data
refused "another game" env SDL_VIDEODRIVER=offscreen "$build/strandix" --data-dir data
refused "another game" "$build/strandix-drive" --data-dir data
[[ $(ls -l --full-time data && md5sum data/*) == "$before" ]] || fail "a second game touched the folder"
exec {FIRST[1]}>&-
wait
[[ $(stored data _progression_level) == 12 ]] || fail "the first game lost its progress"
