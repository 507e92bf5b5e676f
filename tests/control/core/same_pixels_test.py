#!/usr/bin/env python3
"""usage: same_pixels_test.py HOST-32 HOST-64

Draws every drawing that the expected.tsv of the folder KORVO_DRAWINGS lists with the 32-bit and
with the 64-bit control, each through its own korvo-host in its own Wine, in the view that the file
has and zoomed to its extents, and asks for the same pixels. It allows no difference: both modules
do their arithmetic in SSE2 doubles, and the same GDI of Wine draws both pictures, so any pixel that
differs is a fault of one of them. A drawing that one refuses the other must refuse too.

Exits with 77, which the tests report as a skip, without KORVO_DRAWINGS or where 32-bit Wine
cannot run.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SKIPPED = 77
SIZE = "800x600"
VIEWS = {"its own view": [], "its extents": ["--extents"]}


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def draw_all(wine, host, pictures, folder):
    """Starts one Wine that draws each picture, a drawing in a view, into folder/N.png and prints
    each exit code."""
    lines = ["@echo off"]
    for number, (drawing, view) in enumerate(pictures):
        picture = windows_path(folder / f"{number}.png")
        options = " ".join(["--size", SIZE, *VIEWS[view]])
        lines.append(f'"{windows_path(host)}" --png "{picture}" {options} "{windows_path(drawing)}" >NUL 2>&1')
        lines.append("echo %ERRORLEVEL%")
    script = folder / "draw.bat"
    script.write_text("\r\n".join(lines) + "\r\n")
    return subprocess.Popen([*wine, "cmd", "/c", windows_path(script)], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def exit_codes(running, count):
    """The exit code of each host of each Wine, once all have ended."""
    outputs = {bits: process.communicate() for bits, process in running.items()}
    codes = {}
    for bits, (output, errors) in outputs.items():
        if running[bits].returncode == SKIPPED:
            print(errors.strip() or f"{bits}-bit Wine cannot run", flush=True)
            sys.exit(SKIPPED)
        codes[bits] = [int(line) for line in output.split()]
        if running[bits].returncode != 0 or len(codes[bits]) != count:
            sys.exit(f"the {bits}-bit hosts did not all run: {errors.strip()}")
    return codes


def png_rows(path):
    """The width, the bytes of a pixel and the unfiltered rows of a PNG file of 8-bit samples."""
    data = path.read_bytes()
    position, compressed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8, f"{path}: {depth}-bit samples"
            pixel = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    stream = zlib.decompress(compressed)
    stride = width * pixel
    rows, previous = [], bytearray(stride)
    for row in range(height):
        start = row * (stride + 1)
        method, line = stream[start], bytearray(stream[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - pixel] if i >= pixel else 0
            above, corner = previous[i], previous[i - pixel] if i >= pixel else 0
            if method == 1:
                line[i] = (line[i] + left) & 0xFF
            elif method == 2:
                line[i] = (line[i] + above) & 0xFF
            elif method == 3:
                line[i] = (line[i] + (left + above) // 2) & 0xFF
            elif method == 4:
                guess = left + above - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - above), 1, above),
                              (abs(guess - corner), 2, corner))
                line[i] = (line[i] + nearest[2]) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, pixel, rows


def difference(one, other):
    """None where two pictures have the same pixels, else what differs."""
    if one.read_bytes() == other.read_bytes():
        return None
    width, pixel, rows = png_rows(one)
    other_width, other_pixel, other_rows = png_rows(other)
    if (width, len(rows)) != (other_width, len(other_rows)) or pixel != other_pixel:
        return "the pictures differ in size or kind"
    differing = [(x, y) for y, (row, other_row) in enumerate(zip(rows, other_rows)) if row != other_row
                 for x in range(width) if row[x * pixel:(x + 1) * pixel] != other_row[x * pixel:(x + 1) * pixel]]
    if not differing:
        return None
    return f"{len(differing)} pixels differ, the first at {differing[0]}"


def main(host32, host64):
    folder = os.environ.get("KORVO_DRAWINGS")
    if not folder:
        print("KORVO_DRAWINGS is not set, so there are no drawings to compare")
        return SKIPPED
    table = Path(folder) / "expected.tsv"
    drawings = [Path(folder) / line.split("\t")[0] for line in table.read_text().splitlines() if line]
    assert drawings, f"{table} lists no drawing"
    if not Path(host64).is_file():
        sys.exit(f"{host64} is missing: build the win64 preset first")
    pictures = [(drawing, view) for drawing in drawings for view in VIEWS]
    with tempfile.TemporaryDirectory() as work:
        folders = {bits: Path(work) / str(bits) for bits in (32, 64)}
        for path in folders.values():
            path.mkdir()
        running = {32: draw_all([ROOT / "scripts/wine", "--32"], host32, pictures, folders[32]),
                   64: draw_all([ROOT / "scripts/wine"], host64, pictures, folders[64])}
        codes = exit_codes(running, len(pictures))
        faults = []
        for number, (drawing, view) in enumerate(pictures):
            name = f"{drawing.relative_to(folder)} in {view}"
            code32, code64 = codes[32][number], codes[64][number]
            if code32 != code64:
                faults.append(f"{name}: the 32-bit host exits with {code32}, the 64-bit one with {code64}")
            elif code32 == 0:
                fault = difference(folders[32] / f"{number}.png", folders[64] / f"{number}.png")
                if fault:
                    faults.append(f"{name}: {fault}")
    for fault in faults:
        print(fault)
    print(f"{len(pictures) - len(faults)} of {len(pictures)} pictures of {len(drawings)} drawings "
          "have the same pixels in both")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) == 3 else __doc__)
