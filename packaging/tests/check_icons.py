#!/usr/bin/env python3
"""Checks the generated icon files: the seven-image .ico and the hicolor PNGs.

usage: check_icons.py <resources/icon folder>
"""

import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

# (size, bits per pixel) in the order Windows expects to find them.
ICO_IMAGES = [(48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]
HICOLOR_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def png_header(data):
    """(width, height, bit depth, colour type) from a PNG's IHDR."""
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">IIBB", data[16:26])


def png_pixel(data, x, y):
    """RGBA of one pixel of an 8-bit RGBA PNG (enough to sample the picture)."""
    width, height, depth, colour = png_header(data)
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw, stride, prev = zlib.decompress(idat), width * 4, bytearray(width * 4)
    for row in range(y + 1):
        kind, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], (prev[i - 4] if i >= 4 else 0)
            pred = [0, a, b, (a + b) >> 1, None][kind]
            if kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            line[i] = (line[i] + pred) & 0xFF
        prev = line
    return tuple(prev[x * 4:x * 4 + 4])


def is_orange(rgb):
    r, g, b = rgb[:3]
    return r > 200 and 80 < g < 200 and b < 100


def bmp_pixel(data, size, bits, x, y):
    """(r, g, b, opaque) of a pixel of a BMP-style icon image, y from the top."""
    colours = struct.unpack("<I", data[32:36])[0] or (256 if bits == 8 else 0)
    table = data[40:40 + 4 * colours]
    row = size - 1 - y
    xor_stride = ((size * bits + 31) // 32) * 4
    xor_start = 40 + 4 * colours
    and_stride = ((size + 31) // 32) * 4
    and_start = xor_start + xor_stride * size
    masked = data[and_start + row * and_stride + x // 8] & (0x80 >> (x % 8))
    if bits == 8:
        index = data[xor_start + row * xor_stride + x]
        b, g, r = table[4 * index:4 * index + 3]
        return (r, g, b, not masked)
    b, g, r, a = data[xor_start + row * xor_stride + 4 * x:xor_start + row * xor_stride + 4 * x + 4]
    return (r, g, b, a > 0 and not masked)


def check_ico(path):
    with open(path, "rb") as f:
        ico = f.read()
    reserved, kind, count = struct.unpack("<HHH", ico[:6])
    check((reserved, kind) == (0, 1), f"not an icon file header: {reserved}, {kind}")
    if not check(count == len(ICO_IMAGES), f".ico holds {count} images, expected {len(ICO_IMAGES)}"):
        return
    spans = []
    for i, (size, bits) in enumerate(ICO_IMAGES):
        w, h, ncol, res, planes, bitcount, length, offset = struct.unpack(
            "<BBBBHHII", ico[6 + 16 * i:22 + 16 * i])
        what = f"image {i} ({size}x{size}, {bits} bit)"
        w, h = w or 256, h or 256
        check((w, h, bitcount) == (size, size, bits),
              f"{what}: directory says {w}x{h}, {bitcount} bit")
        check(planes == 1 and res == 0 and ncol == 0, f"{what}: planes {planes}, reserved {res}, colours {ncol}")
        if not check(6 + 16 * count <= offset and offset + length <= len(ico),
                     f"{what}: data {offset}+{length} outside the file ({len(ico)} bytes)"):
            continue
        spans.append((offset, offset + length))
        data = ico[offset:offset + length]
        if data[:8] == PNG_SIGNATURE:
            header = png_header(data)
            check(header == (size, size, 8, 6), f"{what}: PNG image is {header}, expected 8-bit RGBA")
            check(bits == 32, f"{what}: PNG-compressed images must be the 32-bit ones")
            check(not is_orange(png_pixel(data, 2, 2)) and png_pixel(data, 2, 2)[3] == 0,
                  f"{what}: corner should be transparent")
            check(is_orange(png_pixel(data, size // 2, size // 8)), f"{what}: tile is not orange")
            continue
        bi_size, bi_w, bi_h, bi_planes, bi_bits, bi_comp = struct.unpack("<IiiHHI", data[:20])
        check((bi_size, bi_w, bi_h, bi_planes, bi_bits, bi_comp) == (40, size, 2 * size, 1, bits, 0),
              f"{what}: bitmap header {bi_size}, {bi_w}x{bi_h}, planes {bi_planes}, {bi_bits} bit, "
              f"compression {bi_comp}")
        colours = struct.unpack("<I", data[32:36])[0] or (256 if bits == 8 else 0)
        if bits == 8:
            check(colours == 256, f"{what}: palette of {colours} colours, expected 256")
        expected = 40 + 4 * colours + ((size * bits + 31) // 32) * 4 * size + ((size + 31) // 32) * 4 * size
        if not check(length == expected, f"{what}: {length} bytes of data, a {size}x{size} image needs {expected}"):
            continue
        corner = bmp_pixel(data, size, bits, 0, 0)
        centre_top = bmp_pixel(data, size, bits, size // 2, size // 8)
        check(not corner[3], f"{what}: corner should be transparent, got {corner}")
        check(centre_top[3] and is_orange(centre_top), f"{what}: tile is not orange, got {centre_top}")
    spans.sort()
    for (_, end), (start, _) in zip(spans, spans[1:]):
        check(end <= start, "two images of the .ico overlap")


def check_hicolor(folder):
    for size in HICOLOR_SIZES:
        path = os.path.join(folder, "hicolor", f"{size}x{size}", "apps", "tallyglass.png")
        if not check(os.path.isfile(path), f"missing {path}"):
            continue
        with open(path, "rb") as f:
            data = f.read()
        header = png_header(data)
        check(header is not None and header[:2] == (size, size), f"{path}: header {header}")
    svg = ET.parse(os.path.join(folder, "tallyglass.svg")).getroot()
    check(svg.tag == "{http://www.w3.org/2000/svg}svg", f"tallyglass.svg root is {svg.tag}")
    check(svg.get("viewBox") == "0 0 256 256", "tallyglass.svg should have a square 256 viewBox")
    # Lettering drawn as paths: a <text> would look different on every machine.
    check(svg.find(".//{http://www.w3.org/2000/svg}text") is None, "tallyglass.svg uses a font")


def main():
    folder = sys.argv[1]
    check_ico(os.path.join(folder, "tallyglass.ico"))
    check_hicolor(folder)
    for message in failures:
        print("FAIL:", message)
    print(f"{'icons ok' if not failures else str(len(failures)) + ' failure(s)'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
