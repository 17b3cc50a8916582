#!/usr/bin/env bash
# scripts/install-deps.sh leaves no unit it installs enabled to start at boot,
# and every other unit as it was: its disable_new_units run on a small tree of
# units (systemctl --root), as an installation leaves them.
#   boot_units.sh
set -euo pipefail
cd "$(dirname "$0")/../.." || exit 1
command -v systemctl >/dev/null || { echo "boot units: no systemctl here, skipped"; exit 77; }
. scripts/lib/apt.sh

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
units=$tree/usr/lib/systemd/system
mkdir -p "$units" "$tree/etc/systemd/system"
unit() {  # NAME TARGET: a unit file wanted by TARGET when enabled
    case $1 in
    *.service) printf '[Service]\nExecStart=/bin/true\n' ;;
    *.socket) printf '[Socket]\nListenStream=127.0.0.1:8\n' ;;
    *.timer) printf '[Timer]\nOnCalendar=daily\n' ;;
    esac >"$units/$1"
    printf '[Install]\nWantedBy=%s\n' "$2" >>"$units/$1"
}
enable() {  # NAME TARGET: as a package's postinst enables it (deb-systemd-helper)
    mkdir -p "$tree/etc/systemd/system/$2.wants"
    ln -sf "/usr/lib/systemd/system/$1" "$tree/etc/systemd/system/$2.wants/$1"
}
state() { systemctl --root="$tree" is-enabled "$1" 2>/dev/null || true; }

# Before: one unit enabled (a service the machine has), one disabled.
unit kept.service multi-user.target && enable kept.service multi-user.target
unit idle.service multi-user.target
before=$tree/before
enabled_units "$tree" >"$before"
[ "$(cat "$before")" = kept.service ] || { echo "boot units: enabled before: $(cat "$before")"; exit 1; }

# The installation: a web server, a socket and a timer come, each enabled;
# the kept service is enabled again (a package upgrade) and the idle one left.
for new in server.service server.socket cleanup.timer; do
    case $new in *.timer) target=timers.target ;; *.socket) target=sockets.target ;; *) target=multi-user.target ;; esac
    unit "$new" "$target" && enable "$new" "$target"
done
enable kept.service multi-user.target

said=$(disable_new_units "$before" "$tree")
failed=0
while read -r name expected; do
    got=$(state "$name")
    if [ "$got" != "$expected" ]; then
        echo "boot units: $name is $got, should be $expected"
        failed=1
    fi
done <<'CASES'
kept.service enabled
idle.service disabled
server.service disabled
server.socket disabled
cleanup.timer disabled
CASES
# One line naming what was disabled, and only that.
case $said in
*$'\n'*) echo "boot units: more than one line: $said"; failed=1 ;;
*"cleanup.timer server.service server.socket "*) ;;
*) echo "boot units: said: $said"; failed=1 ;;
esac
[[ $said == *kept* || $said == *idle* ]] && { echo "boot units: named a unit it left: $said"; failed=1; }
# No link of the new units is left anywhere in the tree; the kept one's is.
left=$(find "$tree/etc" -type l -name 'server.*' -o -type l -name 'cleanup.*')
[ -z "$left" ] || { echo "boot units: links left: $left"; failed=1; }
[ -L "$tree/etc/systemd/system/multi-user.target.wants/kept.service" ] ||
    { echo "boot units: kept.service's link is gone"; failed=1; }
# A second run finds nothing new and says nothing.
again=$(disable_new_units "$before" "$tree" | grep -v '^$' || true)
[ -z "$again" ] || { echo "boot units: a second run said: $again"; failed=1; }
[ "$failed" -eq 0 ] || exit 1
echo "boot units: new units disabled ($said), the others as they were"
