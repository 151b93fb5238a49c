#!/usr/bin/python3
"""What a screen reader sees of a running program, through AT-SPI.

  atspi.py tree APP            prints the accessible tree of the application named APP, one line a
                               node: depth, role, name, description, actions (tab-separated)
  atspi.py do APP NAME ACTION [PARENT]
                               does the action of the first node named NAME (whose parent is
                               named PARENT, when given)
  atspi.py focused APP         prints the name and description of the node that has the focus

Exits 1 when the application or the node is not found (the caller retries with a time-out).
"""
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth=0):
    yield depth, node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def flat(text):
    """A text on one line: its line breaks and tabs as single spaces."""
    return " ".join((text or "").replace("\r\n", "\n").replace("\r", "\n").replace("\t", " ").split("\n"))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    app = application(argv[2])
    if app is None:
        return 1
    if argv[1] == "tree":
        for depth, node in walk(app):
            fields = [str(depth), node.getRoleName(), node.name or "", node.description or "",
                      ",".join(actions(node))]
            print("\t".join(flat(f) for f in fields))
        return 0
    if argv[1] == "do" and len(argv) in (5, 6):
        for _, node in walk(app):
            if len(argv) == 6 and (node.parent is None or node.parent.name != argv[5]):
                continue
            if node.name == argv[3] and argv[4] in actions(node):
                node.queryAction().doAction(actions(node).index(argv[4]))
                return 0
        return 1
    if argv[1] == "focused":
        for _, node in walk(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print(f"{flat(node.name)}\t{flat(node.description)}")
                return 0
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
