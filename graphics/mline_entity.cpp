/*
 * Draws a multi-line by placing its elements at offsets along the miter of a vertex and running
 * them towards the next vertex. Draw looks up the style, checks the counts that the helpers rely
 * on, draws the round caps and then goes segment by segment: fill, miter line, elements. Square
 * caps come from the elements themselves. The colour is state set through SelectStyleColor, so the
 * helpers select one before they draw.
 */
#include "graphics/mline_entity.h"

#include <span>
#include <utility>

#include "drawing/drawing_state.h"

namespace korvo {
namespace {

// Zero for a vector that has no part in the plane.
Point3D UnitInPlane(const Point3D& vector) {
  const Point3D flat{vector.x, vector.y};
  return flat == Point3D{} ? flat : flat * (1.0 / flat.Length());
}

// The element's offset along the miter, then the distances along the path at which it starts,
// breaks off, starts again, and so on.
std::span<const double> Parameters(const MlineVertex& vertex, std::size_t element) {
  // An element that the vertex has no entry for yields an empty span: ElementPoint then falls back
  // to the vertex itself, and DrawElement draws nothing.
  if (element >= vertex.elements.size()) return {};
  return vertex.elements[element].segmentParams;
}

// Where an element crosses the miter of a vertex.
Point3D ElementPoint(const MlineVertex& vertex, std::size_t element) {
  const std::span<const double> parameters = Parameters(vertex, element);
  return vertex.location + UnitInPlane(vertex.miter) * (parameters.empty() ? 0.0 : parameters[0]);
}

// An element's parameters place a point at an offset along the miter plus a distance along the
// path, so twice the largest covers both: offset 3 and distance 4 give a reach of 8, where the two
// add up to 7 at most.
Reach ReachOfVertex(const MlineVertex& vertex) {
  double largest = 0.0;
  for (const MlineElement& element : vertex.elements) {
    for (const double parameter : element.segmentParams) {
      largest = std::max(largest, std::abs(parameter));
    }
  }
  return {vertex.location, 2.0 * largest};
}

}  // namespace

CMLineEntity::CMLineEntity(std::unique_ptr<MLineRecord> record)
    : CEntity(std::move(record), Coordinates::kWorld),
      reach_(ReachAround(Body<MLineRecord>().vertices, ReachOfVertex)) {}

// Needs a lineCount of at least 1, which Draw checks first; 0 would turn into a huge index.
std::size_t CMLineEntity::LastElement() const {
  return static_cast<std::size_t>(Body<MLineRecord>().lineCount - 1);
}

bool CMLineEntity::IsFilled(const Style& style) const {
  return (style.styleFlags & Style::kFilled) != 0 && State().fillMode != 0;
}

// What is neither BYBLOCK nor a colour stands for the entity's own.
void CMLineEntity::SelectStyleColor(ColorIndex color) const {
  ResolveColor(color >= kColorByBlock && color < kFileColorByLayer ? color : Record().color);
}

CDashPattern CMLineEntity::PatternOf(const MlineStyleElement& element) const {
  return ResolveLinetype(element.linetype, Record().linetypeScale);
}

void CMLineEntity::Draw() {
  const auto& mline = Body<MLineRecord>();
  const Style& style = State().mlineStyles.GetAt(mline.styleIndex);
  if (mline.vertices.empty() || mline.lineCount < 1 ||
      mline.lineCount > std::ssize(style.elements)) {
    return;
  }
  const bool closed = (mline.mlineFlags & MLineRecord::kClosed) != 0;
  if (!closed && (mline.mlineFlags & MLineRecord::kNoStartCaps) == 0) DrawCaps(style, End::kStart);
  if (!closed && (mline.mlineFlags & MLineRecord::kNoEndCaps) == 0) DrawCaps(style, End::kFinish);

  // Four vertices make three segments when open and four when closed, the last leading back to the
  // first vertex.
  const std::size_t segments = mline.vertices.size() - (closed ? 0 : 1);
  for (std::size_t index = 0; index < segments && Spend(); ++index) {
    DrawSegment(style, index);
  }
}

// The round caps. They join the elements in pairs, from the outermost inwards.
void CMLineEntity::DrawCaps(const Style& style, End end) {
  const std::vector<MlineVertex>& vertices = Body<MLineRecord>().vertices;
  const bool atStart = end == End::kStart;
  const auto drawPair = [&](std::size_t element, bool filled) {
    const std::size_t partner = LastElement() - element;
    // The arc runs counterclockwise from the first element named to the second, so the swapped
    // order turns the cap at the finish to the opposite side.
    if (atStart) {
      DrawCapArc(style, vertices.front(), element, partner, filled);
    } else {
      DrawCapArc(style, vertices.back(), partner, element, filled);
    }
  };
  if ((style.styleFlags & (atStart ? Style::kStartRoundCap : Style::kEndRoundCap)) != 0) {
    drawPair(0, IsFilled(style));
  }
  if ((style.styleFlags & (atStart ? Style::kStartInnerArcs : Style::kEndInnerArcs)) != 0) {
    // With five elements LastElement is 4, so 1 pairs with 3 and the middle one, 2, stays without
    // an arc.
    for (std::size_t element = 1; 2 * element < LastElement() && Spend(); ++element) {
      drawPair(element, false);
    }
  }
}

// A counterclockwise half circle from one element to another, each half in its element's colour.
void CMLineEntity::DrawCapArc(const Style& style, const MlineVertex& vertex, std::size_t from,
                              std::size_t to, bool filled) {
  const Point3D start = ElementPoint(vertex, from);
  const Point3D center = (start + ElementPoint(vertex, to)) * 0.5;
  const double radius = (start - center).Length();
  const double startAngle = std::atan2(start.y - center.y, start.x - center.x);
  // Both loops take 2 * half steps over the half circle. For 16 chords per turn half is 8, each of
  // the 16 steps covers 11.25 degrees, and the colour changes at step 8, a quarter turn in. With
  // half at 0 the loops do not run, so pointAt does not divide by it.
  const int half = static_cast<int>(ChordsPerTurn(radius) / 2.0);
  const auto pointAt = [&](int step) {
    return PolarPoint(center, radius, startAngle + step * kQuarterTurn / half);
  };

  if (filled) {
    SelectStyleColor(style.fillColor);
    for (int step = 0; step < 2 * half; ++step) {
      DrawFilledQuad(center, pointAt(step), center, pointAt(step + 1));
    }
  }
  const CDashPattern pattern = ResolveLinetype();
  for (int step = 0; step < 2 * half; ++step) {
    SelectStyleColor(style.elements[step < half ? from : to].color);
    DrawDashedSegment(pointAt(step), pointAt(step + 1), pattern);
  }
}

// Everything between a vertex and the next.
void CMLineEntity::DrawSegment(const Style& style, std::size_t index) {
  const std::vector<MlineVertex>& vertices = Body<MLineRecord>().vertices;
  const MlineVertex& vertex = vertices[index];
  if (IsFilled(style)) FillSegment(style, vertex, vertices[(index + 1) % vertices.size()]);
  if ((style.styleFlags & Style::kShowMiters) != 0 && index != 0) DrawMiter(style, vertex);
  for (std::size_t element = 0; element <= LastElement() && Spend(); ++element) {
    DrawElement(style, index, element);
  }
}

void CMLineEntity::FillSegment(const Style& style, const MlineVertex& from, const MlineVertex& to) {
  SelectStyleColor(style.fillColor);
  DrawFilledQuad(ElementPoint(from, 0), ElementPoint(to, 0), ElementPoint(from, LastElement()),
                 ElementPoint(to, LastElement()));
}

// The line is drawn in two halves that meet midway, each in the colour of its own outer element
// but both in the last element's linetype.
void CMLineEntity::DrawMiter(const Style& style, const MlineVertex& vertex) {
  const Point3D middle = (ElementPoint(vertex, 0) + ElementPoint(vertex, LastElement())) * 0.5;
  const CDashPattern pattern = PatternOf(style.elements[LastElement()]);
  for (const std::size_t element : {std::size_t{0}, LastElement()}) {
    SelectStyleColor(style.elements[element].color);
    DrawDashedSegment(ElementPoint(vertex, element), middle, pattern);
  }
}

// One element of a segment, with its share of the square caps.
void CMLineEntity::DrawElement(const Style& style, std::size_t index, std::size_t element) {
  const std::vector<MlineVertex>& vertices = Body<MLineRecord>().vertices;
  const MlineVertex& vertex = vertices[index];
  const std::span<const double> parameters = Parameters(vertex, element);
  if (parameters.size() < 2) return;

  SelectStyleColor(style.elements[element].color);
  const CDashPattern pattern = PatternOf(style.elements[element]);
  const Point3D origin = ElementPoint(vertex, element);
  const Point3D direction = UnitInPlane(vertex.direction);
  // An element that begins right at the miter draws a line from its origin to the vertex; together
  // these strokes close the start.
  if (index == 0 && (style.styleFlags & Style::kStartSquareCap) != 0 && parameters[1] == 0.0) {
    DrawDashedSegment(origin, vertex.location, pattern);
  }
  // Parameters of {2, 0, 3, 5} mean an offset of 2, a stroke from 0 to 3, a gap up to 5 and a last
  // stroke from 5 to the next vertex.
  for (std::size_t i = 2; i < parameters.size() && Spend(); i += 2) {
    DrawDashedSegment(origin + direction * parameters[i - 1], origin + direction * parameters[i],
                      pattern);
  }
  // An odd count ends on a break, so nothing is left to carry on to the next vertex.
  if (parameters.size() % 2 != 0) return;

  const MlineVertex& next = vertices[(index + 1) % vertices.size()];
  const Point3D end = ElementPoint(next, element);
  DrawDashedSegment(origin + direction * parameters.back(), end, pattern);
  if (index + 2 == vertices.size() && (style.styleFlags & Style::kEndSquareCap) != 0) {
    DrawDashedSegment(end, next.location, pattern);
  }
}

}  // namespace korvo
