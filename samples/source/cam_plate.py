#!/usr/bin/env python3
"""Writes cam_plate.dxf: a cam and its guide, with every entity kind that release 13 added and a
sheet in paper space."""
import math
from pathlib import Path

from dxf import Drawing, point, polar

LAYERS = {
    "0": (7, "CONTINUOUS"),
    "OUTLINE": (7, "CONTINUOUS"),
    "CENTRES": (12, "CENTER"),
    "HIDDEN": (9, "HIDDEN"),
    "CONSTRUCTION": (254, "CONTINUOUS"),
    "GUIDE": (152, "CONTINUOUS"),
    "DIMENSIONS": (94, "CONTINUOUS"),
    "NOTES": (172, "CONTINUOUS"),
    "SHEET": (7, "CONTINUOUS"),
}
SHAFT = (0, 0)
TEXT_HEIGHT = 3.0
GUIDE_STYLE_HANDLE = "1E"
GUIDE_OFFSETS = (7.0, 4.0, -4.0, -7.0)


def overrides(**variables):
    """Extended data that overrides dimension variables for one entity."""
    codes = {"dimasz": 41, "dimtxt": 140, "dimgap": 147}
    items = [part for name, value in variables.items() for part in (1070, codes[name], 1040, value)]
    return (1001, "ACAD", 1000, "DSTYLE", 1002, "{", *items, 1002, "}")


def closed_spline(part, controls):
    controls = controls + controls[:3]
    knots = [value for knot in range(len(controls) + 4) for value in (40, float(knot))]
    part.add("SPLINE", "AcDbSpline", 70, 11, 71, 3, 72, len(controls) + 4, 73, len(controls),
             74, 0, *knots, *[value for xy in controls for value in point(10, xy)])


def fitted_spline(part, points):
    part.add("SPLINE", "AcDbSpline", 70, 8, 71, 3, 72, 0, 73, 0, 74, len(points),
             *point(12, (1, 0)), *point(13, (1, 0)),
             *[value for xy in points for value in point(11, xy)])


def mtext(part, at, width, text, attachment=1):
    part.add("MTEXT", "AcDbMText", *point(10, at), 40, TEXT_HEIGHT, 41, float(width),
             71, attachment, 72, 1, 1, text, 7, "STANDARD")


def leader(part, *points):
    part.add("LEADER", "AcDbLeader", 3, "STANDARD", 71, 1, 72, 0, 73, 3, 76, len(points),
             *[value for xy in points for value in point(10, xy)], *overrides(dimasz=TEXT_HEIGHT))


def tolerance(part, path, text):
    """A frame of one row, and a leader along `path` that ends in the middle of its left edge."""
    leader(part, *path)
    gap = TEXT_HEIGHT / 2
    text_corner = (path[-1][0] + gap, path[-1][1] + TEXT_HEIGHT / 2)
    part.add("TOLERANCE", "AcDbFcf", 3, "STANDARD", *point(10, text_corner), 1, text,
             *overrides(dimtxt=TEXT_HEIGHT, dimgap=gap))


def multiline(part, points):
    headings = [math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])) for a, b in zip(points, points[1:])]
    groups = []
    for at, before, after in zip(points, headings[:1] + headings, headings + headings[-1:]):
        miter = polar((0, 0), (before + after) / 2 + 90, 1)
        groups += (*point(11, at), *point(12, polar((0, 0), after, 1)), *point(13, miter))
        for offset in GUIDE_OFFSETS:
            stretched = offset / math.cos(math.radians(after - before) / 2)
            groups += (74, 2, 41, stretched, 41, 0.0, 75, 0)
    part.add("MLINE", "AcDbMline", 2, "GUIDE", 340, GUIDE_STYLE_HANDLE, 40, 1.0, 70, 1, 71, 1,
             72, len(points), 73, len(GUIDE_OFFSETS), *point(10, points[0]), *groups)


def define_guide_style(part):
    round_ends_and_inner_arcs = 32 | 64 | 512 | 1024
    elements = [value for offset in GUIDE_OFFSETS for value in (49, offset, 62, 256, 6, "BYLAYER")]
    part.objects += (0, "MLINESTYLE", 5, GUIDE_STYLE_HANDLE, 100, "AcDbMlineStyle", 2, "GUIDE",
                     70, round_ends_and_inner_arcs, 3, "Follower guide", 62, 256, 51, 90.0, 52, 90.0,
                     71, len(GUIDE_OFFSETS), *elements)


