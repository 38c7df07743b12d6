#!/usr/bin/python3
"""What a screen reader gets from the real program over AT-SPI.

Runs PROGRAM with DRIVER loaded into it (program_driver.cpp, LQ_DRIVE=tell),
which converts a number, loads a batch from the clipboard, generates a list,
converts on the Currency page and shows the About box, a step every two
seconds. It
listens as a screen reader does and looks at the program's tree meanwhile:

- each result is announced: a notification shows with the result as its name;
- no page tab is focused while the input field has the focus;
- the progress bar of a batch is named;
- on the Currency page the input field is labelled by "Currency" and the
  currency symbol;
- the About box's mail address is a link;
- no name or description begins or ends with a blank.

Usage: atspi_check.py PROGRAM DRIVER (in a D-Bus session with the AT-SPI bus).
"""

import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

EXPECTED_ANNOUNCEMENTS = [
    "1,234 one thousand two hundred thirty-four",
    "3 numbers translated.",
    "11 numbers generated.",
    "5 five dollars",
]
CONTACT = "lexiquanta@example.org"

announced = []
seen = {
    "tabs_not_focused": None,
    "progress_named": False,
    "currency_labels": None,
    "link": False,
}
blanks = set()


def program_apps():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name in ("Lexiquanta", "lexiquanta"):
            yield app


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    # The lists' entries and the menus say nothing that is looked at here.
    if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU):
        return
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def states(node):
    return node.getState().getStates()


def on_event(event):
    # The name is read when the event is handled: the driver's steps are two
    # seconds apart, so it is still the one that showed.
    try:
        source = event.source
        if (event.type == "object:state-changed:showing" and event.detail1 == 1
                and source.getRole() == pyatspi.ROLE_NOTIFICATION):
            announced.append(source.name)
    except Exception:  # an object that has gone
        pass


def look():
    """Looks at the program's tree; called every half second."""
    try:
        for app in program_apps():
            for node in walk(app):
                role = node.getRole()
                name = node.name or ""
                description = node.description or ""
                for text in (name, description):
                    if text != text.strip():
                        blanks.add("%s %r" % (node.getRoleName(), text))
                if role == pyatspi.ROLE_PAGE_TAB_LIST and seen["tabs_not_focused"] is None:
                    focused = [node.getChildAtIndex(i).name for i in range(node.childCount)
                               if pyatspi.STATE_FOCUSED in states(node.getChildAtIndex(i))]
                    seen["tabs_not_focused"] = focused
                if role == pyatspi.ROLE_PROGRESS_BAR and name == "Translation progress":
                    seen["progress_named"] = True
                if role == pyatspi.ROLE_TEXT and name == "Currency":
                    labels = []
                    for relation in node.getRelationSet():
                        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                            labels += [relation.getTarget(i).name
                                       for i in range(relation.getNTargets())]
                    seen["currency_labels"] = sorted(labels)
                if role == pyatspi.ROLE_LINK and name == CONTACT:
                    seen["link"] = True
    except Exception as e:  # an object that has gone meanwhile
        if os.environ.get("LQ_ATSPI_DEBUG"):
            print("look:", e)
    return True


def main():
    program, driver = sys.argv[1], sys.argv[2]
    env = dict(os.environ, LD_PRELOAD=driver, LQ_DRIVE="tell",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # Qt's bridge sends the state changes once names are listened to as well.
    for kind in ("object:state-changed", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    child = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)

    def ended():
        if child.poll() is None:
            return True
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(500, look)
    GLib.timeout_add(100, ended)
    GLib.timeout_add_seconds(90, lambda: child.kill() or False)
    pyatspi.Registry.start()

    faults = []
    heard = [text for text in announced if text]
    if heard != EXPECTED_ANNOUNCEMENTS:
        faults.append("announced %r, expected %r" % (heard, EXPECTED_ANNOUNCEMENTS))
    if seen["tabs_not_focused"] != []:
        faults.append("page tabs focused while the input field has the focus: %r"
                      % seen["tabs_not_focused"])
    if not seen["progress_named"]:
        faults.append("no progress bar named \"Translation progress\"")
    if seen["currency_labels"] != ["Currency", "US $"]:
        faults.append("the Currency field is labelled by %r" % seen["currency_labels"])
    if not seen["link"]:
        faults.append("the About box has no link named %r" % CONTACT)
    if blanks:
        faults.append("texts with blanks around them: %r" % sorted(blanks))
    if child.returncode != 0:
        faults.append("the program ended with status %r" % child.returncode)
    for fault in faults:
        print(fault)
    print("%d passed, %d failed" % (6 - len(faults), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
