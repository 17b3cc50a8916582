#!/usr/bin/env bash
# The Windows Installer package as a school's IT deploys it, under Wine:
#   msi.sh BUILD-DIR WORK-DIR
# BUILD-DIR holds the package scripts/windows-package.sh made (and its staged
# folder, from which an older package is built here), WORK-DIR a Wine prefix
# of the test's own. The package's tables hold the rows that matter
# (msiinfo export); then, each step through msiexec with /qn and a log:
#   - the older package installs with LANGUAGE=de and a lesson (LESSON_TYPE=2,
#     LESSON_RANGE=20): the program's files, the entry in Programs and
#     Features, and the settings in the installation key, which the program
#     reports as in force (--check-settings);
#   - the new package replaces it (a major upgrade) and keeps those settings;
#   - the setup program (NSIS) refuses to install beside it;
#   - removal leaves no program file, no entry and no setting, and keeps a
#     school's edited settings file in ProgramData;
#   - the package refuses to install beside the setup program's installation.
# msiexec's exit codes 0 and 3010 (done, restart needed) both count as done.
set -u
build=$(realpath "${1:?usage: msi.sh BUILD-DIR WORK-DIR}")
work=$(realpath -m "${2:?}")
here=$(cd "$(dirname "$0")/../.." && pwd)
for tool in wine wineserver msiinfo wixl; do
    command -v "$tool" >/dev/null || { echo "msi: $tool is missing"; exit 1; }
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi=$build/quillfen1-$version-x64.msi
setup=$build/quillfen1-$version-setup.exe
package_build=$(cat "$here/package/windows/package-build")
product_version=$(cut -d. -f1,2 <<<"$version").$package_build
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$work"
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null' EXIT
fail() {
    echo "msi: $*"
    exit 1
}
step() { echo "msi: $*"; }
# A table's rows (run in WORK-DIR, where msiinfo leaves a table's streams).
table() { (cd "$work" && msiinfo export "$1" "$2") | tail -n +4 | tr -d '\r'; }

# --- The package's tables -------------------------------------------------------
[ -f "$msi" ] || fail "no package $msi"
properties=$(table "$msi" Property)
for row in "ALLUSERS	1" "ProductVersion	$product_version" "ProductName	Quillfen 1" \
    "Manufacturer	Marlowick Associates" "UpgradeCode	{48C2BE6A-7624-41C5-8AA6-72C082B671AA}" \
    "ARPPRODUCTICON	QuillfenIcon" "ARPHELPLINK	https://www.marlowick.example.com/software" \
    "REBOOT	ReallySuppress"; do
    grep -qxF "$row" <<<"$properties" || fail "the Property table lacks '$row'"
done
table "$msi" Upgrade | grep -q "^{48C2BE6A-7624-41C5-8AA6-72C082B671AA}		$product_version		1		WIX_UPGRADE_DETECTED$" ||
    fail "the Upgrade table does not replace the older packages: $(table "$msi" Upgrade)"
table "$msi" Shortcut | grep -qP '^QuillfenShortcut\tProgramMenuFolder\tQuillfen 1\t\w+\t\[INSTALLDIR\]quillfen1\.exe\t' ||
    fail "the Shortcut table: $(table "$msi" Shortcut)"
registry=$(table "$msi" Registry)
grep -q 'Policies' <<<"$registry" && fail "the package writes to the policy key"
for setting in language:LANGUAGE read_aloud:READ_ALOUD read_aloud_rate:READ_ALOUD_RATE \
    lesson_type:LESSON_TYPE lesson_range:LESSON_RANGE lesson_test:LESSON_TEST \
    lesson_pass:LESSON_PASS lesson_lock:LESSON_LOCK; do
    grep -qP "^\w+\t2\tSoftware\\\\Quillfen1\t${setting%%:*}\t\[${setting##*:}\]\tSetting_${setting##*:}$" <<<"$registry" ||
        fail "the Registry table does not write ${setting%%:*} from ${setting##*:}"
    table "$msi" Component | grep -qP "^Setting_${setting##*:}\t.*\t${setting##*:}\t" ||
        fail "the component of ${setting##*:} is not conditioned on it"
done
# The entry's icon: Windows takes it from the package's Icon table.
table "$msi" Icon | grep -q '^QuillfenIcon	' || fail "the package carries no icon for its entry"
table "$msi" LaunchCondition | grep -q '^Installed OR NOT NSIS_UNINSTALLER	' ||
    fail "no launch condition against the setup program's installation"
step "the tables: version $product_version, upgrade, shortcut, 8 settings into the installation key, the refusal"

# --- An older package, installed with settings ----------------------------------
[ "$package_build" -ge 1 ] || fail "package/windows/package-build must be 1 or more for the upgrade test"
older=$work/quillfen1-older.msi
"$here/scripts/windows-msi.sh" "$build/staging/Quillfen1" "$build/package/windows/quillfen1.ico" \
    "$version" $((package_build - 1)) "$older" >/dev/null || fail "the older package could not be built"