def draw_cam(part):
    part.layer = "CONSTRUCTION"
    part.add("XLINE", "AcDbXline", *point(10, SHAFT), *point(11, (1, 0)))
    for angle in (60, 150):
        part.add("RAY", "AcDbRay", *point(10, SHAFT), *point(11, polar((0, 0), angle, 1)))
    part.layer = "OUTLINE"
    radii = (42, 48, 62, 66, 58, 46, 42, 42, 42, 42, 42, 42)
    closed_spline(part, [polar(SHAFT, 30 * i, radius) for i, radius in enumerate(radii)])
    part.polyline([(-3, 9.54, 6.515), (3, 9.54), (3, 13), (-3, 13)], closed=True)
    part.circle(SHAFT, 18)
    for angle in (210, 270, 330):
        part.circle(polar(SHAFT, angle, 28), 3.3)
    part.add("ELLIPSE", "AcDbEllipse", *point(10, polar(SHAFT, 85, 40)),
             *point(11, polar((0, 0), -5, 17)), 40, 0.5, 41, 0.0, 42, 2 * math.pi)
    part.layer = "CENTRES"
    part.arc(SHAFT, 28, 190, 350)
    part.line((-48, 0), (48, 0))
    part.line((0, -46), (0, 68))
    part.layer = "HIDDEN"
    part.circle(SHAFT, 22)
    part.layer = "DIMENSIONS"
    part.dimension((-40, -5), (40, -5), -48)


def draw_guide_and_lift(part):
    part.layer = "GUIDE"
    multiline(part, [(100, 22), (128, 22), (152, 52), (190, 52)])
    part.layer = "OUTLINE"
    part.polyline([(90, -14), (90, -45), (198, -45)])
    fitted_spline(part, [(90, -45), (99, -40), (108, -28), (117, -23), (126, -30), (135, -41),
                         (144, -45)])
    part.layer = "NOTES"
    for angle in range(0, 361, 90):
        part.label((90 + angle * 0.3, -50), TEXT_HEIGHT, str(angle))
    mtext(part, (195, -22), 55, r"LIFT OF THE FOLLOWER\POVER ONE TURN", attachment=3)


def annotate(part):
    part.layer = "NOTES"
    tolerance(part, [polar(SHAFT, 35, 47.5), (53, 34), (58, 34)], r"{\Fgdt;k}%%v0.05%%vA")
    tolerance(part, [polar(polar(SHAFT, 330, 28), -40, 3.3), (44, -31), (48, -31)],
              r"{\Fgdt;j}%%v{\Fgdt;n}0.1 {\Fgdt;m}%%vA")
    leader(part, polar(SHAFT, 135, 10), (-44, 44), (-48, 44))
    mtext(part, (-49, 44), 30, r"\U+220520 H7", attachment=6)
    mtext(part, (-30, -66), 210,
          r"{\LNOTES}\P1. Case-harden the running face 0.8 deep to 60 HRC, then grind it to the "
          r"profile. Leave the bore and the keyway soft.\P2. {\C1;Break all sharp edges.} "
          r"Angles \U+00B10.5\U+00B0.")


def viewport(part, number, center, size, view_center, view_height, frozen_layers=()):
    view = (1010, 0.0, 1020, 0.0, 1030, 0.0, 1010, 0.0, 1020, 0.0, 1030, 1.0,
            *[value for real in (0, view_height, *view_center, 50, 0, 0) for value in (1040, float(real))],
            *[value for mode in (0, 1000, 1, 1, 0, 0, 0, 0) for value in (1070, mode)],
            *[value for real in (0, 0, 0, 1, 1, 0, 0) for value in (1040, float(real))], 1070, 0)
    part.add("VIEWPORT", "AcDbViewport", *point(10, center), 40, float(size[0]), 41, float(size[1]),
             68, number, 69, number, 1001, "ACAD", 1000, "MVIEW", 1002, "{", 1070, 16, *view,
             1002, "{", *[value for name in frozen_layers for value in (1003, name)], 1002, "}",
             1002, "}")


def draw_sheet(part):
    part.layer, part.paper_space = "SHEET", True
    viewport(part, 1, (210, 148.5), (420, 297), (210, 148.5), 297)
    viewport(part, 2, (162, 165), (288, 220), (66, -8), 220)
    viewport(part, 3, (358, 225), (96, 100), (0, 0), 50, ("CONSTRUCTION", "NOTES"))
    part.polyline([(10, 10), (410, 10), (410, 287), (10, 287)], True, 0.7)
    part.box(250, 10, 410, 45)
    part.line((250, 24), (410, 24))
    part.text((256, 30), 8, "CAM PLATE", style="TITLE")
    part.text((256, 15), 4, "16MnCr5    SCALE 1:1    M-2041")
    part.text((338, 166), 4, "BORE  2:1")


def main():
    part = Drawing(13, LAYERS, TEXT_HEIGHT)
    for step in (define_guide_style, draw_cam, draw_guide_and_lift, annotate, draw_sheet):
        step(part)
    part.save(Path(__file__).parent.parent / "cam_plate.dxf", (-80, -118), (212, 101), 5)


if __name__ == "__main__":
    main()
