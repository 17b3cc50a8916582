#!/usr/bin/env bash
# The scripts wait for another installation rather than fail on its lock:
# wait_for_package_manager (scripts/lib/apt.sh) says so once and goes on as
# soon as the lock is let go, for apt's and dpkg's fcntl locks and for flock's,
# held here on files of the test's own (QUILLFEN_APT_LOCKS); and every apt-get
# the scripts run goes through it or at least waits on dpkg's lock itself.
#   apt_lock.sh
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
scratch=$(mktemp -d)
holder=
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$scratch"' EXIT
failed=0
fail() { echo "apt lock: $*"; failed=1; }

# Waits up to SECONDS for FILE to contain TEXT.
wait_for() {
    local file=$1 text=$2 tenths=$(($3 * 10))
    while [ "$tenths" -gt 0 ]; do
        grep -qF -- "$text" "$file" 2>/dev/null && return 0
        sleep 0.1
        tenths=$((tenths - 1))
    done
    return 1
}

# Holds a KIND lock (posix: fcntl, as apt takes it; flock) on FILE until a
# line comes down the fifo; sets holder to its process id.
hold() {
    local kind=$1 file=$2
    rm -f "$scratch/fifo" "$scratch/held" && mkfifo "$scratch/fifo"
    case $kind in
    posix)
        /usr/bin/python3 -c 'import fcntl, sys
f = open(sys.argv[1], "a")
fcntl.lockf(f, fcntl.LOCK_EX)
open(sys.argv[2], "w").write("held")
open(sys.argv[3]).read()' "$file" "$scratch/held" "$scratch/fifo" &
        ;;
    flock)
        (exec 7>>"$file" && flock 7 && echo held >"$scratch/held" && read -r _ <"$scratch/fifo") &
        ;;
    esac
    holder=$!
    wait_for "$scratch/held" held 10 || { fail "$kind: the lock was never taken"; return 1; }
}
release() {
    echo go >"$scratch/fifo"
    wait "$holder" 2>/dev/null
    holder=
}

# Starts the wait on the files named, as the scripts run it (set -e), its
# output in $scratch/out.
start_waiting() {
    rm -f "$scratch/out"
    QUILLFEN_APT_LOCKS="$*" QUILLFEN_APT_WAIT=10 bash -c \
        'set -euo pipefail; . scripts/lib/apt.sh; wait_for_package_manager; echo "went on"' >"$scratch/out" 2>&1 &
    waiter=$!
}

for kind in posix flock; do
    lock=$scratch/lock-frontend other=$scratch/lists-lock
    : >"$lock" && : >"$other"
    hold "$kind" "$lock" || continue
    pid=$holder
    # Another file's lock, held or not, does not count.
    start_waiting "$other"
    wait_for "$scratch/out" "went on" 5 || fail "$kind: waited for a lock on another file: $(cat "$scratch/out")"
    wait "$waiter"
    # Its own lock among others: one line, naming the process, and no going on.
    start_waiting "$other $lock"
    wait_for "$scratch/out" "waiting for another installation to finish" 5 ||
        fail "$kind: did not say it waits: $(cat "$scratch/out")"
    grep -q "holds $lock)" "$scratch/out" || fail "$kind: did not name the lock: $(cat "$scratch/out")"
    # flock(1) takes the lock for its shell and leaves, so only fcntl's
    # holder is still there to name.
    [ "$kind" = flock ] || grep -q "python3, process $pid," "$scratch/out" ||
        fail "$kind: did not name the holder $pid: $(cat "$scratch/out")"
    sleep 1  # several rounds of its look at the locks
    grep -q "went on" "$scratch/out" && fail "$kind: went on while the lock was held"
    release
    wait_for "$scratch/out" "went on" 5 || fail "$kind: still waiting 5 s after the lock was let go"
    wait "$waiter"
    lines=$(grep -c waiting "$scratch/out")
    [ "$lines" -eq 1 ] || fail "$kind: said it waits $lines times: $(cat "$scratch/out")"
done

# No lock: no word, at once.
start_waiting "$scratch/lock-frontend"
wait_for "$scratch/out" "went on" 2 || fail "no lock: did not go on"
wait "$waiter"
[ "$(cat "$scratch/out")" = "went on" ] || fail "no lock: said $(cat "$scratch/out")"

# Every apt-get of the scripts carries the lock timeout (apt_get, the one that
# waits first, carries it too); comments aside.
bare=$(grep -rnE --include='*.sh' '(^|[^[:alnum:]_-])apt-get([^[:alnum:]_-]|$)' scripts run.sh test.sh |
    grep -vE '^[^:]+:[0-9]+:[[:space:]]*#' | grep -v 'apt_options')
[ -z "$bare" ] || fail "apt-get that fails at once on another installation's lock:"$'\n'"$bare"
if ! grep -q '^apt_get update' scripts/install-deps.sh || ! grep -q '^apt_get install' scripts/install-deps.sh; then
    fail "scripts/install-deps.sh does not install through apt_get"
fi

[ "$failed" -eq 0 ] || exit 1
echo "apt lock: waited for fcntl and flock locks, said so once, went on when they were let go"
