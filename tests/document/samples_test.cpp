// The drawings that come with the project, which are what a newcomer sees first.

#include <set>

#include "tests/document/document_fixture.h"

namespace korvo::test {
namespace {

class Samples : public DocumentFixture {
 protected:
  // Large enough for all their text to be legible.
  static constexpr Rect kScreen{0, 0, 1600, 1200};

  void OpenSample(const std::string& name) {
    doc.Open(KORVO_SAMPLES "/" + name);
    Paint(kScreen);
    ASSERT_FALSE(doc.IsPartlyRead());
  }
};

// An entity has a box once it has drawn something.
TEST_F(Samples, EveryEntityDrawsAndTheFirstViewHoldsThemAll) {
  for (const char* name : {"floor_plan.dxf", "cam_plate.dxf", "lettering.dxf"}) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(OpenSample(name));
    EXPECT_GT(Drawing().Entities().size(), 20u);
    for (const auto& entity : Drawing().Entities()) {
      EXPECT_TRUE(entity->Extents().IsValid()) << static_cast<int>(entity->Record().kind);
    }
    EXPECT_TRUE(State().tiles.GetAt(0).Window().Holds(State().extents));
  }
}

TEST_F(Samples, CamPlateHasEveryKindOfRelease13AndASheet) {
  ASSERT_NO_FATAL_FAILURE(OpenSample("cam_plate.dxf"));
  std::set<EntityKind> kinds;
  for (const auto& entity : Drawing().Entities()) {
    kinds.insert(entity->Record().kind);
  }
  EXPECT_THAT(kinds, ::testing::IsSupersetOf({EntityKind::kEllipse, EntityKind::kRay,
                                              EntityKind::kXLine, EntityKind::kTolerance,
                                              EntityKind::kLeader, EntityKind::kMText,
                                              EntityKind::kMLine, EntityKind::kSpline}));

  // The sheet shows the whole model once more, and besides it a detail and a title block.
  const std::size_t model = Paint(kScreen).size();
  doc.SetDrawingMode(SpaceMode::kPaper);
  EXPECT_EQ(State().paperViewports.Count(), 2);
  EXPECT_GT(Paint(kScreen).size(), model);
}

}  // namespace
}  // namespace korvo::test
