#pragma once

#include <numbers>
#include <tuple>

#include "reader13/r13_reader.h"
#include "tests/support/dwg13_builder.h"
#include "tests/support/reader_fixture.h"

namespace korvo::test {

inline constexpr double kRightAngle = std::numbers::pi / 2;

// The multiline that the tests of both forms write: two vertices at x = 1 and 2, each with two
// elements, of segment parameters (x, 0.5) and no fill and (-x, 0.25) with a fill of 9.
inline void ExpectSampleMultiline(const MLineRecord& mline) {
  using testing::ElementsAre;
  EXPECT_EQ(std::tuple(mline.startPoint, mline.scale, mline.justification, mline.mlineFlags,
                       mline.lineCount),
            std::tuple(Point3D{1, 2, 0}, 20.0, 1, MLineRecord::kClosed, 2));
  ASSERT_EQ(mline.vertices.size(), 2u);
  const MlineVertex& last = mline.vertices[1];
  EXPECT_EQ(std::tuple(last.location, last.direction, last.miter),
            std::tuple(Point3D{2, 2, 0}, kXAxis, kYAxis));
  ASSERT_EQ(last.elements.size(), 2u);
  EXPECT_THAT(last.elements[0].segmentParams, ElementsAre(2, 0.5));
  EXPECT_TRUE(last.elements[0].fillParams.empty());
  EXPECT_THAT(last.elements[1].segmentParams, ElementsAre(-2, 0.25));
  EXPECT_THAT(last.elements[1].fillParams, ElementsAre(9));
}

// Reads `dwg_`, which the test has drawn into.
class Dwg13Fixture : public ReaderFixture<CR13Reader> {
 protected:
  static std::string BytesOf(const Dwg13Builder& dwg,
                             Dwg13Layout layout = Dwg13Layout::kKindByKind) {
    return std::string(AsText(dwg.Build(layout)));
  }

  bool ReadDwg(Dwg13Layout layout = Dwg13Layout::kKindByKind) {
    return Read(BytesOf(dwg_, layout));
  }

  // Tests tell lines apart by the x at which they start.
  Dwg13Object& LineAt(double x) { return dwg_.Line({x, 0}, {x, 1}); }

  std::vector<double> LineStarts() const {
    std::vector<double> starts;
    for (std::size_t i = 0; i < events_.size(); ++i) {
      if (At(i).kind == EntityKind::kLine) starts.push_back(At<LineRecord>(i).startPoint.x);
    }
    return starts;
  }

  Dwg13Builder dwg_;
};

}  // namespace korvo::test
