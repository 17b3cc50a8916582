#!/usr/bin/env bash
# The Windows program as a school gets it, under Wine in a virtual X display,
# with real mouse and keyboard input (xdotool):
#   - the installer runs silently in a fresh Wine prefix, and again as an
#     upgrade in place;
#   - the installed program opens its maximised window "Quillfen 1"; the Type 1
#     screen draws a problem, which is read off the screen and solved in one
#     step, judged in a message box; a worked example, the general information screen and the about box
#     open; each screen is told by its colour and extent, and the texts that
#     matter are read back from the screen (OCR);
#   - the general information screen's link goes through ShellExecuteA to the
#     handler registered for https, a recording probe here;
#   - System Info starts Wine's msinfo32, found through the registry, and says
#     that it is unavailable when the registry names none;
#   - Exit by mouse and by keyboard ends the program with status 0;
#   - a lesson set in the machine's policy key opens its screen ready, and
#     --check-settings reports it; a lesson on the command line wins; a
#     faulty policy value is reported and ignored;
#   - with SIGNED_BY=CA.pem, the installed files and the uninstaller are
#     signed by a certificate of that authority;
#   - with MSI=PACKAGE, the Windows Installer package installed silently with
#     LANGUAGE=de: the program in German, a problem walked, then removed;
#   - every policy of the administrative template reaches the program;
#   - the uninstaller removes the program, its shortcut and its registry
#     entries, and keeps an edited settings file.
#   [SIGNED_BY=CA.pem] [MSI=PACKAGE.msi] installed_program.sh SETUP.EXE PROBE.EXE WORK-DIR [SCREENSHOT-DIR]
# WORK-DIR keeps a pristine Wine prefix between runs, copied afresh each run.
set -u
setup=$(realpath "${1:?usage: installed_program.sh SETUP.EXE PROBE.EXE WORK-DIR [SHOTS]}")
probe=$(realpath "${2:?}")
work=$(realpath -m "${3:?}")
shots=${4:+$(realpath -m "$4")}
for tool in wine wineserver Xvfb xdpyinfo xdotool xprop import convert tesseract wrestool \
    x86_64-w64-mingw32-objdump iconv; do
    command -v "$tool" >/dev/null || { echo "windows: $tool is missing"; exit 1; }
done
mkdir -p "$work" ${shots:+"$shots"}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

