#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/entity/entity.h"
#include "graphics/polyline/polyline_tracer.h"
#include "reader/entity_bodies.h"

namespace korvo {

// A POLYLINE with its vertices: a path in two or three dimensions, a polygon mesh or a polyface
// mesh. Drawing and picking trace the same pieces.
class CPolylineEntity final : public CEntity {
 public:
  explicit CPolylineEntity(std::unique_ptr<PolylineRecord> record) : CEntity(std::move(record)) {}

  // Takes the next vertex or face; the frame of a fitted spline is left out.
  void AddVertex(const VertexRecord& vertex);
  // Ends the run of vertices.
  void Complete();

  bool HitTest(const Point3D& point) override;

 private:
  struct Face {
    std::array<std::int16_t, 4> corners;  // from 1; negative hides the edge that leaves it
    ColorIndex color;
    TableIndex layer;
  };
  class Viewer;
  class Painter;
  class Picker;

  void Draw() override;
  std::optional<Reach> OwnReach() const override { return reach_; }

  bool HasFlag(int flags) const { return (Body<PolylineRecord>().polylineFlags & flags) != 0; }
  bool IsMesh() const;
  void Trace(CPolylineSink& sink, bool filled) const;
  void DrawMesh(const CPolylineTracer& tracer) const;
  void DrawPolyface(const CPolylineTracer& tracer, CPolylineSink& sink) const;
  void DrawMeshEdge(const CPolylineTracer& tracer, int from, int to) const;

  std::vector<CPolylineVertex> vertices_;
  std::vector<Face> faces_;
  std::optional<Reach> reach_;
};

}  // namespace korvo
