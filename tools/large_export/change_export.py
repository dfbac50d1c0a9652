#!/usr/bin/env python3
"""Writes a changed copy of an export made by make_large_export.py, for the comparison benchmark:
CHANGES bus elements spread evenly over the export, in turn relabelled, given another type,
removed, renumbered, and followed by a new element.

    change_export.py IN.xml OUT.xml [--changes 300]
"""
import argparse
import re

OPENING = re.compile(r'^(\s*)<([A-Z0-9_]+) id="e(\d+)">$')
OTHER_TYPE = {"OPTICAL_DETECTOR": "HEAT_DETECTOR", "MULTI_OT_DETECTOR": "OPTICAL_DETECTOR",
              "HEAT_DETECTOR": "MULTI_OT_DETECTOR", "MANUAL_CALL_POINT": "ALARM_SOUNDER",
              "ALARM_SOUNDER": "MANUAL_CALL_POINT"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("inp")
    ap.add_argument("out")
    ap.add_argument("--changes", type=int, default=300)
    a = ap.parse_args()

    with open(a.inp, encoding="utf-8", newline="") as f:
        lines = f.read().split("\r\n")
    elements = [i for i, line in enumerate(lines) if OPENING.match(line)]
    step = max(1, len(elements) // max(1, a.changes))
    chosen = set(elements[::step][: a.changes])

    out = []
    i = 0
    n = 0
    while i < len(lines):
        line = lines[i]
        m = OPENING.match(line) if i in chosen else None
        if not m:
            out.append(line)
            i += 1
            continue
        pad, kind, ident = m.groups()
        end = next(k for k in range(i, len(lines)) if lines[k] == f"{pad}</{kind}>")
        block = lines[i : end + 1]
        change = n % 5
        if change == 1 and kind not in OTHER_TYPE:
            change = 0
        if change == 0:  # relabelled
            block = [re.sub(r"<label>(.*)</label>", r"<label>\1 neu</label>", b, count=1) if k == 3 else b
                     for k, b in enumerate(block)]
        elif change == 1:  # another type
            block[0] = block[0].replace(f"<{kind} ", f"<{OTHER_TYPE[kind]} ")
            block[-1] = f"{pad}</{OTHER_TYPE[kind]}>"
        elif change == 2:  # removed
            block = []
        elif change == 3:  # renumbered
            block = [re.sub(r"<subNumber>(\d+)</subNumber>", lambda s: f"<subNumber>{int(s.group(1)) + 500}</subNumber>", b)
                     if k == 2 else b for k, b in enumerate(block)]
        else:  # a new element behind it
            si = re.search(r"<siNumber>(\d+)</siNumber>", block[1]).group(1)
            block = block + [f'{pad}<OPTICAL_DETECTOR id="x{ident}">', f"{pad}  <siNumber>{si}</siNumber>",
                             f"{pad}  <subNumber>{900 + n}</subNumber>", f"{pad}  <label>Nachrüstung {n}</label>",
                             f"{pad}</OPTICAL_DETECTOR>"]
        out += block
        n += 1
        i = end + 1
    with open(a.out, "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(out))
    print(f"{n} elements changed")


if __name__ == "__main__":
    main()