xvfb="" app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
fail() {
    echo "windows: $*"
    [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null &&
        echo "windows: the screen at the failure: $work/failure.png"
    [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" | tail -20
    exit 1
}
step() { echo "windows: $*"; }
# Waits up to a minute for a command to succeed: Wine on a busy machine can
# take seconds to start or paint.
wait_until() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

. "$(dirname "$0")/wine_prefix.sh"
fresh_prefix "$work" || fail "wineboot could not make a prefix"
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Quillfen1"
settings="$drive_c/ProgramData/Quillfen1/quillfen1.conf"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillfen 1.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillfen1'

. "$(dirname "$0")/../lib/virtual_display.sh"
start_virtual_display 1024x768 "$work/display" || fail "the virtual display did not start"
wineserver -p 2>/dev/null

# --- Silent installation ---------------------------------------------------
timeout 180 wine "$setup" /S || fail "the silent installation failed ($?)"
for file in quillfen1.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installation lacks $file"
done
[ -f "$shortcut" ] || fail "the installation made no Start-menu shortcut"
cmp -s "$settings" "$folder/quillfen1-example.conf" || fail "no example settings file in ProgramData"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = 3.0.0 ] ||
    fail "Add/Remove Programs does not list version 3.0.0"
[ "$(reg_value "$uninstall_key" DisplayName)" = "Quillfen 1" ] || fail "Add/Remove Programs lacks the name"
step "installed silently into C:\\Program Files\\Quillfen1, with shortcut, settings and uninstaller"
# A signed installer (SIGNED_BY names the authority's certificate) installs
# signed files, the uninstaller it writes included.
if [ -n "${SIGNED_BY:-}" ]; then
    for file in quillfen1.exe quillfen1-speech.dll Qt6Core.dll uninstall.exe; do
        osslsigncode verify -CAfile "$SIGNED_BY" -in "$folder/$file" >/dev/null 2>&1 ||
            fail "the installed $file is not signed by the certificate"
    done
    step "the installed program, its libraries and the uninstaller are signed"
fi

# The program as Explorer sees it: a windows program (no console window
# beside it), its icon, and the version resource with its names.
exe="$folder/quillfen1.exe"
x86_64-w64-mingw32-objdump -p "$exe" | grep -q '^Subsystem.*(Windows GUI)' ||
    fail "quillfen1.exe is not a Windows GUI program"
wrestool -l -t14 "$exe" | grep -q group_icon || fail "quillfen1.exe carries no icon"
version_info=$(wrestool -x --raw -t16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -c '[:print:]' '\n')
for entry in ProductName 'Quillfen 1' ProductVersion 3.0.0 FileVersion 3.0.0.0; do
    grep -qxF -- "$entry" <<<"$version_info" || fail "the version resource lacks '$entry'"
done
step "quillfen1.exe is a Windows GUI program with its icon and version 3.0.0, \"Quillfen 1\""

# The uninstaller copies itself away and returns at once: wait for its work.
uninstall() {
    timeout 120 wine 'C:\Program Files\Quillfen1\uninstall.exe' /S || fail "the uninstaller failed"
    wait_until sh -c "[ ! -e '$folder' ]" || fail "the program folder is still there: $(ls "$folder")"
}
# A settings file as the installer left it goes with the program.
uninstall
[ ! -e "$drive_c/ProgramData/Quillfen1" ] || fail "the unedited settings file was left behind"
timeout 180 wine "$setup" /S || fail "installing after an uninstallation failed"
[ -f "$settings" ] || fail "installing again put no settings file"
step "uninstalled with the unedited settings file, installed again"

# An edited settings file survives an upgrade in place.
printf '\r\n# edited at this school\r\n' >>"$settings"
cp "$settings" "$work/edited.conf"
timeout 180 wine "$setup" /S || fail "installing a second time failed"
cmp -s "$settings" "$work/edited.conf" || fail "installing again overwrote the edited settings file"
[ "$(reg_value 'HKLM\Software\Quillfen1' InstallDir)" = 'C:\Program Files\Quillfen1' ] ||
    fail "installing again moved the program"
step "installed again in place; the edited settings file was kept"

# The System Information tool, named in the registry as Windows names it, and
# a recording handler for https links.
msinfo_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
wine reg add "$msinfo_key" /v PATH /t REG_SZ /d 'C:\windows\system32\msinfo32.exe' /f >/dev/null ||
    fail "could not register msinfo32"
mkdir -p "$drive_c/probe"
cp "$probe" "$drive_c/probe/link_probe.exe"
wine reg delete 'HKLM\Software\Classes\https' /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Classes\https' /v 'URL Protocol' /d '' /f >/dev/null &&
    wine reg add 'HKLM\Software\Classes\https\shell\open\command' /ve \
        /d '"C:\probe\link_probe.exe" "%1"' /f >/dev/null || fail "could not register the link probe"
link_out=$work/link.txt
rm -f "$link_out"

# --- The program -------------------------------------------------------------
shot() { import -window root "$work/shot.png" 2>/dev/null; }
keep_shot() { [ -n "$shots" ] && cp "$work/shot.png" "$shots/$1.png"; return 0; }
colour_at() {  # X Y on the display
    convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}
# The bounding box "W H X Y" of the pixels of one colour on the display, or
# below a line of it.
extent_of() {  # COLOUR [TOP]
    local top=${2:-0}
    convert "$work/shot.png" -crop "${screen_w}x$((screen_h - top))+0+$top" +repage \
        -fill black +opaque "$1" -fill white -opaque "$1" -trim \
        -format '%w %h %X %Y\n' info: 2>/dev/null | tr -d '+' |
        awk -v top="$top" '{ print $1, $2, $3, $4 + top }'
}
# The text in a part of the display, read at four times its size.
text_in() {  # W H X Y
    convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -resize 400% -colorspace Gray \
        "$work/ocr.png" 2>/dev/null && tesseract "$work/ocr.png" - 2>/dev/null | tr -s ' \n' ' '
}
start_program() {  # [NAME=VALUE]... [-- ARGUMENT...]: more environment, and the program's arguments
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
    [ "${1:-}" = -- ] && shift
    : >"$work/program.log"
    env "${environment[@]}" QUILLFEN_PROBE_OUT="$(winpath "$link_out")" \
        wine 'C:\Program Files\Quillfen1\quillfen1.exe' "$@" >>"$work/program.log" 2>&1 &
    app=$!
    window=
    find_window() { window=$(xdotool search --name '^Quillfen 1' 2>/dev/null | head -1); [ -n "$window" ]; }
    wait_until find_window || fail "no window 'Quillfen 1' appeared"
}
ended_with_zero() {  # HOW
    wait_until sh -c "! kill -0 $app 2>/dev/null" || fail "the program did not end after Exit $1"
    wait "$app"
    local status=$?
    app=
    [ "$status" -eq 0 ] || fail "the program ended with status $status after Exit $1"
}

welcome='#C0FFFF' white='#FFFFFF' example='#FFFF00' icon_grey='#C0C0C0' dialog_grey='#F0F0F0'
# The practice screens' colours, Type 1 to 4.
colours=("" '#FFC0C0' '#FFE0C0' '#FFFFC0' '#C0FFC0')
type1=${colours[1]}
screen_w=1024 screen_h=768
# The screen in front, told by the colour of a spot where no control stands.
in_front() { shot && [ "$(colour_at 1000 740)" = "$1" ]; }
# The client area of the screen in front: its colour's extent.
read_screen() {  # COLOUR [TOP]: below TOP, where the menu bar's colour may be the same
    shot && read -r form_w form_h form_x form_y < <(extent_of "$1" "${2:-0}")
}
# The captions of the menu bar: the middle of each group of columns with black pixels, one "X" a
# line; blanks within a caption are narrower than the space between two. The
# icon a maximised screen puts at the bar's left has no black and is passed.
menu_items() {
    convert "$work/shot.png" -crop "$((screen_w - bar_x))x16+$bar_x+$((bar - 18))" +repage \
        -fuzz 15% -fill white +opaque black -colorspace Gray -negate \
        -scale "${screen_w}x1!" -depth 8 txt:- 2>/dev/null |
        awk -F'[,:() ]+' 'BEGIN { a = -1 }
            NR > 1 && $3 > 0 { if (a < 0 || $1 - b > 8) { if (a >= 0) print int((a + b) / 2); a = $1 } b = $1 }
            END { if (a >= 0) print int((a + b) / 2) }'
}
click_menu() {  # INDEX (from 1) of a caption in the menu bar
    local x
    shot
    x=$(menu_items | sed -n "${1}p")
    [ -n "$x" ] || fail "the menu bar has no caption number $1"
    xdotool mousemove $((bar_x + x)) $((bar - 10)) click 1
}
click_form() {  # X Y in the client area of the screen in front
    xdotool mousemove $((form_x + $1)) $((form_y + $2)) click 1
}
message_box() {  # the window of a message box titled "Quillfen1"
    box=$(xdotool search --name '^Quillfen1$' 2>/dev/null | head -1)
    [ -n "$box" ]
}
# Reads the message box's text and answers it with Return.
answer_message() {  # EXPECTED-TEXT
    wait_until message_box || fail "no message box appeared (expected '$1')"
    sleep 0.5
    shot
    eval "$(xdotool getwindowgeometry --shell "$box")"
    local text
    text=$(text_in "$WIDTH" "$HEIGHT" "$X" "$Y")
    [[ "$text" == *"$1"* ]] || fail "the message box reads '$text', not '$1'"
    keep_shot "${2:-message}"
    xdotool key Return
    wait_until sh -c "! xdotool search --name '^Quillfen1\$' >/dev/null 2>&1" ||
        fail "the message box did not close"
}

start_program
wait_until in_front "$welcome" || fail "the welcome screen did not show"
read_screen "$welcome"
[ "$(xdotool getwindowname "$window")" = "Quillfen 1" ] || fail "the caption is not 'Quillfen 1'"
eval "$(xdotool getwindowgeometry --shell "$window")"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ ||
    [ "$WIDTH" -ge $((screen_w - 8)) ] || fail "the window is not maximised (${WIDTH}x$HEIGHT)"
[ "$form_w" -ge $((screen_w - 8)) ] && [ "$form_h" -ge $((screen_h - 60)) ] ||
    fail "the welcome screen does not fill the window (${form_w}x$form_h)"
text=$(text_in 700 130 $((form_x + form_w / 2 - 350)) $((form_y + 70)))
[[ "$text" == *"Quillfen 1"* ]] || fail "the welcome screen reads '$text'"
keep_shot welcome
# The menu bar lies right above the welcome screen, which fills the window
# below it: its captions are read from the 16 rows above the screen's top.
bar=$form_y bar_x=$form_x
step "the window 'Quillfen 1' came up maximised with the welcome screen"

# Type 1: the problem drawn, x + A = B with whole A and B from 2 to 11 either
# sign, is read off its panel; A is subtracted from both sides and checked.
click_menu 2
wait_until in_front "$type1" || fail "the Type 1 screen did not open"
read_screen "$type1"
wait_until sh -c "[ \"\$(xdotool getwindowname $window)\" = 'Quillfen 1 - [Type 1 Equations]' ]" ||
    fail "caption '$(xdotool getwindowname "$window")' with the Type 1 screen"
# The equation on its panel as one line of X, digits, signs and "=", blanks
# left out. Tesseract is held to those characters; a reading at one size can
# take a stray mark for a digit ("= 5" as "=95"), so the panel is read at
# several sizes and a problem counts only when two readings agree.
panel_text() {  # SCALE
    convert "$work/shot.png" -crop "480x72+$((form_x + 96))+$((form_y + 108))" +repage \
        -colorspace Gray -resize "$1%" -threshold 50% "$work/panel.png" 2>/dev/null &&
        tesseract "$work/panel.png" - --psm 7 -c tessedit_char_whitelist='X0123456789+-=' \
            2>/dev/null | tr -d ' \n'
}
scales="300 150 500 200 100 400"
equation_reads() {  # TEXT, as an extended regular expression
    local scale
    shot || return 1
    for scale in $scales; do
        seen=$(panel_text "$scale")
        [[ "$seen" =~ ^$1$ ]] && return 0
    done
    return 1
}
# A problem x + A = B as drawn: whole A and B from 2 to 11, either sign.
# Every size is read; the reading most sizes agree on counts, given two at
# least. Tesseract drops a thin minus sign far more often than it makes one
# up, so of two readings of the same digits the one with a minus more wins.
problem_drawn() {
    local scale number best= most=0 count reading
    local -A tally=()
    shot || return 1
    for scale in $scales; do
        seen=$(panel_text "$scale")
        [[ "$seen" =~ ^X([+-])([0-9]+)=(-?)([0-9]+)$ ]] || continue
        for number in "${BASH_REMATCH[2]}" "${BASH_REMATCH[4]}"; do
            [ "$number" -ge 2 ] && [ "$number" -le 11 ] || continue 2
        done
        count=$((${tally[$seen]:-0} + 1))
        tally[$seen]=$count
        if [ "$count" -gt "$most" ]; then most=$count best=$seen; fi
    done
    seen="${!tally[*]}"
    [ "$most" -ge 2 ] || return 1
    for reading in "${!tally[@]}"; do
        if [ "${reading//-/}" = "${best//-/}" ] && [ "${#reading}" -gt "${#best}" ]; then
            best=$reading
        fi
    done
    [[ "$best" =~ ^X([+-])([0-9]+)=(-?)([0-9]+)$ ]] || return 1
    a=$((${BASH_REMATCH[1]}${BASH_REMATCH[2]})) b=$((${BASH_REMATCH[3]}${BASH_REMATCH[4]}))
}
# One problem on the Type 1 screen in front, drawn, read, solved by
# subtracting A and checked, in the program's language: the answer display's
# word (a part of it that Tesseract reads surely) and the judgement.
walk_type1() {  # ANSWER-WORD JUDGEMENT SHOT-NAME
    click_form 434 308                          # Next Problem
    wait_until problem_drawn || fail "no problem x + A = B was drawn (read: $seen)"
    answer=$((b - a))
    # After a subtraction the left side is x alone and the right side shows "+"
    # before a positive number, "-" before a negative one, and "0" alone.
    if [ "$answer" -gt 0 ]; then shown="X=\\+$answer"; else shown="X=$answer"; fi
    click_form 228 211                          # the left field
    xdotool type -- "$a"
    xdotool key Tab
    xdotool type -- "$a"
    click_form 60 303                           # Subtract
    click_form 266 268                          # Do Operation
    wait_until equation_reads "$shown" ||
        fail "subtracting $a from x + $a = $b did not give x = $answer (read: $seen)"
    click_form 434 268                          # Check Answer
    # The answer display, shown above the message box while it waits.
    wait_until message_box || fail "Check Answer showed no message box"
    sleep 0.5
    shot
    text=$(text_in 300 40 $((form_x + 130)) $((form_y + 64)) | sed 's/[—–]/-/g')
    [[ "${text//[[:space:]]/}" == *"$1"*"X=$answer" ]] || fail "the answer display reads '$text', not X = $answer"
    answer_message "$2" "$3"
    wait_until in_front "$type1" || fail "the Type 1 screen is not in front after the message"
}
walk_type1 Answer "Correct Answer" type1-judged
keep_shot type1
step "Type 1: x + $a = $b drawn and read, $a subtracted, judged correct, the answer shown: $text"

# A practice screen's worked example, from its own Help menu, and its Exit
# back to the welcome screen.
# The example counts once it is painted whole, not at its first yellow pixel.
example_shown() {
    shot && read -r ex_w ex_h _ < <(extent_of "$example") && [ "$ex_w" -ge 300 ] && [ "$ex_h" -ge 150 ]
}
example_and_exit() {  # NUMBER COLOUR of the practice screen in front
    click_menu 1
    wait_until example_shown ||
        fail "the worked example of Type $1 did not open (yellow ${ex_w:-?} x ${ex_h:-?})"
    keep_shot "worked-example-$1"
    read_screen "$white" "$bar"
    click_menu 1                                # its Exit, its only menu
    wait_until in_front "$2" || fail "the worked example's Exit did not lead back to Type $1"
    read_screen "$2"
    click_menu 2                                # the practice screen's Exit
    wait_until in_front "$welcome" || fail "Exit from Type $1 did not bring the welcome screen back"
    read_screen "$welcome"
}
example_and_exit 1 "$type1"
# The other practice screens, each from the welcome screen's menu, counted
# once in front and painted across the whole window.
practice_shown() {  # COLOUR
    in_front "$1" && read_screen "$1" && [ "$form_w" -ge $((screen_w - 8)) ]
}
for number in 2 3 4; do
    click_menu $((number + 1))
    wait_until practice_shown "${colours[number]}" ||
        fail "the Type $number screen did not open (${form_w:-?} wide)"
    keep_shot "type$number"
    example_and_exit "$number" "${colours[number]}"
done
step "Type 1 to 4 and their worked examples opened and closed; Exit led back to the welcome screen"

# Help, General: the information screen and its link.
click_menu 1
sleep 0.5
xdotool key Down Return
wait_until in_front "$white" || fail "the general information screen did not open"
read_screen "$white" "$bar"
keep_shot general-information
click_form 400 130                              # the link
wait_until test -s "$link_out" || fail "the link did not reach the registered https handler"
seen=$(cat "$link_out")
[[ "$seen" == *' "https://www.marlowick.example.com/software"' ]] ||
    fail "the https handler was given: $seen"
# Starting the handler leaves the window inactive, its menu greyed: a click
# on a bare spot activates it again, and its menu turns black.
menu_active() { shot && [ -n "$(menu_items)" ]; }
activate() { xdotool mousemove 1000 740 click 1; sleep 1; menu_active; }
wait_until activate || fail "the window did not become active again after the link"
click_menu 1                                    # its Exit
wait_until in_front "$welcome" || fail "the information screen's Exit did not lead back"
read_screen "$welcome"
step "the general information screen's link reached the shell's https handler: $seen"

# Help, Solutions: the other information screen, its text read back whole.
click_menu 1
sleep 0.5
xdotool key Down Down Return
wait_until in_front "$white" || fail "the solutions information screen did not open"
read_screen "$white" "$bar"
sleep 0.5
shot
text=$(text_in "$form_w" 300 "$form_x" "$form_y")
[[ "$text" == *"Quillfen 1 is designed to teach"* ]] || fail "the solutions screen reads '$text'"
keep_shot solutions-information
click_menu 1                                    # its Exit
wait_until in_front "$welcome" || fail "the solutions screen's Exit did not lead back"
read_screen "$welcome"
step "the solutions information screen opened, read and closed"

# About: every capital letter drawn, System Info through the registry. The
# about box is found by its client area's light grey, 391 x 275 and whatever
# of the frame shares it above, and told by its icon's grey box at (8, 16).
click_menu 6
about_box() {
    shot && read -r about_w about_h about_x about_y < <(extent_of "$dialog_grey" "$bar") &&
        [ "$about_w" -ge 388 ] && [ "$about_w" -le 394 ] && [ "$about_h" -ge 275 ] &&
        form_x=$((about_x + about_w - 391)) form_y=$((about_y + about_h - 275)) &&
        [ "$(colour_at $((form_x + 12)) $((form_y + 20)))" = "$icon_grey" ]
}
wait_until about_box || fail "the about box did not open (light grey ${about_w:-?} x ${about_h:-?})"
text=$(text_in 391 275 "$form_x" "$form_y")
for words in "Quillfen" "Version 3.0.0" "MARLOWICK ASSOCIATES" "System Info"; do
    [[ "$text" == *"$words"* ]] || fail "the about box lacks '$words': it reads '$text'"
done
keep_shot about
click_form 332 232                              # System Info...
msinfo() { msinfo=$(xdotool search --name 'System Information' 2>/dev/null | head -1); [ -n "$msinfo" ]; }
wait_until msinfo || fail "System Info did not start msinfo32"
sleep 1
shot && keep_shot msinfo32
eval "$(xdotool getwindowgeometry --shell "$msinfo")"
xdotool mousemove $((X + WIDTH - 80)) $((Y + HEIGHT - 24)) click 1   # its OK
wait_until sh -c "! xdotool search --name 'System Information' >/dev/null 2>&1" ||
    fail "msinfo32 did not close"
wine reg delete "$msinfo_key" /v PATH /f >/dev/null 2>&1
click_form 332 232
answer_message "System Information Is Unavailable At This Time" sysinfo-unavailable
click_form 380 262                              # a bare spot of the about box,
xdotool key Escape                              # then Esc, its OK
wait_until in_front "$welcome" || fail "Esc did not close the about box"
read_screen "$welcome"
step "about box read whole; System Info started msinfo32, then said it is unavailable"

click_menu 7                                    # Exit
ended_with_zero "by mouse"
step "Exit by mouse ended the program with status 0"

start_program
wait_until in_front "$welcome" || fail "the welcome screen did not show again"
xdotool key alt                                 # into the menu bar, then to its last
sleep 0.3
xdotool key Left Return
ended_with_zero "by keyboard"
step "Exit by keyboard ended the program with status 0"

# The installed program in German: Wine gives it the interface language of
# the locale it starts in, and the program finds its catalogue beside it.
start_program LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
wait_until in_front "$welcome" || fail "the welcome screen did not show in German"
read_screen "$welcome"
text=$(text_in "$form_w" 18 "$form_x" $((form_y - 18)))
[[ "$text" == *Hilfe* && "$text" == *Beenden* ]] || fail "the German menu bar reads '$text'"
keep_shot welcome-de
xdotool key alt
sleep 0.3
xdotool key Left Return
ended_with_zero "in German"
step "in a German locale the installed program speaks German: its menu bar reads '$text'"

# --- A lesson ------------------------------------------------------------------
# A default lesson set by Group Policy in the machine's policy key: the
# program reports it, and opens its screen ready; a lesson on the command line
# is taken whole instead; a value the policy key gives that the program does
# not take is ignored and reported, never a failed start.
policy='HKLM\Software\Policies\Quillfen1'
wine reg add "$policy" /v lesson_type /t REG_DWORD /d 2 /f >/dev/null &&
    wine reg add "$policy" /v lesson_range /t REG_SZ /d 20 /f >/dev/null &&
    wine reg add "$policy" /v lesson_test /t REG_DWORD /d 3 /f >/dev/null ||
    fail "the policy key could not be written"
check_settings() {  # STATUS: --check-settings' report into $work/settings.txt
    timeout 60 wine 'C:\Program Files\Quillfen1\quillfen1.exe' --check-settings \
        >"$work/settings.txt" 2>>"$work/program.log"
    local status=$?
    sed -i 's/\r$//' "$work/settings.txt"  # Windows' line ends
    [ "$status" -eq "$1" ] || fail "--check-settings ended with $status, not $1: $(cat "$work/settings.txt")"
}
check_settings 0
grep -qF 'lesson: type 2, range 0-20, a test of 3 problems, not locked (the policy key)' "$work/settings.txt" ||
    fail "--check-settings does not report the policy's lesson: $(cat "$work/settings.txt")"
grep -qF 'the policy key HKEY_LOCAL_MACHINE\Software\Policies\Quillfen1: lesson_type = 2, lesson_range = 20, lesson_test = 3' \
    "$work/settings.txt" || fail "--check-settings does not say what the policy key gave: $(cat "$work/settings.txt")"
step "--check-settings reports the lesson the policy key sets"
leave_practice_and_exit() {  # the practice screen's Exit, then the main Exit, by keyboard
    xdotool key alt
    sleep 0.3
    xdotool key Left Return
    wait_until in_front "$welcome" || fail "the practice screen's Exit did not lead to the welcome screen"
    xdotool key alt
    sleep 0.3
    xdotool key Left Return
    ended_with_zero "$1"
}
start_program
wait_until in_front "${colours[2]}" || fail "the policy's lesson did not open the Type 2 screen"
wait_until sh -c "[ \"\$(xdotool getwindowname $window)\" = 'Quillfen 1 - [Type 2 Equations]' ]" ||
    fail "caption '$(xdotool getwindowname "$window")' with the policy's lesson"
keep_shot lesson-policy
leave_practice_and_exit "after the policy's lesson"
step "the policy key's lesson opened the Type 2 screen ready"
start_program -- --type 3 --range 50 --lock
wait_until in_front "${colours[3]}" || fail "the command line's lesson did not open the Type 3 screen"
leave_practice_and_exit "after the command line's lesson"
step "a lesson on the command line wins over the policy key's"
wine reg add "$policy" /v lesson_range /t REG_SZ /d 30 /f >/dev/null
check_settings 2
grep -qF 'lesson_range = 30: range takes 10, 20, 50 or 100' "$work/settings.txt" ||
    fail "--check-settings does not report the faulty value: $(cat "$work/settings.txt")"
start_program
wait_until in_front "$welcome" || fail "with a faulty policy lesson the program did not start on its welcome screen"
xdotool key alt
sleep 0.3
xdotool key Left Return
ended_with_zero "after a faulty policy lesson"
wine reg delete "$policy" /f >/dev/null
step "a faulty value in the policy key is reported and ignored with its lesson; the program starts as usual"

# Every policy of the administrative template, set as Group Policy writes it
# (tools/windows/policy_templates.py: the last item of a list, the enabled
# value, the greatest number a box takes): the program takes each from the
# policy key.
templates=$(dirname "$0")/../../tools/windows/policy_templates.py
policies=$(/usr/bin/python3 "$templates" registry) || fail "the administrative template's values could not be read"
while read -r name type data; do
    wine reg add "$policy" /v "$name" /t "$type" /d "$data" /f >/dev/null || fail "the policy $name could not be set"
done <<<"$policies"
check_settings 0
given=$(grep -F 'the policy key HKEY_LOCAL_MACHINE' "$work/settings.txt")
while read -r name type data; do
    grep -qF "$name = $data" <<<"$given" || fail "--check-settings does not say the policy key gave $name = $data"
    case $name in
        lesson_*) ;;  # the lesson is reported whole, below
        *) grep -qxF "  $name = $data (the policy key)" "$work/settings.txt" ||
            fail "$name = $data from the policy key is not in force: $(cat "$work/settings.txt")" ;;
    esac
