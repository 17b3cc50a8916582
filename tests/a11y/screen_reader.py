"""An AT-SPI client in the place of a screen reader.

Run inside a private D-Bus session on a virtual X display (screen_reader.sh
sets both up). Starts the accessibility bus, a window manager and the real
program with accessibility on, then from the keyboard alone: opens Type 1,
draws a problem, does a step and undoes it, checks a wrong and a right answer
and turns test mode on; and it opens every other screen. The problems are the
program's own random draws: like a student with a screen reader, the client
reads each equation from the accessible tree and works out the steps and the
answer itself. It
checks from the accessible tree that every control a student reaches has a
name and the right role, and from the events a screen reader receives that the
sentences it speaks arrive, on the control with the focus, with the equation
the screen shows. Last, a teacher's lesson from the command line: its screen
opens ready, and a test of one problem ends with its result, read and named.

    /usr/bin/python3 screen_reader.py PATH-TO-quillfen1 [ORCA-DEBUG-LOG]
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT = 15  # seconds any one condition may take before the test fails

# Roles a control the student reaches may have, and the roles of the
# controls a screen must offer, by name.
REACHABLE_ROLES = {"push button", "radio button", "text", "link"}
PRACTICE_CONTROLS = (
    [("radio button", name) for name in ("0-10", "0-20", "0-50", "0-100")]
    + [("text", "Number for the left side"), ("text", "Number for the right side")]
    + [("radio button", name) for name in ("Add", "Substract", "Multiply", "Divide")]
    + [("push button", name) for name in ("Do Operation", "UnDo Last Operation",
                                          "Start Over", "Check Answer", "Next Problem",
                                          "No Test", "Test Me")])

LEFT_FIELD = ("text", "Number for the left side")
NEXT_PROBLEM = ("push button", "Next Problem")

FOCUSED = "object:state-changed:focused"
DESCRIPTION = "object:property-change:accessible-description"
NAME = "object:property-change:accessible-name"
CHECKED = "object:state-changed:checked"
SHOWING = "object:state-changed:showing"
TEXT_CHANGED = "object:text-changed"


class Failure(Exception):
    pass


class Event:
    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.data = None
        self.source = event.source
        try:
            self.role = event.source.getRoleName()
            self.name = event.source.name
            if event.type == DESCRIPTION:
                self.data = event.source.description
            self.showing = event.source.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:  # the object went while the event travelled
            self.role = self.name = self.showing = None

    def __repr__(self):
        return f"{self.type} [{self.role}] {self.name!r} {self.data!r}"


events = []
processes = []
log_dir = os.environ.get("QUILLFEN_SCREEN_READER_LOG", "/tmp")
steps = []  # what was checked, with how long it took


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            recent = "\n    ".join(repr(e) for e in events[-15:])
            raise Failure(f"waited {timeout} s for {what}; last events:\n    {recent}")
        time.sleep(0.02)


def start(arguments, log, **options):
    output = open(os.path.join(log_dir, log), "w")
    process = subprocess.Popen(arguments, stdout=output, stderr=subprocess.STDOUT, **options)
    processes.append(process)
    return process


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=WAIT)


# With Orca listening, the keys come at a pace Orca keeps up with.
pace = 0


def key(*keys):
    xdotool("key", "--delay", "40", *keys)
    time.sleep(pace)


def type_text(text):
    xdotool("type", "--delay", "40", "--", text)
    time.sleep(pace)


def states(accessible):
    state = accessible.getState()
    return {name for name, value in (("showing", pyatspi.STATE_SHOWING),
                                     ("focusable", pyatspi.STATE_FOCUSABLE),
                                     ("focused", pyatspi.STATE_FOCUSED),
                                     ("checked", pyatspi.STATE_CHECKED),
                                     ("enabled", pyatspi.STATE_ENABLED))
            if state.contains(value)}


def walk(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quillfen1":
            return app
    return None


def screen(caption):
    """The frame of an open screen, by its caption."""
    app = application()
    if app is None:
        return None
    for accessible in walk(app):
        if accessible.getRoleName() == "frame" and accessible.name == caption:
            return accessible
    return None


def focus():
    """The object the last focus event went to."""
    for event in reversed(events):
        if event.type == FOCUSED and event.detail1 == 1:
            return event
    return None


def expect_focus(role, name):
    wait_for(f"the focus on [{role}] {name!r}",
             lambda: (f := focus()) and f.role == role and f.name == name)


def tab_to(role, name, limit=25):
    """Presses Tab until the focus is on the control."""
    for _ in range(limit):
        before = len(events)
        key("Tab")
        try:
            wait_for("the focus to move", lambda: any(
                e.type == FOCUSED and e.detail1 == 1 for e in events[before:]), timeout=3)
        except Failure:
            pass
        current = focus()
        if current and current.role == role and current.name == name:
            return
    raise Failure(f"Tab never reached [{role}] {name!r}")


def spoken_since(mark, sentence):
    """The event that gives the sentence to a screen reader, once it came:
    the description of a control, or a notification shown."""
    for event in events[mark:]:
        if event.type == DESCRIPTION and event.data == sentence:
            return event
        if event.type == SHOWING and event.detail1 == 1 and event.role == "notification" \
                and event.name == sentence:
            return event
    return None


def expect_spoken(mark, sentence, on=None):
    """The sentence reaches the screen reader: read with the control the focus
    moves to, [role, name] given as on, or else announced as a notification
    while the focus stays."""
    started = time.monotonic()
    event = wait_for(f"the sentence {sentence!r}", lambda: spoken_since(mark, sentence))
    if on:
        if (event.type, event.role, event.name) != (DESCRIPTION, *on):
            raise Failure(f"{sentence!r} came as {event}, not on {on}")
        wait_for(f"the focus on {on}, which carries {sentence!r}",
                 lambda: "focused" in states(event.source))
    elif event.type != SHOWING:
        raise Failure(f"{sentence!r} came as {event}, not as a notification")
    steps.append((sentence, time.monotonic() - started))
    return event


def shown_equation(frame):
    """What the screen shows as the equation: its labels from the panel up to
    the student's row, blanks left out."""
    parts = []
    for accessible in walk(frame):
        role = accessible.getRoleName()
        if role == "text":
            break
        if role == "label" and "showing" in states(accessible) and not \
                accessible.name.startswith("Answer"):
            parts.append(accessible.name)
    return "".join("".join(parts).split())


