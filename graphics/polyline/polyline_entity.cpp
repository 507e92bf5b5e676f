/*
 * Collects the vertices and faces of a polyline and turns them into pieces to draw or to pick.
 * AddVertex sorts what arrives into path points and faces, and Complete computes the reach once
 * the list is whole. Draw and HitTest each set up a sink, Painter or Picker, and pass it to Trace,
 * which chooses between polyface, mesh and plain path. Both therefore go through the same tracer,
 * one ending in drawing calls and the other in hit tests.
 */
#include "graphics/polyline/polyline_entity.h"

#include <cstdlib>

#include "drawing/drawing_state.h"
#include "graphics/pick_rules.h"

namespace korvo {
namespace {

constexpr std::int16_t kFaceRecord = 128;

// An arc this flat cannot be told from its chord, and its centre cannot be placed.
constexpr double kLeastBulge = 1e-6;

}  // namespace

// What the view shows of the polyline, for drawing and picking alike.
class CPolylineEntity::Viewer : public CPolylineSink {
 public:
  explicit Viewer(const CPolylineEntity& entity) : viewed_(entity) {}

  double PixelsBetween(const Point3D& first, const Point3D& second) const override {
    return viewed_.PixelsBetween(first, second);
  }
  CStretchParts ShownParts(const Point3D& from, const Point3D& to) const override {
    return viewed_.ShownParts(from, to);
  }
  CStretchParts ShownParts(const Band& band) const override {
    return viewed_.ShownParts(band.leftStart, band.leftEnd, band.rightStart, band.rightEnd);
  }
  CStretchParts ShownParts(const CircularArc& arc) const override {
    return viewed_.ShownParts(Conic{arc.center, kXAxis * arc.radius, kYAxis * arc.radius},
                              arc.start, arc.sweep);
  }

 protected:
  ~Viewer() = default;

 private:
  const CPolylineEntity& viewed_;
};

// Passes the traced pieces on to the entity's drawing calls. An arc arrives as start and sweep,
// and DrawArc gets start and end angles.
class CPolylineEntity::Painter final : public Viewer {
 public:
  explicit Painter(CPolylineEntity& entity) : Viewer(entity), entity_(entity) {}

  void SelectFaceColor(ColorIndex color, TableIndex layer) override {
    entity_.ResolveColor(color, layer);
  }
  void Segment(const Point3D& from, const Point3D& to) override { entity_.DrawSegment(from, to); }
  void Link(const Point3D& from, const Point3D& to) override { entity_.Draw3DSegment(from, to); }
  void Arc(const CircularArc& arc) override {
    entity_.DrawArc(arc.center, arc.radius, arc.start, arc.start + arc.sweep);
  }
  void Fill(const Band& band) override {
    entity_.DrawFilledQuad(band.leftStart, band.leftEnd, band.rightStart, band.rightEnd);
  }

 private:
  CPolylineEntity& entity_;
};

// Remembers whether some piece was hit. A hit does not stop the trace, but it sticks: the tests
// that follow are skipped and spend nothing. Fills and face colours have no bearing on a pick.
class CPolylineEntity::Picker final : public Viewer {
 public:
  Picker(const CPolylineEntity& entity, const Point3D& point)
      : Viewer(entity), entity_(entity), point_(point) {}

  bool Picked() const { return picked_; }

  void SelectFaceColor(ColorIndex, TableIndex) override {}
  void Segment(const Point3D& from, const Point3D& to) override {
    // A segment for which Spend returns false counts as missed. The segment is taken to world
    // coordinates to meet the point, whereas Arc takes the point into the entity's own system,
    // where the arc is a plain circle.
    picked_ = picked_ || (entity_.Spend() &&
                          PickSegment(point_, entity_.OcsToWcs(from), entity_.OcsToWcs(to)));
  }
  void Link(const Point3D& from, const Point3D& to) override { Segment(from, to); }
  void Arc(const CircularArc& arc) override {
    picked_ = picked_ || PickArc(entity_.WcsToOcs(point_), arc.center, arc.radius, arc.start,
                                 arc.start + arc.sweep);
  }
  void Fill(const Band&) override {}

