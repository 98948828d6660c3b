#!/usr/bin/python3
"""Prints the accessibility tree of one running program, as screen readers see it over the
AT-SPI bus: one JSON object per line for every object under each of its windows, with the
window's name, the object's role, name, the names of what labels it and description (the
tooltip).

    atspi-tree.py PID [TIMEOUT_SECONDS]
"""
import json
import sys
import time

import pyatspi


def application(pid, timeout):
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                return app
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def labels(node):
    """The names of the objects that label this one (a field's label, for a combo box whose own
    name is its current choice)."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                names.append(relation.getTarget(index).name or "")
    return names


def walk(node, window, parent_role, out):
    role = node.getRoleName()
    out.append({
        "window": window,
        "role": role,
        "name": node.name or "",
        "labelledBy": labels(node),
        "description": node.description or "",
        "parentRole": parent_role,
    })
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, window, role, out)


def main():
    pid = int(sys.argv[1])
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    app = application(pid, timeout)
    if app is None:
        print("no program with process id %d on the accessibility bus" % pid, file=sys.stderr)
        return 2
    out = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None:
            walk(window, window.name or "", "application", out)
    for entry in out:
        print(json.dumps(entry))
    return 0


if __name__ == "__main__":
    sys.exit(main())
