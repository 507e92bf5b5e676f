#!/usr/bin/env python3
"""Writes floor_plan.dxf: a small house, in millimetres, as a release-12 drawing."""
from pathlib import Path

from dxf import Drawing, along, polar

LAYERS = {
    "0": (7, "CONTINUOUS"),
    "GRID": (9, "CENTER"),
    "ROOF": (9, "DASHED"),
    "WALLS": (250, "CONTINUOUS"),
    "DOORS": (7, "CONTINUOUS"),
    "WINDOWS": (152, "CONTINUOUS"),
    "FURNITURE": (34, "CONTINUOUS"),
    "FIXTURES": (134, "CONTINUOUS"),
    "TERRACE": (253, "CONTINUOUS"),
    "PLANTING": (84, "CONTINUOUS"),
    "DIMENSIONS": (12, "CONTINUOUS"),
    "NOTES": (7, "CONTINUOUS"),
    "SHEET": (7, "CONTINUOUS"),
}
OUTER, INNER, DOOR_WIDTH = 300, 120, 1000
GRID_X, GRID_Y = (0, 4200, 6600, 13200), (0, 3900, 5400, 9000)


def define_blocks(plan):
    with plan.block("DOOR"):  # hinged at the origin
        plan.box(0, 0, 45, DOOR_WIDTH)
        plan.arc((0, 0), DOOR_WIDTH, 0, 90)
    with plan.block("WINDOW"):  # of unit width
        for y in (-150, -30, 30, 150):
            plan.line((0, y), (1, y))
    with plan.block("BED"):
        plan.box(-800, 0, 800, 2050, 50)
        plan.line((-800, 620), (800, 620))
        plan.line((-800, 820), (800, 820))
        for side in (-1, 1):
            plan.box(side * 390 - 300, 110, side * 390 + 300, 480, 90)
            plan.box(side * 1100 - 220, 0, side * 1100 + 220, 420)
            plan.circle((side * 1100, 210), 120)
    with plan.block("CHAIR"):
        plan.box(-220, -200, 220, 220, 70)
        plan.polyline([(-230, -220, 0.25), (230, -220)])
    with plan.block("SEAT"):
        plan.box(0, 0, 750, 220, 50)
        plan.box(0, 220, 750, 880, 70)
    with plan.block("BASIN"):
        plan.box(-300, 0, 300, 460, 50)
        plan.box(-230, 110, 230, 400, 120)
        plan.circle((0, 230), 25)
    with plan.block("TOILET"):
        plan.box(-210, 0, 210, 180, 30)
        plan.polyline([(180, 180), (180, 480, 1), (-180, 480), (-180, 180)])
    with plan.block("TREE"):
        plan.polyline([(*polar((0, 0), 30 * i, 1), 0.45) for i in range(12)], closed=True)
        for i in range(6):
            plan.line(polar((0, 0), 60 * i + 10, 0.1), polar((0, 0), 60 * i + 10, 0.7))


def wall(plan, start, end, thickness, *openings):
    """An opening is (kind, distance from the start, width); a door may add its swing's side."""
    angle = 0 if start[1] == end[1] else 90
    solid_from = polar(start, angle, -thickness / 2)
    for kind, distance, width, *swing in openings:
        at = polar(start, angle, distance)
        plan.layer = "WALLS"
        plan.polyline([solid_from, at], width=thickness)
        solid_from = polar(at, angle, width)
        plan.layer = kind + "S"
        if kind == "DOOR":
            hinge = polar(at, angle + 90, swing[0] * thickness / 2)
            scale = width / DOOR_WIDTH
            plan.insert(kind, hinge, angle, (scale, swing[0] * scale))
        else:
            plan.insert(kind, at, angle, (width, 1))
    plan.layer = "WALLS"
    plan.polyline([solid_from, polar(end, angle, thickness / 2)], width=thickness)


def draw_grid(plan):
    for i, x in enumerate(GRID_X):
        plan.layer = "GRID"
        plan.line((x, -600), (x, 10300))
        plan.layer = "NOTES"
        plan.circle((x, 10600), 300)
        plan.label((x, 10600), 260, str(i + 1))
    for letter, y in zip("ABCD", GRID_Y):
        plan.layer = "GRID"
        plan.line((-600, y), (14300, y))
        plan.layer = "NOTES"
        plan.circle((14600, y), 300)
        plan.label((14600, y), 260, letter)
    plan.layer = "ROOF"
    plan.box(-600, -600, 13800, 9600)


