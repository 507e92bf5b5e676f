#pragma once

#include <numbers>

#include "reader13/r13_reader.h"
#include "tests/support/dwg13_builder.h"
#include "tests/support/reader_fixture.h"

namespace korvo::test {

inline constexpr double kRightAngle = std::numbers::pi / 2;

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
