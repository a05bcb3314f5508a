#!/usr/bin/env python3
"""Writes a keyboard-layout-editor JSON file of about SIZE bytes.

  keys:  rows of keys as the web editors write them, each key with its own
         properties; far more keys than any keyboard, so the import refuses
         it after the 2000th key.
  blanks: rows of blank keys (""), the smallest key there is; refused
         after the 2000th key too.
  props: 1500 keys, each after a properties object of many small members;
         a file the import takes.
  labels: 1500 keys with long labels (a letter and a long note); a file
         the import takes, with its letters placed.

Usage: make_large_json.py keys|blanks|props|labels SIZE OUTPUT
"""
import sys


def keys(size):
    legends = ["!\\n1", "@\\n2", "#\\n3", "Q", "W", "E", "{\\n[", "}\\n]", "|\\n\\\\", "Shift"]
    rows = []
    total = 2
    while total < size:
        row = "[" + ",".join('{"c":"#cccccc","t":"#000000","a":4,"w":1.25},"%s"' % legends[i % 10]
                             for i in range(15)) + "]"
        rows.append(row)
        total += len(row) + 2
    return "[\n" + ",\n".join(rows) + "\n]\n"


def blanks(size):
    row = "[" + ",".join(['""'] * 20) + "]"
    return "[\n" + ",\n".join([row] * (size // (len(row) + 2))) + "\n]\n"


def props(size):
    count = 1500
    per_key = max(1, (size // count - 20) // 6)
    members = ",".join(['"f":3'] * per_key)
    rows = []
    for r in range(count // 15):
        rows.append("[" + ",".join('{%s},"K%d"' % (members, i) for i in range(15)) + "]")
    return "[\n" + ",\n".join(rows) + "\n]\n"


def labels(size):
    count = 1500
    note = "n" * max(1, size // count - 12)
    keys = ['"%s\\n%s"' % (chr(ord("A") + i % 26), note) for i in range(count)]
    rows = ["[" + ",".join(keys[r:r + 15]) + "]" for r in range(0, count, 15)]
    return "[\n" + ",\n".join(rows) + "\n]\n"


def main():
    shapes = {"keys": keys, "blanks": blanks, "props": props, "labels": labels}
    if len(sys.argv) != 4 or sys.argv[1] not in shapes:
        sys.exit(__doc__)
    text = shapes[sys.argv[1]](int(sys.argv[2]))
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
