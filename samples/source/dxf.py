"""Just enough of a DXF writer for the sample drawings, in release 12 or release 13."""
import math
from contextlib import contextmanager

LINETYPES = {
    "CONTINUOUS": [],
    "CENTER": [1.25, -0.25, 0.25, -0.25],
    "DASHED": [0.5, -0.25],
    "HIDDEN": [0.25, -0.125],
}


def point(code, xy):
    return (code, float(xy[0]), code + 10, float(xy[1]), code + 20, 0.0)


def polar(origin, degrees, distance):
    angle = math.radians(degrees)
    return (origin[0] + distance * math.cos(angle), origin[1] + distance * math.sin(angle))


def along(start, end, fraction):
    return tuple(a + (b - a) * fraction for a, b in zip(start, end))


def spell(groups):
    """The text of a flat run of codes and values."""
    for code, value in zip(groups[::2], groups[1::2]):
        text = repr(round(value, 6) + 0.0) if isinstance(value, float) else value
        yield f"{code}\n{text}\n"


class Drawing:
    """Collects entities on `layer`, in the open block or else in the current space."""

    def __init__(self, release, layers, text_height):
        self.release13 = release == 13
        self.layers, self.text_height = layers, text_height
        self.styles = {"STANDARD": "romans", "TITLE": "romand"}  # by name, their font files
        self.layer, self.paper_space = "0", False
        self.entities, self.blocks, self.objects = [], [], []
        self.block_names = []
        self.last_handle = 0x1F
        self.out = self.entities
        if self.release13:
            for name in ("*MODEL_SPACE", "*PAPER_SPACE"):
                with self.block(name):
                    pass

    def begin(self, kind, *subclasses, handle_code=5):
        self.last_handle += 1
        markers = [part for name in subclasses if name for part in (100, name)]
        return (0, kind, handle_code, f"{self.last_handle:X}", *markers * self.release13)

    def add(self, kind, subclass, *groups):
        space = (67, 1) * self.paper_space
        marker = (100, subclass) * (self.release13 and bool(subclass))
        self.out += (*self.begin(kind, "AcDbEntity"), *space, 8, self.layer, *marker, *groups)

    @contextmanager
    def block(self, name):
        outer = self.out, self.layer
        self.out, self.layer = self.blocks, "0"
        self.block_names.append(name)
        anonymous = int(name.startswith("*D"))
        self.add("BLOCK", "AcDbBlockBegin", 2, name, 70, anonymous, *point(10, (0, 0)), 3, name)
        yield
        self.add("ENDBLK", "AcDbBlockEnd")
        self.out, self.layer = outer

    def line(self, start, end):
        self.add("LINE", "AcDbLine", *point(10, start), *point(11, end))

    def circle(self, center, radius):
        self.add("CIRCLE", "AcDbCircle", *point(10, center), 40, float(radius))

    def arc(self, center, radius, start, end):
        self.add("ARC", "AcDbCircle", *point(10, center), 40, float(radius),
                 *(100, "AcDbArc") * self.release13, 50, float(start), 51, float(end))

    def solid(self, *corners):
        groups = [part for i, corner in enumerate(corners) for part in point(10 + i, corner)]
        self.add("SOLID", "AcDbTrace", *groups)

    def polyline(self, vertices, closed=False, width=0):
        """A vertex is (x, y) or (x, y, bulge)."""
        self.add("POLYLINE", "AcDb2dPolyline", 66, 1, *point(10, (0, 0)), 70, int(closed),
                 40, float(width), 41, float(width))
        for vertex in vertices:
            bulge = (42, float(vertex[2])) if len(vertex) > 2 else ()
            self.add("VERTEX", "AcDb2dVertex", *point(10, vertex), *bulge)
        self.add("SEQEND", None)

    def box(self, left, bottom, right, top, radius=0):
        if not radius:
            return self.polyline([(left, bottom), (right, bottom), (right, top), (left, top)], True)
        quarter = math.tan(math.pi / 8)
        return self.polyline([
            (left + radius, bottom), (right - radius, bottom, quarter),
            (right, bottom + radius), (right, top - radius, quarter),
            (right - radius, top), (left + radius, top, quarter),
            (left, top - radius), (left, bottom + radius, quarter)], True)

    def text(self, at, height, value, angle=0, style="STANDARD"):
        self.add("TEXT", "AcDbText", *point(10, at), 40, float(height), 1, value,
                 50, float(angle), 7, style)

    def label(self, middle, height, value, angle=0):
        """A text about centred on a point, going by the average width of a letter."""
        start = polar(middle, angle, -0.44 * height * len(value))
        self.text(polar(start, angle - 90, height / 2), height, value, angle)

    def insert(self, name, at, angle=0, scale=(1, 1), columns=1, spacing=0):
        self.add("INSERT", "AcDbBlockReference", 2, name, *point(10, at), 41, float(scale[0]),
                 42, float(scale[1]), 50, float(angle), 70, columns, 44, float(spacing))

    def dimension(self, start, end, offset):
        """The distance between two points, shown `offset` to the left of the line between them."""
        size = self.text_height
        angle = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        outward = math.copysign(size / 2, offset)
        ends = [polar(origin, angle + 90, offset) for origin in (start, end)]
        middle = polar(along(*ends, 0.5), angle + 90, size)
        name = f"*D{len(self.block_names)}"
        with self.block(name):
            self.line(*ends)
            for origin, tip, inward in zip((start, end), ends, (angle, angle + 180)):
                self.line(polar(origin, angle + 90, outward), polar(tip, angle + 90, outward))
                self.solid(polar(tip, inward + 9, size), polar(tip, inward - 9, size), tip, tip)
            self.label(middle, size, f"{math.dist(start, end):g}", angle)
        self.add("DIMENSION", "AcDbDimension", 2, name, *point(10, ends[1]), *point(11, middle),
                 70, 1, *point(13, start), *point(14, end))

    def table(self, kind, subclass, records):
        groups = [0, "TABLE", 2, kind, 70, len(records)]
        for name, *fields in records:
            groups += self.begin(kind, "AcDbSymbolTableRecord", subclass,
                                 handle_code=105 if kind == "DIMSTYLE" else 5)
            groups += (2, name, 70, 0, *fields)
        return (*groups, 0, "ENDTAB")

    def tables(self, low, high):
        center = along(low, high, 0.5)
        width, height = high[0] - low[0], high[1] - low[1]
        view = ("*ACTIVE", 10, 0.0, 20, 0.0, 11, 1.0, 21, 1.0, 12, center[0], 22, center[1],
                16, 0.0, 26, 0.0, 36, 1.0, 40, float(height), 41, width / height, 42, 50.0, 72, 1000)
        linetypes = [
            (name, 3, name.title(), 72, 65, 73, len(dashes), 40, float(sum(map(abs, dashes))),
             *[part for dash in dashes for part in (49, dash)])
            for name, dashes in LINETYPES.items()]
        layers = [(name, 62, color, 6, linetype) for name, (color, linetype) in self.layers.items()]
        styles = [(name, 40, 0.0, 41, 1.0, 3, font) for name, font in self.styles.items()]
        groups = (
            *self.table("VPORT", "AcDbViewportTableRecord", [view]),
            *self.table("LTYPE", "AcDbLinetypeTableRecord", linetypes),
            *self.table("LAYER", "AcDbLayerTableRecord", layers),
            *self.table("STYLE", "AcDbTextStyleTableRecord", styles),
            *self.table("APPID", "AcDbRegAppTableRecord", [("ACAD",)]),
            *self.table("DIMSTYLE", "AcDbDimStyleTableRecord", [("STANDARD", 140, self.text_height)]))
        if self.release13:
            names = [(name,) for name in self.block_names]
            groups += self.table("BLOCK_RECORD", "AcDbBlockTableRecord", names)
        return groups

    def save(self, path, low, high, linetype_scale):
        """Writes the file, opening on the area from `low` to `high`."""
        header = (9, "$ACADVER", 1, "AC1012" if self.release13 else "AC1009",
                  9, "$EXTMIN", *point(10, low), 9, "$EXTMAX", *point(10, high),
                  9, "$LIMMIN", *point(10, low)[:4], 9, "$LIMMAX", *point(10, high)[:4],
                  9, "$LTSCALE", 40, float(linetype_scale))
        sections = {"HEADER": header, "TABLES": self.tables(low, high), "BLOCKS": self.blocks,
                    "ENTITIES": self.entities, "OBJECTS": self.objects}
        with open(path, "w", newline="\n", encoding="latin-1") as out:
            for name, groups in sections.items():
                if groups:
                    out.writelines(spell((0, "SECTION", 2, name, *groups, 0, "ENDSEC")))
            out.writelines(spell((0, "EOF")))
