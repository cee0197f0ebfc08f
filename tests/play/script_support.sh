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
