#pragma once

#include "reader/entity_bodies.h"

namespace korvo {

// A vertex has only its place in the plane of its polyline, unless that is a spatial one or a
// mesh. Shown a run of records in order, this gives each vertex the rest.
class CPolylineState {
 public:
  void Apply(EntityRecord& record) {
    if (record.kind == EntityKind::kPolyline) Begin(static_cast<PolylineRecord&>(record));
    if (record.kind == EntityKind::kVertex) Complete(static_cast<VertexRecord&>(record));
  }

 private:
  void Begin(const PolylineRecord& polyline) {
    constexpr int kSpatial =
        PolylineRecord::k3D | PolylineRecord::kPolygonMesh | PolylineRecord::kPolyfaceMesh;
    spatial_ = (polyline.polylineFlags & kSpatial) != 0;
    elevation_ = polyline.elevationPoint.z;
    extrusion_ = polyline.extrusion;
  }

  void Complete(VertexRecord& vertex) const {
    const bool hasOwnHeight =
        spatial_ || (vertex.vertexFlags & (VertexRecord::k3D | VertexRecord::kMesh)) != 0;
    if (!hasOwnHeight) vertex.location.z = elevation_;
    vertex.elevation = vertex.location.z;
    if (vertex.extrusion == kZAxis) vertex.extrusion = extrusion_;
  }

  bool spatial_ = false;
  double elevation_ = 0.0;
  Point3D extrusion_ = kZAxis;
};

}  // namespace korvo