def expect_equation(frame, sentence):
    """The spoken equation is the one on the screen, blanks aside; a plus sign
    that only starts the right-hand side is not spoken."""
    shown = shown_equation(frame).replace("=+", "=")
    if shown != "".join(sentence.split()):
        raise Failure(f"spoken {sentence!r} but the screen shows {shown!r}")


def check_reachable(frame, caption, required=()):
    """Every control the student can reach has a name and the role of what it
    is; no option is a check box and the screen's frame is no stop."""
    found = set()
    for accessible in walk(frame):
        role = accessible.getRoleName()
        state = states(accessible)
        if role == "check box":
            raise Failure(f"{caption}: {accessible.name!r} is reported as a check box")
        if "showing" not in state or "focusable" not in state:
            continue
        if role not in REACHABLE_ROLES:
            raise Failure(f"{caption}: a reachable control has the role {role!r}")
        if not accessible.name.strip():
            raise Failure(f"{caption}: a reachable {role} has no name")
        found.add((role, accessible.name))
    missing = [control for control in required if control not in found]
    if missing:
        raise Failure(f"{caption}: no reachable {missing}")
    return found


def check_reading_order(frame, caption):
    """The texts of an information screen come in the order they stand on the
    screen, top to bottom, each readable line by line."""
    tops = []
    for accessible in walk(frame):
        if accessible.getRoleName() not in ("label", "link"):
            continue
        if "showing" not in states(accessible) or not accessible.name.strip():
            continue
        y = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[1]
        tops.append((y, accessible.name))
        if "\n" in accessible.name:
            text = accessible.queryText()
            line = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
            first = accessible.name.split("\n")[0]
            if line[0].rstrip("\n") != first:
                raise Failure(f"{caption}: the first line reads {line[0]!r}, not {first!r}")
    if len(tops) < 2:
        raise Failure(f"{caption}: only {len(tops)} texts to read")
    for (above, first), (below, second) in zip(tops, tops[1:]):
        if below + 4 < above:
            raise Failure(f"{caption}: {second!r} is read after {first!r} but stands above it")


