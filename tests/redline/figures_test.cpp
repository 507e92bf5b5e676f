/*
 * Checks the geometry and colours of the drawn markup, and how near a point must be to pick it.
 * Objects are added by script in pixels of the current output rectangle, then drawn through
 * Picture(), DrawAll or PrintAll and compared with recorded strokes. Positions are kept relative
 * to the rectangle, so a Resize before an add decides what its pixels mean, and a later one scales
 * the result. Arc tests work from the recorded bounds and end points, with y running downwards.
 */
#include <algorithm>
#include <cmath>

#include "tests/redline/markup_fixture.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Figures = MarkupTest;

TEST_F(Figures, KeepTheirPlaceInTheOutputRectangle) {
  Resize({10, 20, 210, 120});
  // (110, 70) is halfway across the 200 by 100 rectangle, hence (32, 500) in the new one. The
  // second point lies 10 pixels left of it: -10 / 200 * 64 = -3.2, and -3.2 + 0.5 = -2.7 is cut to
  // -2, not rounded to -3.
  markup_->AddLine({110, 70}, {0, 20});
  Resize({0, 0, 64, 1000});
  // The second x is -3.2; with the half added, it is cut towards zero.
  EXPECT_THAT(Picture().at(0).points, ElementsAre(Point{32, 500}, Point{-2, 0}));
}

TEST_F(Figures, AddedBeforeAnyPaintCountOnAControlOfInitialSize) {
  Resize({0, 0, 0, 0});
  // An empty rectangle gives no size to divide by, so 240 by 240 is assumed: y = 60 is a quarter
  // of the height and becomes 120 of 480.
  markup_->AddLine({0, 60}, {120, 240});
  Resize({0, 0, 480, 480});
  EXPECT_THAT(Picture().at(0).points, ElementsAre(Point{0, 120}, Point{240, 480}));
}

TEST_F(Figures, InTheBackgroundColourAreComplementedNotesAsWell) {
  markup_->AddLine({0, 0}, {10, 10});
  markup_->AddText({0, 0}, {50, 50}, "shown");
  // Set after both objects were added, so the replacement colour must be chosen at drawing time
  // and not stored with them.
  state_.background = kRed;
  EXPECT_EQ(Picture().at(0).color, Rgb(0, 255, 255));
  EXPECT_EQ(Picture().at(1).look.color, Rgb(0, 255, 255));
  EXPECT_EQ(Picture().at(1).look.background, kRed);

  // And a black one on black.
  state_.background = kBlack;
  markup_->SetColor(kBlack, dc_);
  markup_->AddText({100, 100}, {200, 150}, "black");
  EXPECT_EQ(Picture().at(2).look.color, kWhite);
}

TEST_F(Figures, ALeaderHasAnArrowheadFrom26PixelsOn) {
  // Only the first segment counts: it is 25 pixels long, and the 100 of the second do not help.
  const Point tooShort[] = {{100, 100}, {100, 125}, {200, 125}};
  const Point longEnough[] = {{100, 100}, {100, 126}};
  markup_->AddLeader(tooShort);
  markup_->AddLeader(longEnough);
  markup_->DrawAll(dc_);
  const std::vector<Stroke> heads = dc_.Strokes(Stroke::Kind::kPolygon);
  ASSERT_EQ(heads.size(), 1u);
  // The tip is at the first vertex, with the base 24 pixels along the segment and 4 to either
  // side.
  EXPECT_EQ(heads[0].points,
            (std::vector<Point>{{104, 124}, {100, 100}, {96, 124}, {96, 124}, {104, 124}}));
}

// A page of 3 dots to a pixel of the screen.
TEST_F(Figures, OnPaperALeaderKeepsTheArrowheadOfTheScreen) {
  dc_.SetDotsPerPixel(3);
  // All measures grow by 3: the limit of 26 becomes 78 dots, so 75 is too short, and the head is
  // 72 long and 12 to either side.
  const Point tooShort[] = {{300, 300}, {300, 375}};
  const Point longEnough[] = {{300, 300}, {300, 378}};
  markup_->AddLeader(tooShort);
  markup_->AddLeader(longEnough);
  markup_->PrintAll(dc_, PaperLayer::kOverDrawing);
  const std::vector<Stroke> heads = dc_.Strokes(Stroke::Kind::kPolygon);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0].points,
            (std::vector<Point>{{312, 372}, {300, 300}, {288, 372}, {288, 372}, {312, 372}}));
}

