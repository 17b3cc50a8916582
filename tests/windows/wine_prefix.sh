# Sourced by the tests that install the Windows program under Wine.

# A fresh prefix in WORK/prefix, exported as WINEPREFIX: a copy of one that
# wineboot makes once (WORK/prefix-template) and that is never run in. Fails
# when wineboot could not make one.
fresh_prefix() {  # WORK
    if [ ! -f "$1/prefix-template/system.reg" ]; then
        rm -rf "$1/prefix-template"
        (unset DISPLAY; WINEPREFIX=$1/prefix-template timeout 300 wineboot -i &&
            WINEPREFIX=$1/prefix-template timeout 120 wineserver -w) >/dev/null 2>&1 || return 1
    fi
    rm -rf "$1/prefix"
    cp -a "$1/prefix-template" "$1/prefix"
    export WINEPREFIX=$1/prefix
}

# A Linux path as a Windows program sees it.
winpath() { echo "Z:${1//\//\\}"; }

# The data of a registry value, or nothing.
reg_value() {  # KEY VALUE
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        awk -v v="$2" '$1 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}

# Whether msiexec's status says it is done, or done with a restart wanted
# (3010). Wine hands Linux only the low byte of a Windows exit code: 3010
# arrives as 194, 1603 (a fatal error) as 67.
msiexec_done() { [ "$1" -eq 0 ] || [ "$1" -eq 3010 ] || [ "$1" -eq $((3010 % 256)) ]; }
