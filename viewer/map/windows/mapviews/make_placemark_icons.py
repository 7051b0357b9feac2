#!/usr/bin/env python3
"""Writes the placemark icons of the map pages: one disc per style, with a dark
rim, as 24 x 24 RGBA PNG files named as the KML styles refer to them."""
import os
import struct
import sys
import zlib

SIZE = 24
RADIUS = 10.5
RIM = 1.6

# Style icon file -> fill colour (red, green, blue). The disabled marks of a
# quadrupole's electrodes are paler forms of the full ones.
FULL = {
    "ElectrodeAIcon.png": (220, 30, 30),
    "ElectrodeBIcon.png": (30, 60, 220),
    "ElectrodeMIcon.png": (20, 160, 40),
    "ElectrodeNIcon.png": (240, 140, 0),
}
DISABLED = {"A.png": "ElectrodeAIcon.png", "B.png": "ElectrodeBIcon.png",
            "M.png": "ElectrodeMIcon.png", "N.png": "ElectrodeNIcon.png"}
OTHERS = {
    "GpsIcon.png": (130, 40, 160),
    "CurrentIcon.png": (200, 0, 0),
    "TensionIcon.png": (0, 100, 200),
    "NeutralIcon.png": (128, 128, 128),
}


def paler(colour):
    return tuple(round(c + (255 - c) * 0.6) for c in colour)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def disc(colour):
    rim = tuple(c // 2 for c in colour)
    rows = []
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            cover = max(0.0, min(1.0, RADIUS + 0.5 - d))
            rgb = rim if d > RADIUS - RIM else colour
            row += bytes(rgb) + bytes([round(255 * cover)])
        rows.append(bytes(row))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    icons = dict(FULL)
    icons.update({name: paler(FULL[full]) for name, full in DISABLED.items()})
    icons.update(OTHERS)
    for name, colour in icons.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(disc(colour))


if __name__ == "__main__":
    main(sys.argv[1])
