#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "redline/redline_object.h"

namespace korvo {

// Markup through a list of vertices: one click for each, and a double click to end.
class CRedlineChain : public CRedlineObject {
 public:
  using CRedlineObject::CRedlineObject;

  void SetPoints(std::span<const Point> vertices);

  bool OnLButtonDown(Point point, CDC& dc) override;
  bool OnLButtonDblClk(CDC& dc, CRedlinePrompts& prompts) override;
  void Finish(CDC& dc) override;
  void DrawXor(CDC& dc) const override;
  void Read(ByteCursor& file) override;
  void Write(ByteWriter& file) const override;

 private:
  // The stretch that starts at the vertex `index`, with the pen selected. `clockwise` is how the
  // chain runs round.
  virtual void DrawLink(CDC& dc, std::size_t index, Point from, Point to, ColorRef color,
                        bool clockwise) const = 0;
  // Whether the picture depends on which way the chain runs round.
  virtual bool HeedsWinding() const { return false; }

  void Paint(CDC& dc, ColorRef color) const override;
  void Stretch(Point point, CDC& dc) override;
  bool IsHit(Point point) const override { return LinkAt(point).has_value(); }
  bool HitGrip(Point point) override;
  void DragGrip(Point point, CDC& dc) override;
  void Shift(double across, double down) override;

  Point Vertex(std::size_t index) const { return ToDevice(vertices_[index]); }
  // As the screen shows it, closed by a link from the last vertex to the first.
  bool IsClockwise() const;
  // Whether a change to the vertices would reverse the way the chain runs round. Leaves them as
  // they were.
  template <typename Change>
  bool TurnsOver(Change change);
  std::optional<std::size_t> LinkAt(Point point) const;
  // The links between two vertices.
  void DrawLinks(CDC& dc, std::size_t first, std::size_t last, ColorRef color) const;
  void InvertRubberLink(CDC& dc) const;
  void InvertAroundDraggedVertex(CDC& dc) const;

  std::vector<CRedlinePoint> vertices_;
  std::optional<CRedlinePoint> looseEnd_;  // where the mouse is, while building
  std::size_t draggedVertex_ = 0;
};

// Has an arrowhead at its first vertex.
class CRedlineLeader final : public CRedlineChain {
 public:
  using CRedlineChain::CRedlineChain;

  RedlineType GetType() const override { return RedlineType::kLeader; }

 private:
  void DrawLink(CDC& dc, std::size_t index, Point from, Point to, ColorRef color,
                bool clockwise) const override;
};

// As a free-hand cloud it has a scallop for every link, bulging out of the figure whichever way it
// was drawn, but is still picked on the straight chords.
class CRedlinePolyline final : public CRedlineChain {
 public:
  CRedlinePolyline(const CDrawingState& owner, ColorRef color, bool cloud)
      : CRedlineChain(owner, color), cloud_(cloud) {}

  RedlineType GetType() const override {
    return cloud_ ? RedlineType::kFreehandCloud : RedlineType::kPolyline;
  }

 private:
  void DrawLink(CDC& dc, std::size_t index, Point from, Point to, ColorRef color,
                bool clockwise) const override;
  bool HeedsWinding() const override { return cloud_; }

  bool cloud_;
};

}  // namespace korvo
