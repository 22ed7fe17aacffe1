#!/usr/bin/env python3
"""Checks the generated icon files: the seven-image .ico and the hicolor PNGs.

usage: check_icons.py <resources/icon folder>

The 16 and 32 pixel images, in the .ico (both depths) and among the PNGs, are
renderings of their own simplified drawings (tallyglass-16.svg,
tallyglass-32.svg), clearly unlike the large drawing reduced to that size;
the other sizes are renderings of tallyglass.svg. Drawings are rendered with
rsvg-convert (librsvg2-bin), as scripts/make-icons renders them.
"""

import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

# (size, bits per pixel) in the order Windows expects to find them.
ICO_IMAGES = [(48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]
HICOLOR_SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Sizes drawn on their own, and sizes that must be the large drawing reduced
# (which also shows that the comparison tells the two apart).
OWN_DRAWING_SIZES = [16, 32]
REDUCED_SIZES = [24, 48, 64]
# Mean difference per channel (0-255, colours weighted by coverage) within
# which an image is a rendering of a drawing, and beyond which it is unlike it.
SAME_AS_RENDERING = 3
SAME_AS_RENDERING_PALETTE = 10
UNLIKE_REDUCTION = 20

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


def png_rows(data, last_row=None):
    """The rows of an 8-bit RGBA PNG, each a bytearray of RGBA, up to last_row."""
    width, height, depth, colour = png_header(data)
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw, stride, prev = zlib.decompress(idat), width * 4, bytearray(width * 4)
    rows = []
    for row in range(height if last_row is None else last_row + 1):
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
        rows.append(line)
        prev = line
    return rows


def png_pixel(data, x, y):
    """RGBA of one pixel of an 8-bit RGBA PNG (enough to sample the picture)."""
    return tuple(png_rows(data, y)[y][x * 4:x * 4 + 4])


def png_rgba(data):
    """[(r, g, b, a)] of an 8-bit RGBA PNG, row by row from the top."""
    width = png_header(data)[0]
    return [tuple(row[4 * x:4 * x + 4]) for row in png_rows(data) for x in range(width)]


def bmp_rgba(data, size, bits):
    """[(r, g, b, a)] of a BMP-style icon image, row by row from the top; a
    pixel of the mask is transparent, and a palette's pixels are opaque."""
    pixels = []
    for y in range(size):
        for x in range(size):
            r, g, b, opaque = bmp_pixel(data, size, bits, x, y)
            alpha = 255 if opaque else 0
            if bits == 32 and opaque:
                row = size - 1 - y
                stride = ((size * bits + 31) // 32) * 4
                alpha = data[40 + row * stride + 4 * x + 3]
            pixels.append((r, g, b, alpha))
    return pixels


def difference(one, other):
    """Mean difference per channel of two pictures of one size: colours
    weighted by their coverage, so what is transparent in both does not count."""
    total = 0
    for (r1, g1, b1, a1), (r2, g2, b2, a2) in zip(one, other):
        total += (abs(r1 * a1 - r2 * a2) + abs(g1 * a1 - g2 * a2) + abs(b1 * a1 - b2 * a2)) / 255
        total += abs(a1 - a2)
    return total / (4 * len(one))


def render(svg, size):
    """The drawing rendered at size x size pixels, as scripts/make-icons does."""
    result = subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png", svg],
                            capture_output=True, check=True)
    return png_rgba(result.stdout)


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
    images = {}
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
        images[(size, bits)] = (data, bits)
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
    return images


def check_drawings(folder, ico_images):
    """Which drawing each small image is a rendering of."""
    if not check(shutil.which("rsvg-convert"), "rsvg-convert is missing: run scripts/install-deps"):
        return
    large = os.path.join(folder, "tallyglass.svg")

    def pictures(size):
        """The images of one size: the PNG, then the .ico's, each named."""
        found = []
        with open(os.path.join(folder, "hicolor", f"{size}x{size}", "apps", "tallyglass.png"), "rb") as f:
            found.append((f"the {size}x{size} PNG", png_rgba(f.read()), SAME_AS_RENDERING))
        for bits in (32, 8):
            if (size, bits) in ico_images:
                data, _ = ico_images[(size, bits)]
                pixels = png_rgba(data) if data[:8] == PNG_SIGNATURE else bmp_rgba(data, size, bits)
                found.append((f"the .ico's {size}x{size} {bits}-bit image", pixels,
                              SAME_AS_RENDERING if bits == 32 else SAME_AS_RENDERING_PALETTE))
        return found

    for size in OWN_DRAWING_SIZES:
        own = os.path.join(folder, f"tallyglass-{size}.svg")
        if not check(os.path.isfile(own), f"the {size}x{size} images have no drawing of their own ({own})"):
            continue
        svg = ET.parse(own).getroot()
        check(svg.get("viewBox") == f"0 0 {size} {size}",
              f"tallyglass-{size}.svg should be drawn on its {size}x{size} pixels (viewBox 0 0 {size} {size})")
        check(svg.find(".//{http://www.w3.org/2000/svg}text") is None, f"tallyglass-{size}.svg uses a font")
        drawn, reduced = render(own, size), render(large, size)
        for name, pixels, same in pictures(size):
            to_drawn, to_reduced = difference(pixels, drawn), difference(pixels, reduced)
            print(f"{name}: {to_drawn:.1f} from tallyglass-{size}.svg, {to_reduced:.1f} from tallyglass.svg")
            check(to_drawn <= same, f"{name} is not tallyglass-{size}.svg rendered ({to_drawn:.1f} apart)")
            check(to_reduced >= UNLIKE_REDUCTION,
                  f"{name} is too like tallyglass.svg reduced ({to_reduced:.1f} apart, at least "
                  f"{UNLIKE_REDUCTION} wanted)")
    for size in REDUCED_SIZES:
        reduced = render(large, size)
        for name, pixels, same in pictures(size):
            to_reduced = difference(pixels, reduced)
            print(f"{name}: {to_reduced:.1f} from tallyglass.svg")
            check(to_reduced <= same, f"{name} is not tallyglass.svg rendered ({to_reduced:.1f} apart)")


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
    ico_images = check_ico(os.path.join(folder, "tallyglass.ico"))
    check_hicolor(folder)
    check_drawings(folder, ico_images or {})
    for message in failures:
        print("FAIL:", message)
    print(f"{'icons ok' if not failures else str(len(failures)) + ' failure(s)'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
