/*
 * Builds small drawings in memory, each from one shared frame plus one subject. Framed sets the
 * limits, linetypes, layers and a viewport, and an Add function then appends entities that rely on
 * it, above all on layer A and linetype D. DxfDrawings runs this pair for each subject its release
 * allows and returns builders, so the caller picks the encoding. FontSpecimen and MarkedDrawing
 * start from the same frame but return finished ASCII text.
 */
#include "fuzz/seeds/seeds.h"
#include "reader/release.h"

namespace korvo::fuzz {
namespace {

using test::DxfBuilder;
using test::DxfGroups;

const DxfGroups kTilted = {{39, 0.5}, {210, Point3D{0.6, 0, 0.8}}};

DxfBuilder Framed(std::string_view version) {
  DxfBuilder dxf{std::string(version)};
  dxf.Header("$EXTMIN", {{10, Point3D{}}}).Header("$EXTMAX", {{10, Point3D{12, 9}}});
  dxf.Header("$LTSCALE", {{40, 1.0}}).ActiveViewport({6, 4}, 9);
  // In D a positive length is a dash, a negative one a gap and zero a dot, so the pattern repeats
  // every 0.5 + 0.25 + 0 + 0.25 = 1 unit.
  dxf.Linetype("CONTINUOUS").Linetype("D", {0.5, -0.25, 0, -0.25}).Layer("0").Layer("A", 1, "D");
  return dxf;
}

void AddSimpleEntities(DxfBuilder& dxf) {
  dxf.Header("$PDMODE", {{70, 99}}).Header("$PDSIZE", {{40, -5.0}});
  dxf.Line({0, 0}, {12, 9}).On("A").With(kTilted).Circle({3, 3}, 2).On("A").Color(3);
  dxf.Arc({6, 6}, 2, 10, 200).With(kTilted).Entity("POINT", {{10, Point3D{1, 8}}, {50, 30.0}});
  for (const char* kind : {"SOLID", "TRACE", "3DFACE"}) {
    dxf.Entity(kind, {{10, Point3D{1, 1}}, {11, Point3D{4, 1}}, {12, Point3D{1, 3}}});
    dxf.With({{13, Point3D{4, 4}}, {70, 2}});
  }
}

void AddPolylines(DxfBuilder& dxf) {
  dxf.Entity("POLYLINE", {{66, 1}, {70, 129}, {40, 0.2}, {41, 0.4}, {39, 1.0}}).On("A");
  // A bulge is the tangent of a quarter of the arc's angle, so 0.5 bends this segment through
  // about 106 degrees. The widths here replace the defaults of the polyline.
  dxf.Entity("VERTEX", {{10, Point3D{1, 1}}, {42, 0.5}, {40, 0.1}, {41, 0.3}});
  dxf.Entity("VERTEX", {{10, Point3D{5, 1}}, {70, 0}}).Entity("VERTEX", {{10, Point3D{5, 5}}});
  dxf.Entity("SEQEND").Polyline({{0, 0, 1}, {3, 3, 2}, {6, 0, 3}}, {{70, 8}});
  // The 49 is 1 + 16 + 32, a mesh closed in both directions. Its 71 and 72 ask for 2 by 2
  // vertices, which the four points supply.
  dxf.Polyline({{0, 0}, {0, 2}, {2, 0}, {2, 2, 1}}, {{70, 49}, {71, 2}, {72, 2}, {73, 2}, {74, 2}});
  dxf.Entity("POLYLINE", {{66, 1}, {70, 64}, {71, 3}, {72, 1}});
  for (const Point3D& corner : {Point3D{7, 1}, Point3D{9, 1}, Point3D{8, 3, 1}}) {
    dxf.Entity("VERTEX", {{10, corner}, {70, 192}});
  }
  // With 128 but not 64 this vertex is a face. It refers to corners 1, 2 and 3, counted from 1, so
  // they have to come first; the minus hides the edge that starts at corner 2.
  dxf.Entity("VERTEX", {{70, 128}, {71, 1}, {72, -2}, {73, 3}}).Entity("SEQEND");
}

void AddText(DxfBuilder& dxf) {
  dxf.Header("$QTEXTMODE", {{70, 0}}).Header("$ATTMODE", {{70, 1}}).Style("STANDARD");
  dxf.Style("S", "romans").With({{70, 4}, {41, 0.8}, {50, 15.0}, {71, 2}, {4, "big"}});
  dxf.Text({1, 1}, 1, "%%uA%%o%%d%%c%%065\\U+00E9").With({{7, "S"}, {50, 20.0}, {51, 10.0}});
  dxf.Text({1, 4}, 1, "Fit").With({{11, Point3D{8, 5}}, {72, 5}, {73, 2}, {71, 4}}).With(kTilted);
  dxf.Entity("SHAPE", {{2, "BOX"}, {10, Point3D{9, 2}}, {40, 1.0}});
}

void AddBlocks(DxfBuilder& dxf, const std::string& part) {
  const DxfGroups attribute = {{10, Point3D{1, 1}}, {40, 0.5}, {1, "v"}, {2, "T"}, {70, 2}};
  dxf.Style("STANDARD").BeginBlock("B", {1, 1}).Circle({1, 1}, 1).Color(0).With({{6, "BYBLOCK"}});
  dxf.Entity("ATTDEF", attribute).EndBlock();
  dxf.BeginBlock("C").Insert("B").With({{41, -2.0}}).Line({0, 0}, {1, 1}).EndBlock();
  dxf.BeginBlock("X").With({{70, 36}, {1, part}}).EndBlock();
  // Y names the drawing itself, so following the reference leads back to where it began.
  dxf.BeginBlock("Y").With({{70, 36}, {1, kFuzzedDrawing}}).EndBlock();
  dxf.Insert("C", {2, 2}).On("A").With({{66, 1}, {50, 30.0}, {70, 2}, {71, 2}, {44, 3.0}});
  dxf.Entity("ATTRIB", attribute).Entity("SEQEND").Insert("X").Insert("Y").With(kTilted);
  dxf.Entity("DIMENSION", {{2, "B"}, {10, Point3D{4, 4}}, {12, Point3D{1, 0}}, {70, 1}});
}

void AddViews(DxfBuilder& dxf) {
  dxf.ActiveViewport({1, 1}, 4).With({{11, Point3D{0.5, 0.5}}, {16, Point3D{1, 1, 1}}, {71, 1}});
  dxf.TableEntry("VIEW", "V", {{40, 3.0}, {41, 4.0}, {11, Point3D{0, 1, 1}}, {50, 10.0}});
  dxf.Circle({3, 3}, 2).On("A").Line({0, 0}, {12, 9}).InPaperSpace();
  dxf.Viewport({6, 4}, 12, 9, {6, 4}, 9).Viewport({4, 4}, 6, 6, {3, 3}, 5, {"0"});
}

void AddCurves(DxfBuilder& dxf) {
  const DxfGroups aim = {{10, Point3D{5, 5}}, {11, Point3D{3, 1}}};
  dxf.Entity("ELLIPSE", aim).With({{40, 0.5}, {41, 0.0}, {42, 4.0}}).On("A");
  dxf.Entity("RAY", aim).Entity("XLINE", aim).On("A");
  // The counts must agree: 3 control points and degree 2 need 3 + 2 + 1 = 6 knots, which the next
  // line lists.
  dxf.Entity("SPLINE", {{70, 4}, {71, 2}, {72, 6}, {73, 3}, {74, 0}});
  dxf.With({{40, 0.0}, {40, 0.0}, {40, 0.0}, {40, 1.0}, {40, 1.0}, {40, 1.0}});
  dxf.With({{10, Point3D{}}, {41, 1.0}, {10, Point3D{4, 8}}, {41, 2.0}, {10, Point3D{8, 0}}});
  dxf.Entity("SPLINE", {{71, 3}, {74, 3}, {11, Point3D{}}, {11, Point3D{2, 3}}, {11, kXAxis}});
  dxf.Entity("REGION", {{70, 1}, {1, "n m"}}).Entity("OLEFRAME", {{70, 1}});
}

void AddMultiline(DxfBuilder& dxf) {
  dxf.Object("MLINESTYLE", {{2, "M"}, {70, 0x773}, {51, 90.0}, {52, 80.0}, {71, 2}});
  dxf.With({{49, 0.5}, {62, 1}, {6, "D"}, {49, -0.5}, {62, 256}, {6, "BYLAYER"}});
  dxf.Entity("MLINE", {{2, "M"}, {40, 1.0}, {70, 1}, {71, 1}, {72, 2}, {73, 2}, {10, Point3D{}}});
  for (const double x : {1.0, 9.0}) {
    dxf.With({{11, Point3D{x, 2}}, {12, kXAxis}, {13, kYAxis}});
    dxf.With({{74, 2}, {41, 0.5}, {41, 0.0}, {75, 0}});
    // The first 41 is the offset and the rest are lengths along the line: drawn from 0 to 2, then
    // again from 3, which leaves a gap of 1.
    dxf.With({{74, 4}, {41, -0.5}, {41, 0.0}, {41, 2.0}, {41, 3.0}, {75, 1}, {42, 1.0}});
  }
}

void AddAnnotation(DxfBuilder& dxf) {
  // Inside the braces a 1070 that names a dimension variable is followed by its value: 140 becomes
  // 0.5 and 77 becomes 1.
  const DxfGroups overrides = {{1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"}, {1070, 140},
                               {1040, 0.5},    {1070, 77},       {1070, 1},   {1002, "}"}};
  dxf.Style("STANDARD").TableEntry("APPID", "ACAD").TableEntry("DIMSTYLE", "S", {{41, 0.5}});
  dxf.Entity("MTEXT", {{10, Point3D{1, 8}}, {40, 0.5}, {41, 5.0}, {71, 5}, {72, 1}});
  dxf.With({{3, R"({\H2x;\W.5;\Q9;\T2;\C1;\Fromans;a b}\P\L\O)"}, {1, R"(\A1;\S1/2;\~c\l %%d)"}});
  dxf.Entity("TOLERANCE", {{3, "S"}, {10, Point3D{1, 2}}, {1, R"({\Fgdt;j}%%v1%%vA^JB)"}});
  // Extended data closes an entity, so these overrides end the tolerance before the leader begins,
  // and the leader gets its own after its last point.
  dxf.With(overrides).Entity("LEADER", {{3, "S"}, {71, 1}, {72, 1}, {73, 0}, {75, 1}, {41, 2.0}});
  dxf.With({{76, 3}, {10, Point3D{6, 1}}, {10, Point3D{8, 3}}, {10, Point3D{9, 3}}});
  dxf.With(overrides);
}

}  // namespace

// A version other than Release 13 gives five drawings, four subjects and the blocks; Release 13
// adds three more, for eight.
std::vector<DxfBuilder> DxfDrawings(std::string_view version) {
  const bool release13 = version == kRelease13Version;
  std::vector subjects = {AddSimpleEntities, AddPolylines, AddText, AddViews};
  if (release13) subjects.insert(subjects.end(), {AddCurves, AddMultiline, AddAnnotation});

  std::vector<DxfBuilder> drawings;
  for (const auto addSubject : subjects) {
    // The reference from emplace_back may dangle once the vector grows, so each drawing is
    // finished before another is added.
    addSubject(drawings.emplace_back(Framed(version)));
  }
  AddBlocks(drawings.emplace_back(Framed(version)), release13 ? kRelease13Part : kRelease12Part);
  return drawings;
}

std::string FontSpecimen() {
  DxfBuilder dxf = Framed(kRelease13Version);
  dxf.Style("F", kFuzzedFont).Style("V", kFuzzedFont).With({{70, 4}});
  dxf.Style("B").With({{4, kFuzzedFont}});
  for (const char* style : {"F", "V", "B"}) {
    // The bytes 0x81 and 0x41 form one two-byte code, the same that the big font seed defines from
    // its lead byte and 'A'.
    dxf.Text({1, 1}, 1, "AB%%uC%%d\x81\x41\\U+0100").With({{7, style}, {72, 1}, {11, kXAxis}});
  }
  dxf.Entity("MTEXT", {{7, "F"}, {40, 1.0}, {41, 2.0}, {1, R"(A B\P\SA/C;)"}});
  dxf.Entity("TOLERANCE", {{1, R"({\Fgdt;A}%%vB)"}}).Entity("SHAPE", {{2, "BOX"}, {40, 1.0}});
  return dxf.Ascii();
}

std::string MarkedDrawing() {
  DxfBuilder dxf = Framed(kRelease12Version);
  AddViews(dxf);
  return dxf.Ascii();
}

}  // namespace korvo::fuzz
