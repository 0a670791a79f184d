#!/usr/bin/env python3
"""A screen reader's view of a running program, over the AT-SPI bus.

Started with the title of the program's window. For each line "tree" read on
stdin it prints every node of that window, one per line as

    depth<TAB>role<TAB>name<TAB>description<TAB>states

(states: "focused", "showing", comma-separated), then a line "END". It prints
"NO WINDOW" and "END" when no application shows a window with that title.

Each node's children are asked for one at a time, and the program answers
each request in turn while it goes on drawing: a read that spans a change (a
screen fading in) can return some children from before it and some from after,
a tree the program never held. So a tree is printed only once two reads in a
row agree; "ERROR unsettled" when they keep changing.
"""

import sys

import pyatspi


def find_window(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


def dump(node, depth, out):
    states = node.getState()
    flags = [name for name, state in (("focused", pyatspi.STATE_FOCUSED), ("showing", pyatspi.STATE_SHOWING))
             if states.contains(state)]
    clean = lambda text: (text or "").replace("\t", " ").replace("\n", " ")
    out.append("%d\t%s\t%s\t%s\t%s" % (depth, node.getRoleName(), clean(node.name), clean(node.description),
                                       ",".join(flags)))
    for child in node:
        if child is not None:
            dump(child, depth + 1, out)


def read_once(title):
    window = find_window(title)
    if window is None:
        return ["NO WINDOW"]
    out = []
    try:
        dump(window, 0, out)
    except Exception as error:  # a node went away while it was read
        return ["ERROR %s" % error]
    return out


def read(title, attempts=20):
    last = read_once(title)
    for _ in range(attempts):
        if last and (last[0] == "NO WINDOW" or last[0].startswith("ERROR")):
            return last
        again = read_once(title)
        if again == last:
            return last
        last = again
    return ["ERROR unsettled"]


def main():
    title = sys.argv[1]
    for line in sys.stdin:
        if line.strip() != "tree":
            continue
        out = read(title)
        out.append("END")
        sys.stdout.write("\n".join(out) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
