"""Reads a screenshot that xwd wrote (ZPixmap, 24 or 32 bits a pixel) and answers what the
scenario of examples/qt_app asks of it; writes it as a PNG for a person to look at.

  xwd_pixels.py SHOT.xwd png OUT.png          the picture as PNG
  xwd_pixels.py SHOT.xwd grids                the grids' header rows: "x0 x1 y" each, top first
"""
import struct
import sys
import zlib

HEADER = (0xFF, 0xFF, 0xBB)  # the grids' header colour, 0xBBFFFF as the grid stores it


def read(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits, line = fields[7], fields[11], fields[12]
    ncolors = fields[19]
    start = header_size + ncolors * 12
    step = bits // 8
    rows = []
    for y in range(height):
        row = data[start + y * line:start + y * line + width * step]
        pixels = []
        for x in range(width):
            p = row[x * step:x * step + step]
            b, g, r = (p[0], p[1], p[2]) if byte_order == 0 else (p[-1], p[-2], p[-3])
            pixels.append((r, g, b))
        rows.append(pixels)
    return rows


def png(rows, out):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    head = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def header_rows(rows):
    """Each grid's column header row: a line mostly of header colour, from its first such pixel
    to its last."""
    found = []
    y = 0
    while y < len(rows):
        xs = [x for x, p in enumerate(rows[y]) if p == HEADER]
        if len(xs) > 200 and len(xs) > 0.7 * (xs[-1] - xs[0] + 1):
            found.append((xs[0], xs[-1], y))
            y += 30  # past this header row
        else:
            y += 1
    return found


def main():
    rows = read(sys.argv[1])
    if sys.argv[2] == "png":
        png(rows, sys.argv[3])
    elif sys.argv[2] == "grids":
        for x0, x1, y in header_rows(rows):
            print(x0, x1, y)


main()
