#include "reader12/r12_reader.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/r12_dwg_builder.h"
#include "tests/support/reader_fixture.h"

// What lies in the plane of a 2D polyline has the polyline's elevation and extrusion, whatever
// height its vertices give. A 3D polyline's vertices keep their own. The polyline and its SEQEND
// carry the elevation as well.
namespace korvo::test {
namespace {

constexpr double kElevation = 100.0;
constexpr std::int16_t k3DPolyline = 8;

class PolylineElevation : public ReaderFixture<CR12Reader> {
 protected:
  // Each drawing holds a flat polyline and a 3D one, each with one vertex, a circle in the
  // flat one's plane, and an insert of a block that holds another flat polyline.
  void ExpectVerticesInTheirPlanes() {
    ASSERT_EQ(events_.at(9), "+VERTEX");
    const auto& plane = At<CircleRecord>(6);
    for (const std::size_t flat : {1, 9}) {
      const auto& inPlane = At<VertexRecord>(flat);
      EXPECT_EQ(std::tuple(inPlane.location, inPlane.elevation, inPlane.extrusion),
                std::tuple(plane.center, kElevation, plane.extrusion));
    }
    EXPECT_EQ(At<VertexRecord>(4).location, (Point3D{1, 2, 5}));
    for (const std::size_t ofFlat : {0, 2, 8, 10}) {
      EXPECT_EQ(At(ofFlat).elevation, kElevation) << events_.at(ofFlat);
    }
    EXPECT_EQ(At<PolylineRecord>(0).elevationPoint, (Point3D{0, 0, kElevation}));
  }
};

TEST_F(PolylineElevation, OfADwgFile) {
  const auto polyline = [](std::int16_t polylineFlags) {
    ByteWriter body;
    body.Double(kElevation).U8(static_cast<std::uint8_t>(polylineFlags)).Point3(kXAxis);
    return R12Record{.kind = 19, .flags = 4, .options = 1 | 8, .body = body};
  };
  const R12Record vertex = {.kind = 20, .flags = 4, .body = ByteWriter().Double(5).Point2({1, 2})};
  const R12Record seqend = {.kind = 17};
  ByteWriter circle;
  circle.Double(kElevation).Point2({1, 2}).Double(1).Point3(kXAxis);
  R12DwgBuilder dwg;
  dwg.Block("FLAT", {polyline(0), vertex, seqend});
  dwg.Entity(polyline(0)).Entity(vertex).Entity(seqend);
  dwg.Entity(polyline(k3DPolyline)).Entity(vertex).Entity(seqend);
  dwg.Entity({.kind = 3, .flags = 4, .options = 1, .body = circle}).Entity(R12Insert(0));
  ASSERT_TRUE(Read(dwg.Build()));
  ExpectVerticesInTheirPlanes();
}

TEST_F(PolylineElevation, OfADxfFile) {
  const DxfGroups tilted = {{10, Point3D{0, 0, kElevation}}, {210, kXAxis}};
  DxfBuilder dxf;
  dxf.BeginBlock("FLAT").Polyline({{1, 2, 0}}, tilted).EndBlock();
  dxf.Polyline({{1, 2, 5}}, tilted).Polyline({{1, 2, 5}}, {{70, k3DPolyline}});
  dxf.Circle({1, 2, kElevation}, 1).With({{210, kXAxis}}).Insert("FLAT");
  // The SEQEND of an insert's attributes is none of a polyline's, even right behind one.
  dxf.Polyline({{1, 2, 0}}, tilted).Insert("FLAT").With({{66, 1}}).Entity("ATTRIB");
  dxf.Entity("SEQEND");
  ASSERT_TRUE(Read(dxf.Ascii()));
  ExpectVerticesInTheirPlanes();
  ASSERT_EQ(events_.at(17), "SEQEND");
  EXPECT_EQ(At(17).elevation, 0.0);
}

}  // namespace
}  // namespace korvo::test