def draw_walls(plan):
    wall(plan, (0, 0), (13200, 0), OUTER, ("WINDOW", 1200, 1800), ("WINDOW", 4800, 1200),
         ("WINDOW", 7400, 2400), ("DOOR", 10300, 1000, 1))
    wall(plan, (0, 9000), (13200, 9000), OUTER, ("WINDOW", 1200, 1800), ("WINDOW", 5000, 900),
         ("WINDOW", 8600, 2400))
    wall(plan, (0, 0), (0, 9000), OUTER, ("DOOR", 4150, 1000, -1))
    wall(plan, (13200, 0), (13200, 9000), OUTER, ("WINDOW", 1200, 2100), ("WINDOW", 5700, 1500))
    wall(plan, (0, 3900), (6600, 3900), INNER, ("DOOR", 3100, 850, -1), ("DOOR", 4400, 850, -1))
    wall(plan, (0, 5400), (6600, 5400), INNER, ("DOOR", 3100, 850, 1), ("DOOR", 4400, 800, 1))
    for x in (4200, 6600):
        wall(plan, (x, 0), (x, 3900), INNER)
        wall(plan, (x, 5400), (x, 9000), INNER)


def furnish(plan):
    plan.layer = "FURNITURE"
    plan.insert("BED", (170, 1900), -90)
    plan.insert("BED", (170, 7300), -90)
    plan.box(4500, 200, 6300, 950)
    plan.insert("CHAIR", (5400, 1250), 180)
    plan.insert("SEAT", (6720, 3200), -90, columns=3, spacing=750)
    plan.box(8050, 1450, 8750, 2700, 60)
    plan.insert("SEAT", (10100, 1700), 80)
    plan.box(10300, 4100, 12400, 5100, 40)
    plan.insert("CHAIR", (10700, 3880), columns=3, spacing=650)
    plan.insert("CHAIR", (12000, 5320), 180, columns=3, spacing=650)

    plan.layer = "FIXTURES"
    plan.box(4280, 8050, 6520, 8830)
    plan.box(4400, 8130, 6400, 8750, 280)
    plan.circle((4700, 8440), 35)
    plan.insert("TOILET", (6540, 7300), 90)
    plan.insert("BASIN", (6540, 6200), 90)
    plan.polyline([(7280, 6000), (7280, 8230), (13050, 8230)])
    plan.line((6660, 6000), (7280, 6000))
    for x in (9350, 9850):
        plan.box(x, 8320, x + 430, 8740, 70)
    for x, y, radius in ((11700, 8400, 110), (12050, 8400, 80), (11700, 8680, 80), (12050, 8680, 110)):
        plan.circle((x, y), radius)
    plan.box(8600, 6350, 11000, 7200)


def draw_garden(plan):
    plan.layer = "TERRACE"
    plan.box(6900, -2100, 12600, -150)
    for x in range(7200, 12600, 300):
        plan.line((x, -2100), (x, -150))
    plan.layer = "PLANTING"
    for at, size in (((16000, 7300), 1000), ((16300, 2000), 750), ((15300, 1100), 480)):
        plan.insert("TREE", at, scale=(size, size))


def annotate(plan):
    plan.layer = "NOTES"
    for at, name, area in (((3100, 2100), "BEDROOM 1", 14.7), ((3100, 7500), "BEDROOM 2", 13.5),
                           ((5400, 2300), "STUDY", 8.4), ((5050, 7300), "BATH", 7.7),
                           ((3200, 4750), "HALL", 8.8), ((11700, 2400), "LIVING", 33.5),
                           ((12000, 7000), "KITCHEN", 22.1)):
        plan.label(at, 180, name)
        plan.label((at[0], at[1] - 300), 140, f"{area} m2")
    plan.layer = "DIMENSIONS"
    for left, right in zip(GRID_X, GRID_X[1:]):
        plan.dimension((left, -2100), (right, -2100), -600)
    plan.dimension((0, -2100), (13200, -2100), -1200)
    for bottom, top in zip(GRID_Y, GRID_Y[1:]):
        plan.dimension((-600, bottom), (-600, top), 600)
    plan.dimension((-600, 0), (-600, 9000), 1200)


def draw_sheet(plan):
    plan.layer = "SHEET"
    plan.polyline([(0, -5000), (17800, -5000), (17800, -3900), (0, -3900)], True, 30)
    plan.text((500, -4650), 400, "GROUND FLOOR PLAN", style="TITLE")
    for x, caption, value in ((8200, "PROJECT", "LAKESIDE HOUSE"), (12600, "SCALE", "1:50"),
                              (15000, "DRAWING", "A-101")):
        plan.line((x, -5000), (x, -3900))
        plan.text((x + 200, -4230), 140, caption)
        plan.text((x + 200, -4750), 280, value)
    north = (16600, -2300)
    plan.circle(north, 550)
    tip, tail = polar(north, 90, 550), along(north, polar(north, 270, 550), 0.4)
    plan.solid(polar(north, 240, 550), tail, tip, tip)
    plan.polyline([tail, polar(north, 300, 550), tip])
    plan.label(polar(north, 90, 850), 280, "N")


def main():
    plan = Drawing(12, LAYERS, text_height=190.0)
    for step in (define_blocks, draw_grid, draw_garden, draw_walls, furnish, annotate, draw_sheet):
        step(plan)
    plan.save(Path(__file__).parent.parent / "floor_plan.dxf", (-4000, -5400), (18400, 11400), 500)


if __name__ == "__main__":
    main()