def press_until(move, role, name, limit=10):
    """Presses the key until the focus is on the object, waiting each time for
    the focus to move."""
    for _ in range(limit):
        current = focus()
        if current and current.role == role and current.name == name:
            return
        mark = len(events)
        key(move)
        wait_for(f"the focus to move on from {current}", lambda: any(
            e.type == FOCUSED and e.detail1 == 1 for e in events[mark:]), timeout=5)
    raise Failure(f"{move} never reached [{role}] {name!r}")


def menu(name, item=None):
    """A command of the menu bar shown: F10, Right to it, Down to an item of
    its drop-down, Enter."""
    for attempt in range(3):
        mark = len(events)
        key("F10")
        try:
            wait_for("the menu bar", lambda: any(
                e.type == FOCUSED and e.role == "menu item" for e in events[mark:]), timeout=5)
            break
        except Failure:
            if attempt == 2:
                raise
    press_until("Right", "menu item", name)
    if item:
        press_until("Down", "menu item", item)
    key("Return")


def open_screen(name, caption, item=None):
    menu(name, item)
    wait_for(f"the screen {caption!r}",
             lambda: (f := screen(caption)) is not None and "showing" in states(f))
    return screen(caption)


def answer_message(mark, text):
    """A message box comes up with the text; Enter closes it."""
    wait_for(f"the message box {text!r}", lambda: (f := focus()) and f.role == "push button"
             and f.name == "OK" and any(e.type == FOCUSED and e.name == "OK"
                                        for e in events[mark:]))
    app = application()
    if not any(a.getRoleName() == "label" and a.name == text and "showing" in states(a)
               for a in walk(app)):
        raise Failure(f"no message box reads {text!r}")
    key("Return")


def equation(a, b):
    """x + a = b as the program speaks it: the constant with its sign, none
    when it is 0, and the right side as it stands."""
    left = "X" if a == 0 else f"X {'+' if a > 0 else '-'} {abs(a)}"
    return f"{left} = {b}"


def new_problem(frame, mark):
    """The problem just drawn, read from the screen as a screen reader reads
    it once it is announced: x + a = b, whole numbers, a not 0. Its sentence
    comes on the student's first field, where the focus goes."""
    wait_for("a new problem to be spoken", lambda: any(
        e.type == DESCRIPTION and (e.data or "").startswith("New problem: ")
        for e in events[mark:]))
    shown = shown_equation(frame)
    found = re.fullmatch(r"X([+-]\d+)=([+-]?\d+)", shown)
    if not found:
        raise Failure(f"the screen shows {shown!r}, no problem of the form X + A = B")
    a, b = int(found[1]), int(found[2])
    if a == 0:
        raise Failure(f"the screen shows {shown!r}, a problem already solved")
    expect_spoken(mark, "New problem: " + equation(a, b), LEFT_FIELD)
    return a, b


def add_to_both_sides(number):
    """Types the number for both sides and selects Add."""
    type_text(str(number))
    key("Tab")
    expect_focus("text", "Number for the right side")
    type_text(str(number))
    tab_to("radio button", "Add")
    mark = len(events)
    key("space")
    wait_for("Add to be selected",
             lambda: any(e.type == CHECKED and e.name == "Add" and e.detail1 == 1
                         for e in events[mark:]) or
             "checked" in states(focus().source))


def solve(frame, a, b, score=""):
    """Adds -a to both sides, and checks the answer: judged right."""
    add_to_both_sides(-a)
    tab_to("push button", "Do Operation")
    mark = len(events)
    key("space")
    expect_spoken(mark, equation(0, b - a))
    expect_equation(frame, equation(0, b - a))
    tab_to("push button", "Check Answer")
    mark = len(events)
    key("space")
    answer_message(mark, "          Correct Answer          ")
    expect_spoken(mark, f"Correct Answer. Answer: X = {b - a}{score}", NEXT_PROBLEM)