. "$(dirname "$0")/wine_prefix.sh"
fresh_prefix "$work" || fail "wineboot could not make a prefix"
folder="$WINEPREFIX/drive_c/Program Files/Quillfen1"
msiexec() {  # ACTION PACKAGE LOG [PROPERTY=VALUE...]: msiexec's exit code
    local action=$1 package=$2 log=$3
    shift 3
    timeout 300 wine msiexec "$action" "$(winpath "$package")" /qn /l*v "$(winpath "$work/$log.log")" "$@"
}
# The package's entry in Programs and Features: the key named by its product code.
entry() {  # PRODUCT-VERSION: the entry's key, or nothing
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' |
        grep -o '{[-0-9A-F]*}$' | while read -r code; do
            key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code"
            [ "$(reg_value "$key" DisplayName)" = "Quillfen 1" ] &&
                [ "$(reg_value "$key" DisplayVersion)" = "$1" ] && echo "$key"
        done
}
check_settings() {  # the installed program's --check-settings, into settings.txt
    timeout 60 wine 'C:\Program Files\Quillfen1\quillfen1.exe' --check-settings 2>/dev/null |
        tr -d '\r' >"$work/settings.txt"
}

msiexec /i "$older" older LANGUAGE=de LESSON_TYPE=2 LESSON_RANGE=20
status=$?
msiexec_done "$status" || fail "the older package did not install: msiexec ended with $status"
for file in quillfen1.exe quillfen1-speech.dll Qt6Core.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [ -f "$folder/$file" ] || fail "the installation lacks $file"
done
older_version=$(cut -d. -f1,2 <<<"$version").$((package_build - 1))
key=$(entry "$older_version")
[ -n "$key" ] || fail "Programs and Features lists no Quillfen 1 $older_version"
[ "$(reg_value "$key" Publisher)" = "Marlowick Associates" ] || fail "the entry names no publisher"
[ "$(reg_value "$key" HelpLink)" = "https://www.marlowick.example.com/software" ] || fail "the entry has no help link"
[ "$(reg_value 'HKLM\Software\Quillfen1' language)" = de ] || fail "LANGUAGE=de is not in the installation key"
[ -z "$(reg_value 'HKLM\Software\Quillfen1' read_aloud)" ] || fail "a setting not given was written"
check_settings
grep -qxF '  language = de (the installation key)' "$work/settings.txt" ||
    fail "the program does not take LANGUAGE=de: $(cat "$work/settings.txt")"
grep -qxF '  lesson: type 2, range 0-20, no test, not locked (the installation key)' "$work/settings.txt" ||
    fail "the program does not take the package's lesson: $(cat "$work/settings.txt")"
step "the older package ($older_version) installed with LANGUAGE=de and a lesson, which the program takes from the installation key"

# --- The upgrade --------------------------------------------------------------
msiexec /i "$msi" upgrade
status=$?
msiexec_done "$status" || fail "the upgrade did not install: msiexec ended with $status"
[ -n "$(entry "$product_version")" ] || fail "Programs and Features lists no Quillfen 1 $product_version after the upgrade"
[ -z "$(entry "$older_version")" ] || fail "the older package is still listed after the upgrade"
[ "$(reg_value 'HKLM\Software\Quillfen1' language)" = de ] || fail "the upgrade lost LANGUAGE=de"
[ "$(reg_value 'HKLM\Software\Quillfen1' lesson_range)" = 20 ] || fail "the upgrade lost LESSON_RANGE=20"
[ -f "$folder/quillfen1.exe" ] || fail "the upgrade left no program"
step "the package ($product_version) replaced the older one silently and kept its settings"

# --- The setup program refuses to install beside it -----------------------------
timeout 180 wine "$setup" /S
status=$?
[ "$status" -ne 0 ] || fail "the setup program installed beside the package"
[ -f "$folder/uninstall.exe" ] && fail "the setup program wrote its uninstaller beside the package"
step "the setup program refused to install beside the package (status $status)"

# --- Removal ------------------------------------------------------------------
settings=$WINEPREFIX/drive_c/ProgramData/Quillfen1/quillfen1.conf
mkdir -p "$(dirname "$settings")"
printf 'language = fr\r\n' >"$settings"
msiexec /x "$msi" remove
status=$?
msiexec_done "$status" || fail "the removal failed: msiexec ended with $status"
[ -z "$(find "$folder" -type f 2>/dev/null)" ] || fail "files are left: $(find "$folder" -type f | head -3)"
[ -z "$(entry "$product_version")" ] || fail "Programs and Features still lists the package"
wine reg query 'HKLM\Software\Quillfen1' /v language >/dev/null 2>&1 && fail "the setting LANGUAGE is left"
[ "$(tr -d '\r' <"$settings")" = 'language = fr' ] || fail "the removal did not keep the edited settings file"
step "removed: no program file, no entry in Programs and Features, no setting; the edited settings file kept"

# --- The package refuses to install beside the setup program's installation -------
timeout 180 wine "$setup" /S || fail "the setup program did not install"
msiexec /i "$msi" refused
status=$?
[ "$status" -eq 1603 ] || [ "$status" -eq $((1603 % 256)) ] ||
    fail "the package beside the setup program's installation: msiexec ended with $status, not 1603"
# The launch conditions ended it (Wine's log names the action's failure,
# not the condition's message, which Windows shows).
grep -a -q 'Action ended .*: LaunchConditions\. Return value [^1]' "$work/refused.log" ||
    fail "the package's log does not show its launch conditions refusing"
[ -z "$(entry "$product_version")" ] || fail "the refused package is listed in Programs and Features"
[ -f "$folder/uninstall.exe" ] || fail "the setup program's installation was touched"
timeout 120 wine 'C:\Program Files\Quillfen1\uninstall.exe' /S
step "the package refused to install beside the setup program's installation (msiexec: 1603, a fatal error)"
