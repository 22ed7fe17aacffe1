# shellcheck shell=bash
# Shared by the shell tests that drive a real program on a virtual screen
# (sourced, not run).

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command until it succeeds, for at most $1 seconds.
poll() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}