def drill(frame):
    caption = "Type 1 Equations"
    opened = len(events)
    check_reachable(frame, caption, PRACTICE_CONTROLS)

    # A new problem: spoken on the student's first field, where the focus goes,
    # and the equation the screen shows.
    mark = len(events)
    key("space")
    a, b = new_problem(frame, mark)
    expect_equation(frame, equation(a, b))

    # A step that leaves a constant of 1 with the other sign, so that both
    # signs are spoken. Typing sends no names: nothing is renamed that did
    # not change.
    step = -1 - a if a > 0 else 1 - a
    mark = len(events)
    add_to_both_sides(step)
    renamed = [e for e in events[mark:] if e.type == NAME]
    if renamed:
        raise Failure(f"typing renamed {renamed}")

    # A step and its undoing: each new equation spoken.
    tab_to("push button", "Do Operation")
    mark = len(events)
    key("space")
    expect_spoken(mark, equation(a + step, b + step))
    expect_equation(frame, equation(a + step, b + step))
    # Renamed are only what changed: the left-hand constant and the right
    # side, and the notification.
    renamed = [e for e in events[mark:] if e.type == NAME]
    if len(renamed) > 3 or any(e.role not in ("label", "notification") for e in renamed):
        raise Failure(f"a step renamed {renamed}")
    tab_to("push button", "UnDo Last Operation")
    mark = len(events)
    key("space")
    expect_spoken(mark, equation(a, b))
    expect_equation(frame, equation(a, b))

    # A wrong answer: the message box, then the judgement with the answer.
    tab_to("push button", "Check Answer")
    mark = len(events)
    key("space")
    answer_message(mark, "     Sorry , wrong answer     ")
    expect_spoken(mark, f"Sorry , wrong answer. Answer: X = {b - a}", NEXT_PROBLEM)

    # A right answer.
    mark = len(events)
    key("space")
    a, b = new_problem(frame, mark)
    expect_equation(frame, equation(a, b))
    solve(frame, a, b)

    # Test mode; the Tab key goes on round the screen, not to its frame.
    tab_to("push button", "Test Me")
    mark = len(events)
    key("space")
    expect_spoken(mark, "Test mode on, the score is kept")
    key("Tab")
    expect_focus("radio button", "0-10")

    # A problem in test mode: the score is spoken with its captions.
    tab_to("push button", "Next Problem")
    mark = len(events)
    key("space")
    a, b = new_problem(frame, mark)
    solve(frame, a, b, ". No. Right 1, No. Wrong 0, Total 1, Percent 100")
    # Once the screen shows, nothing out of sight is renamed or changes its
    # text: not the hidden store of each side, not the answer or the score
    # while they are hidden.
    hidden = [e for e in events[opened:]
              if (e.type.startswith(TEXT_CHANGED) or e.type == NAME) and e.showing is False]
    if hidden:
        raise Failure(f"hidden controls sent {hidden[:3]}")
    scores = {a.name for a in walk(frame)
              if a.getRoleName() == "label" and "showing" in states(a)}
    for score in ("No. Right 1", "No. Wrong 0", "Total 1", "Percent 100"):
        if score not in scores:
            raise Failure(f"the score panel does not read {score!r}")


