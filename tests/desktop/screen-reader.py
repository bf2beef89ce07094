#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
"""What a screen reader learns of the program through AT-SPI: the tree of roles, names,
states and values, and, with --dictation, what is announced over a whole dictation.

Run on a private session bus with an X display (screen-reader.sh sets them up).
    screen-reader.py [--dictation] PROGRAM
"""
import subprocess
import sys
import time

from gi.repository import Gio, GLib

WORDS = ["Небе...печний", "...шити", "...творити", "...купатися", "...турбований"]
END_MESSAGE = "Робота закінчена"
INSTRUCTION = "Вставте пропущену букву С чи З"

failures = []


def check(what, condition):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def enable_accessibility():
    # As a desktop does when a screen reader is turned on: the accessibility bus's own
    # switch, which toolkits watch.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def find_application(pyatspi, pid, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                return application
        time.sleep(0.1)
    return None


def describe(pyatspi, node):
    states = node.getState()
    text = f"{node.getRoleName()} {node.name!r}"
    text += " showing" if states.contains(pyatspi.STATE_SHOWING) else " not showing"
    return text


def read_tree(pyatspi, application, slider_build):
    check("the application is named Диктант", application.name == "Диктант")
    frames = [child for child in application if child.getRole() == pyatspi.ROLE_FRAME]
    check("it has one frame", len(frames) == 1)
    if not frames:
        return None
    frame = frames[0]
    check("the frame is named by the caption Диктант", frame.name == "Диктант")
    # By role, not by the role's name: libatspi 2.56 names the push button's role "button".
    controls = {(child.getRole(), child.name): child for child in frame}
    for child in frame:
        print("     " + describe(pyatspi, child))

    def showing(role, name):
        child = controls.get((role, name))
        return child is not None and child.getState().contains(pyatspi.STATE_SHOWING)

    check("the Start button РОЗПОЧАТИ is showing", showing(pyatspi.ROLE_PUSH_BUTTON, "РОЗПОЧАТИ"))
    check("the hidden instruction is not reported as showing",
          (pyatspi.ROLE_LABEL, INSTRUCTION) in controls and not showing(pyatspi.ROLE_LABEL, INSTRUCTION))
    sliders = [child for child in frame if child.getRole() == pyatspi.ROLE_SLIDER]
    if not slider_build:
        check("the fixed build has no slider", not sliders)
        return frame
    check("there is one slider", len(sliders) == 1)
    if sliders:
        slider = sliders[0]
        value = slider.queryValue()
        check("the slider is named by its caption Час на відповідь", slider.name == "Час на відповідь")
        check(f"the slider is at 2 in 2..20 (got {value.currentValue} in {value.minimumValue}..{value.maximumValue})",
              (value.currentValue, value.minimumValue, value.maximumValue) == (2, 2, 20))
    check("the seconds label shows 2", showing(pyatspi.ROLE_LABEL, "2"))
    return frame


def listen_to_dictation(pyatspi, program, window_id):
    announced = []
    instruction_shown = []

    def on_event(event):
        if event.source is None or event.source.getRole() != pyatspi.ROLE_LABEL:
            return
        if event.type.startswith("object:property-change:accessible-name"):
            announced.append(event.source.name)
        elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
            instruction_shown.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:state-changed:showing")
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "space"], check=True)
    deadline = time.monotonic() + 30

    def stop_when_ended():
        if program.poll() is not None or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(100, stop_when_ended)
    pyatspi.Registry.start()
    print(f"     announced: {announced}")
    check("the instruction is announced as it shows", instruction_shown[:1] == [INSTRUCTION])
    check("each word and then the end message, once each and in order",
          [name for name in announced if name.strip()] == WORDS + [END_MESSAGE])


def main():
    dictation = sys.argv[1] == "--dictation"
    program_path = sys.argv[-1]
    enable_accessibility()
    import pyatspi  # only now: it joins the accessibility bus as it loads

    program = subprocess.Popen([program_path])
    try:
        application = find_application(pyatspi, program.pid)
        check("the program registers on the accessibility bus", application is not None)
        if application is not None:
            read_tree(pyatspi, application, slider_build=not program_path.endswith("-fixed"))
            window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                                       check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]
            if dictation:
                listen_to_dictation(pyatspi, program, window_id)
                check("the program ends by itself with exit status 0", program.wait(timeout=10) == 0)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait()
    if failures:
        sys.exit(1)
    print("PASS")


main()
