/*
 * Builds two small drawings, one for each DWG release, that hold many kinds of object in few
 * bytes. The release 13 one is put together by six functions that add to one shared builder.
 * Entity fields are written in the order of the format, which has no marks between them, so a
 * field left out or of the wrong kind shifts those that follow. Objects refer to each other by
 * handle, so a layer or block is made before what uses it.
 */
#include "fuzz/seeds/seeds.h"
#include "tests/support/r12_dwg_builder.h"

namespace korvo::fuzz {
namespace {

using test::BitWriter;
using test::Dwg13Builder;

constexpr std::uint64_t kStyle = Dwg13Builder::kStandardStyle;

BitWriter Numbers(std::initializer_list<double> numbers) {
  BitWriter fields;
  for (const double number : numbers) {
    fields.Double(number);
  }
  return fields;
}

void AddGeometry(Dwg13Builder& dwg) {
  // The right side of an assignment is evaluated first, so the linetype is made, then the layer,
  // then the line.
  dwg.Line({0, 0}, {12, 9}).layer = dwg.Layer("A", 1, dwg.Linetype("D", {1, -1}).handle).handle;
  dwg.Entity(ObjectType::kPoint, Numbers({1, 8, 0, 0}).Point(kZAxis).Double(0));
  dwg.Entity(ObjectType::kCircle, Numbers({3, 3, 0, 2, 1}).Point(kZAxis));
  dwg.Entity(ObjectType::kArc, Numbers({6, 6, 0, 2, 0}).Point(kYAxis).Double(0).Double(3));
  dwg.Entity(ObjectType::kEllipse, Numbers({5, 5, 0, 3, 1, 0, 0, 0, 1, 0.5, 0, 4}));
  dwg.Entity(ObjectType::kFace3D, Numbers({0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1}).Short(2));
  for (const ObjectType type : {ObjectType::kRay, ObjectType::kXLine}) {
    dwg.Entity(type, Numbers({1, 1, 0}).Point(kXAxis));
  }
  for (const ObjectType type : {ObjectType::kSolid, ObjectType::kTrace}) {
    // The corners run in a zigzag: the third, (1, 3), lies above the first, and the fourth above
    // the second.
    BitWriter corners = Numbers({0, 0}).RawPoint(1, 1).RawPoint(4, 1).RawPoint(1, 3);
    dwg.Entity(type, corners.RawPoint(4, 4).Point(kZAxis));
  }
  dwg.Entity(ObjectType::kRegion, BitWriter().Bits(0b01, 2).Short(1).Long(1).Chars("n").Long(0));
  dwg.classes = {"OLEFRAME"};
  dwg.Entity(ObjectType::kOleFrame, BitWriter().Short(1).Long(2).Chars("ab"));
}

void AddPaths(Dwg13Builder& dwg) {
  dwg.Polyline({{0, 0}, {1, 1}, {3, 1}});
  dwg.Polyline({{0, 0, 1}, {1, 1, 0}}, /*spatial=*/true);
  // The mesh is 2 by 1, so two vertices follow before the Seqend that closes it.
  dwg.Entity(ObjectType::kPolygonMesh, BitWriter().Short(1).Short(0).Short(2).Short(1).Bits(10, 4));
  dwg.Entity(ObjectType::kMeshVertex, BitWriter().Char(0).Point(kXAxis));
  dwg.Entity(ObjectType::kMeshVertex, BitWriter().Char(0).Point(kYAxis));
  dwg.Entity(ObjectType::kSeqend);
  dwg.Entity(ObjectType::kPolyfaceMesh, BitWriter().Short(1).Short(1));
  dwg.Entity(ObjectType::kPolyfaceVertex, BitWriter().Char(192).Point(kXAxis));
  // The corners of the face all name the single vertex, 1. The minus sign hides an edge, and 0
  // stands for no corner.
  dwg.Entity(ObjectType::kPolyfaceFace, BitWriter().Short(1).Short(1).Short(-1).Short(0));
  dwg.Entity(ObjectType::kSeqend);

  BitWriter byFit = BitWriter().Long(2).Long(3).Double(0).Point(kXAxis).Point(kYAxis).Long(3);
  dwg.Entity(ObjectType::kSpline, byFit.Point({}).Point(kXAxis).Point({1, 1}));
  BitWriter byControl = BitWriter().Long(1).Long(1).Bits(0b100, 3).Double(0).Double(0);
  // Four knots suit two control points of degree 1, as 2 + 1 + 1 = 4. The twelve numbers are the
  // knots 0, 0, 1, 1, then each point followed by its weight, 1 and 2.
  byControl.Long(4).Long(2).Bit(true).Append(Numbers({0, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 2}));
  dwg.Entity(ObjectType::kSpline, byControl);
}

void AddMultiline(Dwg13Builder& dwg) {
  BitWriter style = BitWriter().Text("").Short(0x773).Short(256).Double(1).Double(1).Char(2);
  style.Double(1).Short(1).Short(32767).Double(0).Short(256).Short(0);
  BitWriter mline = Numbers({1}).Char(1).Point({}).Point(kZAxis).Short(1).Char(2).Short(2);
  // The style has two elements, so each of the two vertices carries two sets of parameters. The
  // counts in the style, the multiline and this loop have to agree.
  for (const double x : {1.0, 9.0}) {
    mline.Point({x, 1}).Point(kXAxis).Point(kYAxis);
    mline.Short(2).Double(1).Double(0).Short(0).Short(2).Double(0).Double(0).Short(0);
  }
  const std::uint64_t styleHandle = dwg.TableEntry(ObjectType::kMlineStyle, "M", style).handle;
  dwg.Entity(ObjectType::kMLine, mline, {styleHandle});
}

BitWriter TextFields(std::string_view text) {
  BitWriter fields = Numbers({0}).RawPoint(1, 2).RawPoint(5, 2).Point(kZAxis);
  return fields.Append(Numbers({0, 0, 0, 1, 1})).Text(text).Short(0).Short(1).Short(2);
}

void AddAnnotation(Dwg13Builder& dwg) {
  dwg.Entity(ObjectType::kText, TextFields("%%uA"), {kStyle});
  dwg.Entity(ObjectType::kShape, Numbers({1, 1, 0, 1, 0, 1, 0, 0}).Short('A').Point(kZAxis),
             {kStyle});
  BitWriter mtext = Numbers({1, 8, 0}).Point(kZAxis).Point(kXAxis).Double(5).Double(1);
  dwg.Entity(ObjectType::kMText, mtext.Short(1).Short(1).Double(0).Double(0).Text("a\\Pb"),
             {kStyle});
  BitWriter tolerance = BitWriter().Short(0).Append(Numbers({1, 1, 1, 1, 0}));
  dwg.Entity(ObjectType::kTolerance, tolerance.Point(kXAxis).Point(kZAxis).Text("1%%vA"), {0});

  BitWriter leader = BitWriter().Bit(false).Short(0).Short(0).Long(2).Point({}).Point({1, 1});
  leader.Point({}).Point(kZAxis).Point(kXAxis).Point({}).Point({1, 1, 1}).Bits(0b11, 2);
  leader.Short(0).Double(1).Bits(0, 2).Short(0).Short(0).Bits(0, 2);
  test::Dwg13Object& object = dwg.Entity(ObjectType::kLeader, leader, {0, 0});
  object.application = Dwg13Builder::kAcad;
  object.extendedData.Char(70).Raw(77, 2).Char(70).Raw(1, 2).Char(40).RawDouble(1);
}

void AddBlocks(Dwg13Builder& dwg) {
  const BitWriter attribute = TextFields("v").Text("T").Short(0).Char(2);
  const std::uint64_t block = dwg.BeginBlock("B", {1, 1});
  dwg.Line({0, 0}, {1, 1}).color = 0;
  // A copy takes the prompt, so that the attribute added below goes without it.
  dwg.Entity(ObjectType::kAttdef, BitWriter(attribute).Text("?"), {kStyle});
  dwg.EndBlock();

  // The set bit announces attributes, so an attribute and a Seqend have to follow. Two columns and
  // two rows give four copies of the block.
  BitWriter grid = Numbers({1, 1, 0, 1, 1, 1, 1}).Point(kZAxis).Bit(true).Short(2).Short(2);
  dwg.Entity(ObjectType::kMInsert, grid.Double(1).Double(1), {block});
  dwg.Entity(ObjectType::kAttrib, attribute, {kStyle});
  dwg.Entity(ObjectType::kSeqend);
  dwg.Insert(dwg.ExternalReference("X", kRelease13Part));
  // The drawing fuzzer writes its input under this name, so a drawing read from there refers to
  // itself.
  dwg.Insert(dwg.ExternalReference("Y", kFuzzedDrawing, /*overlay=*/true));

  // Long enough for any of the kinds of dimension that a mutation may make of it.
  BitWriter dimension = BitWriter().Point(kZAxis).RawPoint(1, 2).Double(0).Char(0).Text("");
  dimension.Append(Numbers({0, 0, 1, 1, 1, 0})).RawPoint(0, 0).Raw(0x5555555555555555, 8);
  dwg.Entity(ObjectType::kLinearDimension, dimension, {0, block});
}

void AddViews(Dwg13Builder& dwg) {
  dwg.Vport("*ACTIVE", 9, 12);
  BitWriter view = Numbers({1, 1}).RawPoint(3, 4).Point({}).Point(kYAxis);
  dwg.TableEntry(ObjectType::kView, "V", view.Append(Numbers({0, 50, 0, 0})).Bits(0b10000, 5));
  dwg.TableEntry(ObjectType::kUcs, "U", BitWriter().Point({}).Point(kYAxis).Point(kZAxis));
  dwg.BeginPaperSpace();
  dwg.Entity(ObjectType::kViewport, Numbers({6, 4, 0, 12, 9}), {0});
  // Centred on (4, 4) and 6 wide and high, this viewport spans 1 to 7 both ways, inside the first.
  dwg.Entity(ObjectType::kViewport, Numbers({4, 4, 0, 6, 6}), {0});
  dwg.EndBlock();
}

}  // namespace

std::string Release12Dwg() {
  test::R12DwgBuilder dwg;
  dwg.Layer("A", 1).Block("B", {test::R12Line({0, 0}, {1, 1}, 1)});
  dwg.Reference("X", kRelease12Part).Reference("Y", kFuzzedDrawing);
  // Blocks are named by their place in the order of the calls above: B is 0, X is 1 and Y is 2.
  for (const std::int16_t block : {0, 1, 2}) {
    dwg.Entity(test::R12Insert(block));
  }
  return dwg.Build();
}

std::string Release13Dwg(test::Dwg13Layout layout) {
  Dwg13Builder dwg;
  for (const auto add : {AddGeometry, AddPaths, AddMultiline, AddAnnotation, AddBlocks, AddViews}) {
    add(dwg);
  }
  // The line is copied after SaveAgain, so the drawing carries it from the first save and, in
  // colour 3, from the second.
  const test::Dwg13Object& changed = dwg.Line({0, 1}, {1, 0});
  dwg.SaveAgain();
  dwg.Copy(changed).color = 3;
  return std::string(AsText(dwg.Build(layout)));
}

}  // namespace korvo::fuzz