TEST_F(Figures, AScallopBulgesByAThirdOfItsChord) {
  // The repeated vertex adds no arc. The chord is 24 and the bulge 8, so the radius is (12 * 12 +
  // 8 * 8) / (2 * 8) = 13, with the centre 13 - 8 = 5 from the chord.
  const Point vertices[] = {{100, 100}, {124, 100}, {124, 100}};
  markup_->AddFreehandCloud(vertices);
  const std::vector<Stroke> picture = Picture();
  ASSERT_EQ(picture.size(), 1u);
  // Radius 13 about (112, 95), counterclockwise from the left end: below the chord.
  EXPECT_THAT(picture[0].points, ElementsAre(Point{100, 100}, Point{124, 100}));
  EXPECT_NEAR(picture[0].rect->left, 99, 1);
  EXPECT_NEAR(picture[0].rect->right, 125, 1);
  EXPECT_EQ(picture[0].rect->top, 82);
  EXPECT_EQ(picture[0].rect->bottom, 108);
}

TEST_F(Figures, ACloudIsTenJoinedScallopsThatBulgeOutwards) {
  markup_->AddCloud({200, 200}, 100);
  const std::vector<Stroke> arcs = Picture();
  ASSERT_EQ(arcs.size(), 10u);
  // The arcs run counterclockwise, so each ends where the one before it started. The first ends at
  // the leftmost point of the circle.
  Point previous{100, 200};
  for (const Stroke& arc : arcs) {
    const Point start = arc.points[0];
    EXPECT_EQ(arc.points[1], previous);
    EXPECT_NEAR(arc.rect->Width(), 200 * std::sin(kHalfTurn / 10), 2.5);
    // A counterclockwise half circle has its crown a quarter turn on from its start.
    const double x = (arc.rect->left + arc.rect->right) / 2.0;
    const double y = (arc.rect->top + arc.rect->bottom) / 2.0;
    // A chord of a tenth of the circle is 61.8 long, and its middle is 95.1 from the centre. A
    // half circle on it adds 30.9, which puts the crown 126 out.
    EXPECT_NEAR(std::hypot(x + (start.y - y) - 200, y - (start.x - x) - 200), 126, 3);
    previous = start;
  }
}

// The middle of the arc that runs counterclockwise, as the screen shows it, from its start to its
// end.
Point2D Crown(const Stroke& arc) {
  const Rect& bounds = *arc.rect;
  const Point2D center{(bounds.left + bounds.right) / 2.0, (bounds.top + bounds.bottom) / 2.0};
  const Point2D start{arc.points[0].x - center.x, arc.points[0].y - center.y};
  const Point2D end{arc.points[1].x - center.x, arc.points[1].y - center.y};
  // With y downwards, a quarter turn counterclockwise takes (x, y) to (y, -x).
  const double side = start.y * end.x - start.x * end.y > 0 ? 1.0 : -1.0;
  const Point2D middle{start.x / std::hypot(start.x, start.y) + end.x / std::hypot(end.x, end.y),
                       start.y / std::hypot(start.x, start.y) + end.y / std::hypot(end.x, end.y)};
  const double scale = side * bounds.Width() / 2.0 / std::hypot(middle.x, middle.y);
  return {center.x + scale * middle.x, center.y + scale * middle.y};
}

TEST_F(Figures, AFreehandCloudBulgesOutwardsWhicheverWayItWasDrawn) {
  std::vector<Point> square = {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}};
  for (const char* way : {"clockwise", "counterclockwise"}) {
    markup_->DeleteAll();
    markup_->AddFreehandCloud(square);
    const std::vector<Stroke> arcs = Picture();
    ASSERT_EQ(arcs.size(), 4u) << way;
    for (const Stroke& arc : arcs) {
      const Point2D crown = Crown(arc);
      // A chord of 200 bulges by about 67, so the top crown is near y = 33 when it points outwards
      // and near 167 when it points inwards.
      const bool outside = crown.x < 99 || crown.x > 301 || crown.y < 99 || crown.y > 301;
      EXPECT_TRUE(outside) << way << " " << crown.x << ", " << crown.y;
    }
    std::reverse(square.begin(), square.end());
  }
}