def other_screens():
    # The worked example of Type 1, from the practice screen's Help.
    help1 = open_screen("Help", "Help 1")
    check_reading_order(help1, "Help 1")
    menu("Exit")
    wait_for("Help 1 to close", lambda: screen("Help 1") is None)
    menu("Exit")
    wait_for("the Type 1 screen to close", lambda: screen("Type 1 Equations") is None)

    # The other practice screens, from the main menu.
    for name, caption in (("Type 2 ", "Type 2 Equations"), ("Type3", "Type 3 Equations"),
                          ("Type4", "Type 4 Equations")):
        frame = open_screen(name, caption)
        check_reachable(frame, caption, PRACTICE_CONTROLS)
        menu("Exit")
        wait_for(f"{caption} to close", lambda: screen(caption) is None)

    # The information screens and the about box: read in order, and the link
    # and System Info... reached with the Tab key.
    general = open_screen("Help", "Help 1 -- General Information", "General")
    check_reading_order(general, general.name)
    links = [a for a in walk(general) if a.getRoleName() == "link"]
    if not links or not links[0].name.strip():
        raise Failure("the general information screen has no named link")
    tab_to("link", links[0].name)
    check_reachable(general, general.name, [("link", links[0].name)])
    menu("Exit")
    wait_for("the general information screen to close",
             lambda: screen(general.name) is None)

    solutions = open_screen("Help", "Help1A", "Solutions")
    check_reading_order(solutions, solutions.name)
    menu("Exit")
    wait_for("the solutions screen to close", lambda: screen(solutions.name) is None)

    about = open_screen("About", "About Quillfen1")
    check_reading_order(about, "About Quillfen1")
    tab_to("push button", "System Info...")
    check_reachable(about, "About Quillfen1", [("push button", "OK"),
                                               ("push button", "System Info...")])


def show_program(program, environment, window_manager, welcome, log, arguments=()):
    """Starts the program and waits until its window is in front and active,
    the first screen (by its caption) showing."""
    process = start([program, *arguments], log, env=environment)
    wait_for("the first screen", lambda: (f := screen(welcome)) and "showing" in states(f))
    window = wait_for("the program's window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Quillfen 1"], capture_output=True,
        text=True).stdout.split())[0]
    # The window manager may still be starting, or may have given up on a
    # display that was not yet taking connections: it is started again then,
    # and asked until it brings the window to the front.
    def activated():
        if window_manager[-1].poll() is not None:
            window_manager.append(start(["openbox"], "openbox.log"))
        return subprocess.run(["xdotool", "windowactivate", "--sync", window],
                              capture_output=True, timeout=WAIT).returncode == 0
    wait_for("the window manager to bring the window to the front", activated)
    wait_for("the program's window to be active", lambda: any(
        a.getRoleName() == "frame" and a.getState().contains(pyatspi.STATE_ACTIVE)
        for a in application()))
    return process


def text_of(accessible):
    """The text an object holds, or "" for one without text."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, text.characterCount)


def result_page(dialog):
    """The result as the dialog's page holds it, named as its title."""
    return next((text_of(a) for a in walk(dialog)
                 if a.name == "Test result" and "Test result" in text_of(a)), "")


def a_lesson(program, environment, window_manager):
    """A teacher's lesson on the command line: its screen opens ready, with
    its range alone and the score panel, the main menu offers nothing else; a
    test of one problem played from the keyboard ends with its result, which
    the student names and closes."""
    caption = "Type 1 Equations"
    lesson = show_program(program, environment, window_manager, caption, "program-lesson.log",
                          ["--type", "1", "--range", "20", "--test", "1", "--pass", "50",
                           "--lock"])
    frame = screen(caption)
    ranges = {a.name: states(a) for a in walk(frame) if a.getRoleName() == "radio button"
              and a.name.startswith("0-")}
    if "checked" not in ranges.get("0-20", ()) or "enabled" in ranges.get("0-10", {"enabled"}):
        raise Failure(f"the lesson's range is not the one offered: {ranges}")
    if not any(a.getRoleName() == "label" and a.name == "Score" and "showing" in states(a)
               for a in walk(frame)):
        raise Failure("the lesson's test does not show the score panel")
    expect_focus("push button", "Next Problem")
    mark = len(events)
    key("space")
    a, b = new_problem(frame, mark)
    add_to_both_sides(-a)
    tab_to("push button", "Do Operation")
    mark = len(events)
    key("space")
    expect_equation(frame, equation(0, b - a))
    tab_to("push button", "Check Answer")
    mark = len(events)
    key("space")
    answer_message(mark, "          Correct Answer          ")
    ended = len(events)
    answer_message(ended, "The test is over: 1 of 1 right, 100%.")
    dialog = wait_for("the test's result", lambda: next(
        (d for d in walk(application()) if d.getRoleName() == "dialog"
         and d.name == "Test result - Quillfen 1" and "showing" in states(d)), None))
    page = result_page(dialog)
    for expected in ("Type 1 Equations, numbers 0-20, problems: 1", "Pass mark 50%", "passed",
                     f"X = {b - a}", "right"):
        if expected not in page:
            raise Failure(f"the result does not read {expected!r}: {page!r} in "
                          f"{[(a.getRoleName(), a.name) for a in walk(dialog)]}")
    expect_focus("text", "Name:")
    type_text("Ada")
    wait_for("the name on the result", lambda: "Name: Ada" in result_page(dialog))
    key("Escape")
    # The focus went to Next Problem before the boxes came up and stays
    # there: the sentence is announced.
    expect_spoken(mark, f"Correct Answer. Answer: X = {b - a}. No. Right 1, No. Wrong 0, "
                  "Total 1, Percent 100. The test is over: 1 of 1 right, 100%.")
    expect_focus("push button", "Next Problem")
    lesson.terminate()
    lesson.wait(timeout=WAIT)


