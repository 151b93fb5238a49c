#!/usr/bin/python3
"""The lines of text in a picture of the text area, for the Wine tests: reads a plain PGM (the
picture in grey, text white after a threshold) on standard input and prints one line per band of
text rows: "TOP BOTTOM LEFT RIGHT", the rows and columns its ink covers."""
import sys


def main():
    words = sys.stdin.read().split()
    assert words[0] == "P2", "a plain PGM is expected"
    width, height, top_value = int(words[1]), int(words[2]), int(words[3])
    values = [int(v) for v in words[4:4 + width * height]]
    rows = [values[y * width:(y + 1) * width] for y in range(height)]
    ink = [any(v > top_value // 2 for v in row) for row in rows]
    y = 0
    while y < height:
        if not ink[y]:
            y += 1
            continue
        start = y
        while y < height and ink[y]:
            y += 1
        columns = [x for x in range(width) if any(rows[r][x] > top_value // 2 for r in range(start, y))]
        print(start, y - 1, columns[0], columns[-1])


main()