done <<<"$policies"
grep -qxF '  lesson: type 4, range 0-100, a test of 100 problems, pass mark 100%, locked (the policy key)' \
    "$work/settings.txt" || fail "the template's lesson is not in force: $(cat "$work/settings.txt")"
wine reg delete "$policy" /f >/dev/null
step "each of the $(wc -l <<<"$policies") policies of the administrative template is taken from the policy key"

# --- Uninstallation ----------------------------------------------------------
uninstall
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still in the registry"
wine reg query 'HKLM\Software\Quillfen1' >/dev/null 2>&1 && fail "the program's key is still in the registry"
cmp -s "$settings" "$work/edited.conf" || fail "the uninstaller did not keep the edited settings file"
step "uninstalled: folder, shortcut and registry entries gone, the edited settings file kept"

# --- The Windows Installer package ------------------------------------------------
# With MSI naming the package: installed silently with LANGUAGE=de, the
# installed program speaks German from the installation key and a problem is
# walked as above; then removed silently. (tests/windows/msi.sh proves the
# package's upgrade, refusals and removal in full.)
if [ -n "${MSI:-}" ]; then
    timeout 300 wine msiexec /i "$(winpath "$MSI")" /qn LANGUAGE=de
    status=$?
    msiexec_done "$status" || fail "the package did not install: msiexec ended with $status"
    [ -f "$folder/quillfen1.exe" ] || fail "the package installed no program"
    start_program
    wait_until in_front "$welcome" || fail "the package's program showed no welcome screen"
    read_screen "$welcome"
    bar=$form_y bar_x=$form_x
    menu=$(text_in "$form_w" 18 "$form_x" $((form_y - 18)))
    [[ "$menu" == *Hilfe* && "$menu" == *Beenden* ]] || fail "with LANGUAGE=de the menu bar reads '$menu'"
    click_menu 2
    wait_until in_front "$type1" || fail "the package's program did not open Type 1"
    read_screen "$type1"
    walk_type1 sung "Richtige Antwort" msi-type1-judged
    leave_practice_and_exit "from the package's program"
    step "the package installed with LANGUAGE=de: the menu bar reads '$menu'; x + $a = $b solved and judged \"Richtige Antwort\""
    timeout 300 wine msiexec /x "$(winpath "$MSI")" /qn
    status=$?
    msiexec_done "$status" || fail "the package was not removed: msiexec ended with $status"
    [ ! -f "$folder/quillfen1.exe" ] || fail "the package's removal left the program"
    step "the package removed silently"
fi
