# shellcheck shell=bash
# Sourced by the scripts that install Debian packages or read from Debian's
# archives.
#   apt_get ARG...                  apt-get as root, after any other installation
#   wait_for_package_manager        returns once no other process holds a lock
#   enabled_units [ROOT]            the system units enabled to start at boot
#   disable_new_units BEFORE [ROOT] disables those enabled since BEFORE
#   deb_src_entries OUT FILE...     the source entries of apt's FILEs, in OUT
# A ROOT is another tree's root folder (systemctl --root), for the tests.

# The locks another installation holds: dpkg's and its frontend's, the
# package lists' and the downloaded packages'. QUILLFEN_APT_LOCKS (paths
# apart by blanks) names others, for a test.
read -r -a apt_locks <<<"${QUILLFEN_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
# How long to wait for another installation, in seconds: a desktop's
# unattended-upgrades may hold the locks for minutes after it starts.
apt_wait=${QUILLFEN_APT_WAIT:-900}
# apt-get itself waits for dpkg's lock as long, where it would fail at once.
apt_options=(-o "DPkg::Lock::Timeout=$apt_wait")

apt_note() { echo "${0##*/}: $*"; }

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# A process holding a lock on FILE, as "PID NAME", or nothing. /proc/locks
# lists locks of both kinds (apt and dpkg take fcntl locks, which flock(1)
# does not see) by device and inode.
lock_holder() {
    local dev inode id
    read -r dev inode < <(stat -L -c '%d %i' "$1" 2>/dev/null) || return 0
    id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$inode")
    # A process waiting for the lock is listed too, after "->": not a holder.
    awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks 2>/dev/null |
        while read -r pid; do
            echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null || echo '?')"
        done
}

# Waits, saying so once, while another process holds one of the locks; gives
# up after apt_wait seconds and lets apt-get say what holds it.
wait_for_package_manager() {
    local start=$SECONDS told='' file holder
    while :; do
        holder=
        for file in "${apt_locks[@]}"; do
            holder=$(lock_holder "$file")
            [ -n "$holder" ] && break
        done
        [ -z "$holder" ] && return 0
        if [ -z "$told" ]; then
            apt_note "waiting for another installation to finish (${holder#* }, process ${holder%% *}, holds $file)"
            told=1
        fi
        [ $((SECONDS - start)) -ge "$apt_wait" ] && return 0
        sleep 0.5
    done
}

# apt-get as root, asking nothing, once no other installation holds a lock.
apt_get() {
    wait_for_package_manager
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" "$@"
}

# systemctl's view of ROOT, or of this machine.
unit_control() {
    local root=$1
    shift
    if [ -n "$root" ]; then systemctl --root="$root" "$@"; else as_root systemctl "$@"; fi
}

# The services, sockets, timers and paths enabled to start at boot, one name
# a line, sorted; nothing where there is no systemctl.
enabled_units() {
    command -v systemctl >/dev/null || return 0
    local root=${1:-} list=(list-unit-files "--type=service,socket,timer,path" --state=enabled --no-legend --no-pager)
    if [ -n "$root" ]; then systemctl --root="$root" "${list[@]}"; else systemctl "${list[@]}"; fi |
        awk '{ print $1 }' | LC_ALL=C sort -u
}

# Disables every unit enabled now that BEFORE (enabled_units' list, taken
# before an installation) does not name, and says which: the installation
# brought it and Debian enabled it (apache2, nginx), but nobody asked for it
# to start at boot. A unit enabled before is left as it was.
disable_new_units() {
    local before=$1 root=${2:-} new
    command -v systemctl >/dev/null || return 0
    mapfile -t new < <(enabled_units "$root" | LC_ALL=C comm -13 "$before" -)
    [ ${#new[@]} -eq 0 ] && return 0
    apt_note "disabled at boot, as the install had enabled them: ${new[*]} (systemctl enable turns one back on)"
    unit_control "$root" disable --quiet "${new[@]}" >/dev/null
}

# Writes into folder OUT the source entries (deb-src) of the archives that
# apt's source FILEs name: each deb entry as deb-src, with its options,
# suites, components and keys; a deb-src entry as it is; a disabled one not.
# One-line files (.list) give OUT/sources.list, each deb822 file (.sources) a
# file of its own name. Prints each entry on a line, "URI SUITE... COMPONENT...";
# fails when there is none.
deb_src_entries() {
    local out=$1 file entries
    shift
    mkdir -p "$out"
    for file in "$@"; do
        [ -r "$file" ] || continue
        case $file in
        *.sources)
            # Paragraphs apart by blank lines; field names in any case; a
            # line that starts with a blank continues its field (a key).
            awk '
                function flush(   i) {
                    if (n && source && enabled) {
                        for (i = 1; i <= n; i++) print buf[i]
                        print ""
                    }
                    n = 0; source = 0; enabled = 1
                }
                BEGIN { enabled = 1 }
                /^[ \t]*$/ { flush(); next }
                { buf[++n] = $0 }
                tolower($0) ~ /^types:/ && $0 ~ /[: \t]deb(-src)?([ \t]|$)/ { buf[n] = "Types: deb-src"; source = 1 }
                tolower($0) ~ /^enabled:[ \t]*no[ \t]*$/ { enabled = 0 }
                END { flush() }' "$file" >"$out/${file##*/}"
            [ -s "$out/${file##*/}" ] || { rm -f "$out/${file##*/}"; continue; }
            awk '
                function flush() { if (u != "") print u s c; u = s = c = "" }
                /^[ \t]*$/ { flush(); next }
                { field = tolower($1); $1 = "" }
                field == "uris:" { u = substr($0, 2) }
                field == "suites:" { s = $0 }
                field == "components:" { c = $0 }
                END { flush() }' "$out/${file##*/}"
            ;;
        *)
            # The type first, then options in brackets, the address, the
            # suite and the components; a comment ends a line.
            entries=$(sed -n -E 's/#.*//; s/^[[:space:]]*deb(-src)?[[:space:]]+/deb-src /p' "$file" |
                tr -s ' \t' '  ' | sed 's/ $//')
            [ -n "$entries" ] || continue
            printf '%s\n' "$entries" >>"$out/sources.list"
            sed -E 's/^deb-src (\[[^]]*\] )?//' <<<"$entries"
            ;;
        esac
    done | awk '!seen[$0]++ { print } END { exit NR == 0 }' || return 1
    # An entry in two one-line files, once.
    if [ -f "$out/sources.list" ]; then
        awk '!seen[$0]++' "$out/sources.list" >"$out/sources.list.new"
        mv "$out/sources.list.new" "$out/sources.list"
    fi
}
