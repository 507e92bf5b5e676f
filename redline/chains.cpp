#include "redline/chains.h"

#include <algorithm>
#include <cstdint>

#include "redline/figures.h"

namespace korvo {
namespace {

constexpr std::size_t kMaxVertices = INT16_MAX;  // what the file can count
constexpr std::size_t kStoredVertexSize = 2 * sizeof(double);

}  // namespace

void CRedlineChain::SetPoints(std::span<const Point> vertices) {
  EndDrag();  // the vertex in hand may be gone
  vertices_.clear();
  for (const Point vertex : vertices.first(std::min(vertices.size(), kMaxVertices))) {
    vertices_.push_back(FromDevice(vertex));
  }
}

// The rubber link stays on the screen as the link to the new vertex, so it first goes where the
// button was pressed, which need not be where the mouse was last seen.
bool CRedlineChain::OnLButtonDown(Point point, CDC& dc) {
  if (IsSelected() || vertices_.size() == kMaxVertices) return false;
  Stretch(point, dc);
  looseEnd_ = vertices_.emplace_back(FromDevice(point));
  return false;
}

// The first click of the two has placed the last vertex.
bool CRedlineChain::OnLButtonDblClk(CDC& dc, CRedlinePrompts&) {
  if (!looseEnd_) return false;
  Finish(dc);
  return true;
}

// The links were inverted as they were built, in the way a chain that is being built runs.
void CRedlineChain::Finish(CDC& dc) {
  DrawXor(dc);
  looseEnd_.reset();
  Draw(dc);
}

void CRedlineChain::Stretch(Point point, CDC& dc) {
  if (!looseEnd_) return;
  const CRedlinePoint moved = FromDevice(point);
  if (HeedsWinding() && TurnsOver([&] { looseEnd_ = moved; })) {
    // Every link built so far changes sides.
    DrawXor(dc);
    looseEnd_ = moved;
    DrawXor(dc);
    return;
  }
  InvertRubberLink(dc);
  looseEnd_ = moved;
  InvertRubberLink(dc);
}

template <typename Change>
bool CRedlineChain::TurnsOver(Change change) {
  const bool clockwise = IsClockwise();
  const std::vector<CRedlinePoint> vertices = vertices_;
  const std::optional<CRedlinePoint> looseEnd = looseEnd_;
  change();
  const bool turned = IsClockwise() != clockwise;
  vertices_ = vertices;
  looseEnd_ = looseEnd;
  return turned;
}

void CRedlineChain::DrawXor(CDC& dc) const {
  CRedlineObject::DrawXor(dc);
  InvertRubberLink(dc);
}

void CRedlineChain::Paint(CDC& dc, ColorRef color) const {
  if (vertices_.empty()) return;
  DrawLinks(dc, 0, vertices_.size() - 1, color);
  for (const CRedlinePoint vertex : vertices_) {
    DrawGrips(dc, {ToDevice(vertex)});
  }
}

void CRedlineChain::DrawLinks(CDC& dc, std::size_t first, std::size_t last, ColorRef color) const {
  const ScopedPen pen(dc, {color});
  const bool clockwise = HeedsWinding() && IsClockwise();
  for (std::size_t index = first; index < last; ++index) {
    DrawLink(dc, index, Vertex(index), Vertex(index + 1), color, clockwise);
  }
}

void CRedlineChain::InvertRubberLink(CDC& dc) const {
  if (!looseEnd_) return;
  const ScopedMixMode inverting(dc, InvertingMode());
  const ScopedPen pen(dc, {InkColor()});
  const std::size_t last = vertices_.size() - 1;
  const bool clockwise = HeedsWinding() && IsClockwise();
  DrawLink(dc, last, Vertex(last), ToDevice(*looseEnd_), InkColor(), clockwise);
}

// While the chain is built, its loose end counts as its last vertex, so that the picture then is
// the one the finished chain will have.
bool CRedlineChain::IsClockwise() const {
  std::vector<CRedlinePoint> run = vertices_;
  if (looseEnd_) run.push_back(*looseEnd_);
  // Twice the enclosed area; with y downwards, positive for a clockwise run.
  double winding = 0.0;
  for (std::size_t index = 0; index < run.size(); ++index) {
    const CRedlinePoint from = run[index];
    const CRedlinePoint to = run[(index + 1) % run.size()];
    winding += from.x * to.y - to.x * from.y;
  }
  return winding > 0.0;
}

// A chain of one vertex is picked at that vertex, as a link without length.
std::optional<std::size_t> CRedlineChain::LinkAt(Point point) const {
  if (vertices_.empty()) return std::nullopt;
  const std::size_t last = vertices_.size() - 1;
  for (std::size_t index = 0; index < std::max<std::size_t>(last, 1); ++index) {
    if (IsNearSegment(point, Vertex(index), Vertex(std::min(index + 1, last)))) return index;
  }
  return std::nullopt;
}

bool CRedlineChain::HitGrip(Point point) {
  const std::size_t link = LinkAt(point).value();
  const std::size_t next = std::min(link + 1, vertices_.size() - 1);
  draggedVertex_ = IsNearGrip(point, Vertex(link)) ? link : next;
  return IsNearGrip(point, Vertex(draggedVertex_));
}

void CRedlineChain::DragGrip(Point point, CDC& dc) {
  CRedlinePoint& vertex = vertices_[draggedVertex_];
  const CRedlinePoint moved = FromDevice(point);
  // Every scallop changes sides.
  if (HeedsWinding() && TurnsOver([&] { vertex = moved; })) {
    return Redraw(dc, [&] { vertex = moved; });
  }
  InvertAroundDraggedVertex(dc);
  vertex = moved;
  InvertAroundDraggedVertex(dc);
}

void CRedlineChain::InvertAroundDraggedVertex(CDC& dc) const {
  const ScopedMixMode inverting(dc, InvertingMode());
  const std::size_t before = draggedVertex_ > 0 ? draggedVertex_ - 1 : 0;
  const std::size_t after = std::min(draggedVertex_ + 1, vertices_.size() - 1);
  DrawLinks(dc, before, after, InkColor());
  DrawGrips(dc, {Vertex(draggedVertex_)});
}

void CRedlineChain::Shift(double across, double down) {
  for (CRedlinePoint& vertex : vertices_) {
    vertex = {vertex.x + across, vertex.y + down};
  }
}

void CRedlineChain::Read(ByteCursor& file) {
  const int count = file.I16();
  if (!file.Require(count, kStoredVertexSize)) return;
  vertices_.resize(count);
  for (CRedlinePoint& vertex : vertices_) {
    vertex = ReadPoint(file);
  }
  ReadColor(file);
}

void CRedlineChain::Write(ByteWriter& file) const {
  file.I16(static_cast<std::int16_t>(vertices_.size()));
  for (const CRedlinePoint vertex : vertices_) {
    WritePoint(file, vertex);
  }
  file.U32(Color());
}

void CRedlineLeader::DrawLink(CDC& dc, std::size_t index, Point from, Point to, ColorRef color,
                              bool) const {
  if (index == 0) DrawArrowhead(dc, from, to, color);
  DrawSegment(dc, from, to);
}

// Going right, a scallop bulges downwards: out of a figure that runs round counterclockwise.
void CRedlinePolyline::DrawLink(CDC& dc, std::size_t, Point from, Point to, ColorRef,
                                bool clockwise) const {
  if (!cloud_) return DrawSegment(dc, from, to);
  if (clockwise) return DrawScallop(dc, to, from);
  DrawScallop(dc, from, to);
}

}  // namespace korvo