def in_german(program, environment, window_manager):
    """The program started in a German locale: a control's name and a
    sentence for the screen reader arrive in German."""
    german = show_program(program, dict(environment, LANGUAGE="de"), window_manager,
                          "Willkommen", "program-de.log")
    frame = open_screen("Typ 1 ", "Gleichungstyp 1")
    expect_focus("push button", "Nächste Aufgabe")
    check_reachable(frame, "Gleichungstyp 1", [("push button", "Antwort prüfen"),
                                              ("radio button", "Subtrahieren")])
    mark = len(events)
    key("space")
    event = wait_for("a new problem told in German", lambda: next(
        (e for e in events[mark:] if e.type == DESCRIPTION and e.data
         and e.data.startswith("Neue Aufgabe: X")), None))
    if (event.role, event.name) != ("text", "Zahl für die linke Seite"):
        raise Failure(f"the new problem came as {event}, not on the German left field")
    german.terminate()
    german.wait(timeout=WAIT)


def main():
    program = sys.argv[1]
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "bus.log")
    wait_for("the accessibility bus", lambda: subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0)
    window_manager = [start(["openbox"], "openbox.log")]
    for kind in (FOCUSED, DESCRIPTION, NAME, CHECKED, SHOWING, TEXT_CHANGED):
        pyatspi.Registry.registerEventListener(lambda e: events.append(Event(e)), kind)

    global pace
    if len(sys.argv) > 2:
        pace = 1.5
        # Orca itself listens too, and writes what it would speak to its
        # debug log: screen_reader.py PROGRAM ORCA-LOG
        start(["orca", "--replace", "--debug-file=" + sys.argv[2]], "orca.log")
        wait_for("Orca", lambda: any(a is not None and a.name == "orca"
                                     for a in pyatspi.Registry.getDesktop(0)))
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb")
    started = time.monotonic()
    english = show_program(program, environment, window_manager, "Welcome", "program.log")
    steps.append(("start-up", time.monotonic() - started))

    frame = open_screen("Type 1 ", "Type 1 Equations")
    expect_focus("push button", "Next Problem")
    drill(frame)
    other_screens()
    english.terminate()
    english.wait(timeout=WAIT)
    in_german(program, environment, window_manager)
    started = time.monotonic()
    a_lesson(program, environment, window_manager)
    steps.append(("a lesson's test to its result", time.monotonic() - started))


if __name__ == "__main__":
    began = time.monotonic()
    try:
        main()
    except (Failure, subprocess.SubprocessError, NotImplementedError) as failure:
        print(f"screen reader test: {failure}")
        sys.exit(1)
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in reversed(processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
    for what, seconds in steps:
        print(f"  {seconds:5.2f} s  {what}")
    print(f"screen reader test: passed in {time.monotonic() - began:.1f} s")
