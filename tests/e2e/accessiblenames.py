#!/usr/bin/python3
"""Looks at a running program through the accessibility bus, as a screen reader does.

accessiblenames.py APP NAME...: fails when a control of APP (a button, option, check box, text
field, list or panel) has no name, or when one of the NAMEs is on no control."""
import sys
import time

import pyatspi

CONTROLS = {"push button", "radio button", "check box", "text", "list", "combo box", "panel"}


def find_application(name):
    for _ in range(100):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    return None


def controls(node):
    try:
        role, name = node.getRoleName(), node.name
    except Exception:
        return
    if role in CONTROLS:
        yield role, name
    if role == "combo box":
        return  # its drop-down list is part of it
    for child in node:
        if child is not None:
            yield from controls(child)


def main():
    application = find_application(sys.argv[1])
    if application is None:
        print("no application named %s on the accessibility bus" % sys.argv[1])
        return 1
    found = list(controls(application))
    unnamed = [role for role, name in found if not name]
    missing = [name for name in sys.argv[2:] if name not in {n for _, n in found}]
    for role in unnamed:
        print("a %s without a name" % role)
    for name in missing:
        print("no control named %r" % name)
    print("%d controls" % len(found))
    return 1 if unnamed or missing else 0


sys.exit(main())
