#!/usr/bin/env bash
# The web servers scripts/install-deps.sh installs for the browser edition's
# checks start at no boot of this machine: each of the units named that is
# installed here is disabled (or masked). The checks start their own servers
# on ports of their own.
#   web_servers_at_boot.sh UNIT...    # ctest: apache2.service nginx.service
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: web_servers_at_boot.sh UNIT..."; exit 2; }
command -v systemctl >/dev/null || { echo "web servers at boot: no systemctl here, skipped"; exit 77; }
checked=() failed=0
for unit in "$@"; do
    if ! systemctl list-unit-files --no-legend --no-pager "$unit" 2>/dev/null | grep -q .; then
        echo "web servers at boot: $unit is not installed here"
        continue
    fi
    state=$(systemctl is-enabled "$unit" 2>/dev/null)
    case $state in
    disabled | masked) checked+=("$unit $state") ;;
    *)
        echo "web servers at boot: $unit is $state: it starts at boot and serves every network"
        echo "  this machine joins. Installed by an older scripts/install-deps.sh? Then"
        echo "  'systemctl disable $unit' (the checks start their own servers)."
        failed=1
        ;;
    esac
done
[ "$failed" -eq 0 ] || exit 1
[ ${#checked[@]} -gt 0 ] || { echo "web servers at boot: none of $* is installed here, skipped"; exit 77; }
echo "web servers at boot: $(printf '%s, ' "${checked[@]}" | sed 's/, $//')"
