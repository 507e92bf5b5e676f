#pragma once

#include "reader/entity_bodies.h"

namespace korvo {

// A vertex has only its place in the plane of its polyline, unless that is a spatial one or a
// mesh. Shown a run of records in order, this gives each vertex the rest, and the SEQEND that
// closes a polyline its elevation, which DXF does not repeat there. The SEQEND that closes an
// insert's attributes keeps its own.
class CPolylineState {
 public:
  void Apply(EntityRecord& record) {
    if (record.kind == EntityKind::kPolyline) return Begin(static_cast<PolylineRecord&>(record));
    if (record.kind == EntityKind::kVertex) return Complete(static_cast<VertexRecord&>(record));
    if (record.kind == EntityKind::kSeqend && inPolyline_) record.elevation = elevation_;
    inPolyline_ = false;
  }

 private:
  void Begin(const PolylineRecord& polyline) {
    constexpr int kSpatial =
        PolylineRecord::k3D | PolylineRecord::kPolygonMesh | PolylineRecord::kPolyfaceMesh;
    inPolyline_ = true;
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

  bool inPolyline_ = false;
  bool spatial_ = false;
  double elevation_ = 0.0;
  Point3D extrusion_ = kZAxis;
};

}  // namespace korvo
