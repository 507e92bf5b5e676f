#!/usr/bin/env python3
"""Writes lettering.dxf: every face of the control's shape library, as a release-12 drawing."""
from pathlib import Path

from dxf import Drawing

LAYERS = {"0": (7, "CONTINUOUS"), "NAMES": (5, "CONTINUOUS"), "TITLE": (7, "CONTINUOUS")}
FACES = ("TXT", "MONOTXT", "SIMPLEX", "ROMANS", "ROMAND", "ROMANC", "ROMANT", "COMPLEX", "ITALIC",
         "ITALICC", "ITALICT", "SCRIPTS", "SCRIPTC", "GREEKS", "GREEKC", "GOTHICE", "GOTHICG",
         "GOTHICI", "ISOCP", "GDT")
HEIGHT = 5.0
PITCH = 1.6 * HEIGHT
FACES_PER_COLUMN = 10
COLUMN_WIDTH = 250.0
FACE_DEPTH = 0.6 * HEIGHT + 4 * PITCH + HEIGHT

SIGNS = "%%d %%p %%c \\U+2205"
CHARACTERS = (
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz",
    "0123456789 !\"#$%%%&'()*+,-./:;<=>?@[\\]^_`{|}~",
    "\xc0\xc4\xc5\xc7\xc9\xd1\xd6\xd8\xdc\xdf \xe0\xe4\xe5\xe7\xe9\xf1\xf6\xf8\xfc\xff"
    "  " + SIGNS,
)
# The tolerance symbols stand at these letters.
TOLERANCE_LETTERS = "a b c d e f g h i j k l m n p r s t u"


def lines_of(face):
    if face == "GDT":
        return (TOLERANCE_LETTERS, *CHARACTERS[:3])
    if face.startswith("GREEK"):
        return (*CHARACTERS[:3], SIGNS)
    return CHARACTERS


def letter(part, face, top, left):
    part.layer = "NAMES"
    part.text((left, top - 0.6 * HEIGHT), 0.6 * HEIGHT, f"{face}.SHX")
    part.layer = "0"
    for row, characters in enumerate(lines_of(face)):
        part.text((left, top - 0.6 * HEIGHT - (row + 1) * PITCH), HEIGHT, characters, style=face)


def main():
    part = Drawing(12, LAYERS, HEIGHT)
    part.styles.update({face: face.lower() for face in FACES})
    top = FACES_PER_COLUMN * FACE_DEPTH
    part.layer = "TITLE"
    part.text((0, top + HEIGHT), 2 * HEIGHT, "THE FACES OF THE SHAPE LIBRARY", style="TITLE")
    for index, face in enumerate(FACES):
        column, row = divmod(index, FACES_PER_COLUMN)
        letter(part, face, top - row * FACE_DEPTH, column * COLUMN_WIDTH)
    part.save(Path(__file__).parent.parent / "lettering.dxf", (-10, -10),
              (2 * COLUMN_WIDTH, top + 4 * HEIGHT), 1)


if __name__ == "__main__":
    main()
