# Sourced by the tests that start the real programs. Their one argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# stored FOLDER KEY
stored() {
    sqlite3 -readonly "$1/preferences.db" "SELECT value FROM preferences WHERE key = '$2'" 2>/dev/null || true
}

# eventually WHAT COMMAND...: runs the command until it succeeds, for two minutes at most.
eventually() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.1
    done
}

# rehearse OPTIONS...: the driver plays level 1, to learn where things are. Sets from, to, skip and next.
rehearse() {
    local answer command
    coproc DRIVER { "$build/strandix-drive" --data-dir "$scratch/rehearsal" "$@"; }
    ask() {
        for command in "$@"; do
            echo "$command" >&"${DRIVER[1]}"
            read -r answer <&"${DRIVER[0]}"
        done
    }
    ask "wait 2" state
    from=$(jq -r '.nodes[] | select(.index == 4) | "\(.x) \(.y)"' <<<"$answer")
    to=$(jq -r '.nodes[] | select(.index == 7) | "\(.x) \(.y)"' <<<"$answer")
    ask "press $from" "hold $to" "release $to" "wait 3.5" state
    skip=$(jq -er '.buttons.OnButtonSkipClicked | join(" ")' <<<"$answer") || fail "the rehearsal was not won"
    ask "wait 5" state
    next=$(jq -er '.buttons.OnButtonNextClicked | join(" ")' <<<"$answer") || fail "the rehearsal has no way on"
    exec {DRIVER[1]}>&-
    wait
}