 private:
  const CPolylineEntity& entity_;
  Point3D point_;
  bool picked_ = false;
};

bool CPolylineEntity::IsMesh() const {
  return HasFlag(PolylineRecord::kPolygonMesh | PolylineRecord::kClosedInN |
                 PolylineRecord::kPolyfaceMesh);
}

void CPolylineEntity::AddVertex(const VertexRecord& vertex) {
  // A spline's frame is flagged so, and 3D where the polyline is; any other flag beside it makes
  // the vertex one of the path.
  const bool isFrame = (vertex.vertexFlags & ~VertexRecord::k3D) == VertexRecord::kSplineFrame;
  if (isFrame) return;
  // The flags must match exactly: 128 alone makes a face, while 192, which has a second flag, goes
  // on to the vertices.
  if (HasFlag(PolylineRecord::kPolyfaceMesh) && vertex.vertexFlags == kFaceRecord) {
    faces_.push_back({vertex.faceVertices, vertex.color, vertex.layerIndex});
    return;
  }
  // A negative width stands for the polyline's own, resolved here so that the tracer gets final
  // values; a width of 0 is kept as 0.
  const auto& polyline = Body<PolylineRecord>();
  vertices_.push_back({
      .position = {vertex.location.x, vertex.location.y, vertex.elevation},
      .bulge = std::abs(vertex.bulge) >= kLeastBulge ? vertex.bulge : 0.0,
      .startWidth = vertex.startWidth < 0.0 ? polyline.startWidth : vertex.startWidth,
      .endWidth = vertex.endWidth < 0.0 ? polyline.endWidth : vertex.endWidth,
  });
}

// Must follow the last AddVertex: the reach pairs vertices with their successors and is not
// updated afterwards. Until then OwnReach has no value.
void CPolylineEntity::Complete() {
  vertices_.shrink_to_fit();
  faces_.shrink_to_fit();
  reach_ = ReachOfPath(vertices_);
}

void CPolylineEntity::Draw() {
  ResolveColor();
  Painter painter(*this);
  Trace(painter, FillsShow());
}

bool CPolylineEntity::HitTest(const Point3D& point) {
  Picker picker(*this, point);
  Trace(picker, false);
  return picker.Picked();
}

void CPolylineEntity::Trace(CPolylineSink& sink, bool filled) const {
  const CPolylineTracer tracer(sink, State().budget,
                               {.pattern = ResolveLinetype(),
                                .thickness = Record().thickness,
                                .filled = filled,
                                .pixelsPerUnit = PixelsPerUnit(),
                                .circleZoom = CircleZoom()});
  // The polyface test has to come first, because IsMesh is true for a polyface as well.
  if (HasFlag(PolylineRecord::kPolyfaceMesh)) {
    DrawPolyface(tracer, sink);
  } else if (IsMesh()) {
    DrawMesh(tracer);
  } else {
    tracer.DrawSegments(vertices_, HasFlag(PolylineRecord::kClosed));
  }
}

// An edge to a vertex that never arrived is left out.
void CPolylineEntity::DrawMeshEdge(const CPolylineTracer& tracer, int from, int to) const {
  // Just the upper bound is tested, so callers must pass indices of zero or more.
  if (std::max(from, to) >= std::ssize(vertices_)) return;
  tracer.DrawEdge(vertices_[static_cast<std::size_t>(from)].position,
                  vertices_[static_cast<std::size_t>(to)].position);
}

void CPolylineEntity::DrawMesh(const CPolylineTracer& tracer) const {
  const int rows = Body<PolylineRecord>().meshM;
  const int columns = Body<PolylineRecord>().meshN;
  if (rows <= 0 || columns <= 0) return;

  // Vertices lie row by row, and each draws its edge back along the row and its edge on to the
  // next row. In a mesh of 3 rows and 4 columns, vertex 7 links to 6 and 11 and, when closed in N,
  // to 4; vertex 10, in the last row, links to 9 and, when closed, to 2.
  for (int at = 0; at < rows * columns && at < std::ssize(vertices_) && Spend(); ++at) {
    const int column = at % columns;
    if (column > 0) DrawMeshEdge(tracer, at, at - 1);
    if (at / columns < rows - 1) {
      DrawMeshEdge(tracer, at, at + columns);
    } else if (HasFlag(PolylineRecord::kClosed)) {
      DrawMeshEdge(tracer, at, column);
    }
    if (column == columns - 1 && HasFlag(PolylineRecord::kClosedInN)) {
      DrawMeshEdge(tracer, at, at - column);
    }
  }
}

void CPolylineEntity::DrawPolyface(const CPolylineTracer& tracer, CPolylineSink& sink) const {
  for (const Face& face : faces_) {
    if (!Spend()) return;
    sink.SelectFaceColor(face.color, face.layer);
    // A zero ends the list of corners, and without one all four count. This also keeps the indices
    // passed to DrawMeshEdge from falling below zero.
    const auto count = static_cast<std::size_t>(std::ranges::find(face.corners, 0) -  //
                                                face.corners.begin());
    // Two corners make one edge, not a loop.
    const std::size_t edges = count > 2 ? count : count / 2;
    // No corners or a single one give no edges, so the modulo by count does not run with 0.
    for (std::size_t edge = 0; edge < edges; ++edge) {
      const int from = face.corners[edge];
      // Corners {1, -2, 3, 0} draw 1 to 2 and 3 to 1 but hide 2 to 3. The far corner loses its
      // sign because that sign belongs to the next edge.
      if (from > 0) DrawMeshEdge(tracer, from - 1, std::abs(face.corners[(edge + 1) % count]) - 1);
    }
  }
}

}  // namespace korvo