TEST_F(Figures, AFreehandCloudBulgesOutwardsWhileItIsDrawnClockwise) {
  const Point corners[] = {{100, 100}, {300, 100}, {300, 300}, {100, 300}};
  markup_->BeginNew(RedlineType::kFreehandCloud, dc_);
  for (const Point corner : corners) {
    Click(corner);
  }
  // Brings the moving end almost back to the start, so three finished scallops and the band to the
  // mouse outline the whole square.
  markup_->OnMouseMove({100, 102}, false, dc_);
  const std::vector<Stroke> shown = Uncancelled(dc_.Strokes());
  ASSERT_EQ(shown.size(), 4u);
  for (const Stroke& arc : shown) {
    const Point2D crown = Crown(arc);
    const bool outside = crown.x < 99 || crown.x > 301 || crown.y < 99 || crown.y > 301;
    EXPECT_TRUE(outside) << crown.x << ", " << crown.y;
  }
}

TEST_F(Figures, ArcsLargerThanAnyPageAreLeftOut) {
  // On a control of one pixel, a radius of 30000 is 30000 control widths. After the second resize
  // that is 300,000,000 pixels.
  Resize({0, 0, 1, 1});
  markup_->AddCircle({0, 0}, 30000);
  markup_->AddCloud({0, 0}, 30000);
  Resize({0, 0, 10000, 10000});
  EXPECT_THAT(Picture(), IsEmpty());
}

TEST_F(Figures, ArePickedWithinTheirTolerances) {
  struct Case {
    std::function<void()> add;
    std::vector<Point> hits;
    std::vector<Point> misses;
  };
  const Case cases[] = {
      {[&] {
         markup_->AddLine({0, 0}, {100, 0});
       },
       {{50, 1}, {100, 0}},
       {{50, 2}, {101, 0}}},
      {[&] {
         // The slope matters: this line is still hit 3 pixels below it, while the level one above
         // is missed at 2.
         markup_->AddLine({0, 0}, {100, 100});
       },
       {{50, 53}},
       {{50, 54}}},
      {[&] {
         // A line without length can still be picked, as a dot reaching one pixel in each
         // direction.
         markup_->AddLine({7, 7}, {7, 7});
       },
       {{7, 7}, {8, 8}},
       {{9, 7}, {7, 5}}},
      {[&] {
         const Point vertex[] = {{30, 30}};
         markup_->AddPolyLine(vertex);
       },
       {{31, 29}},
       {{32, 30}}},
      {[&] {
         const Point twice[] = {{30, 30}, {30, 30}};
         markup_->AddLeader(twice);
       },
       {{30, 31}},
       {{30, 28}}},
      {[&] {
         // Only the outline picks. At the left edge, 2 pixels outside hits and 3 misses, and a
         // point 2 inside the top edge misses too. The next case gives the corners in reverse and
         // must behave the same.
         markup_->AddBox({10, 10}, {90, 90});
       },
       {{8, 11}, {91, 50}},
       {{50, 12}, {7, 10}}},
      {[&] {
         markup_->AddBox({90, 90}, {10, 10});
       },
       {{8, 11}, {91, 50}},
       {{50, 12}, {7, 10}}},
      {[&] {
         // A highlight picks over its whole area and 2 pixels beyond it, whichever corners it was
         // given.
         markup_->AddHighlight({10, 10}, {90, 90});
       },
       {{50, 50}, {92, 8}},
       {{93, 50}}},
      {[&] {
         markup_->AddHighlight({90, 10}, {10, 90});
       },
       {{50, 50}, {92, 8}},
       {{93, 50}}},
      {[&] {
         markup_->AddText({90, 90}, {10, 10}, "Right to left");
       },
       {{50, 50}, {8, 92}},
       {{50, 93}}},
      {[&] {
         markup_->AddCircle({100, 100}, 20);
       },
       {{100, 123}, {83, 100}},
       {{100, 124}}},
      {[&] {
         // A cloud picks on two rings, at 100 and 130 pixels from its centre, each 3 pixels to
         // either side. The gap between them, such as 110, misses.
         markup_->AddCloud({200, 200}, 100);
       },
       {{200, 297}, {200, 303}, {200, 327}, {200, 333}},
       {{200, 296}, {200, 310}, {200, 334}}},
  };
  for (const Case& each : cases) {
    markup_->DeleteAll();
    each.add();
    for (const Point point : each.hits) {
      EXPECT_TRUE(Picks(point)) << testing::PrintToString(point);
    }
    for (const Point point : each.misses) {
      EXPECT_FALSE(Picks(point)) << testing::PrintToString(point);
    }
  }
}

}  // namespace
}  // namespace korvo::test
