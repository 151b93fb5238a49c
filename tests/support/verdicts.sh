# The verdicts of the shell suites. pass and fail say each one as it comes and hand it on to
# record_verdict VERDICT NAME ("pass" or "fail"), which the suite defines to keep its tally.

pass() {
    echo "PASS $1"
    record_verdict pass "$1"
}

fail() {
    echo "FAIL $1${2:+ ($2)}"
    record_verdict fail "$1"
}

check() {
    local name=$1
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}

expect_eq() {
    if [[ "$2" == "$3" ]]; then pass "$1"; else fail "$1" "got '$2', expected '$3'"; fi
}

# A check that cannot run here, said with the reason; it counts neither way.
skip() {
    echo "SKIP $1${2:+ ($2)}"
}
