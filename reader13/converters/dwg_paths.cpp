/*
 * Reads polylines, meshes, their vertices, splines and multilines from the bits of a DWG object. A
 * polyline or mesh function reads only the head and marks that vertices follow, and ReadVertex
 * handles each vertex as an object of its own, choosing the layout by object type. Splines and
 * multilines carry their points themselves, in lists whose counts come from the file. Those that
 * make no entity are passed over.
 */
#include "reader13/converters/dwg_bodies.h"

namespace korvo {
namespace {

void ReadVertex2D(CObjectReader& in, VertexRecord& vertex) {
  vertex.vertexFlags = in.ReadRawChar();
  vertex.location = in.Read3BitDouble();
  // A negative width stands for both.
  const double startWidth = in.ReadBitDouble();
  vertex.startWidth = std::abs(startWidth);
  // A stored -2.5 gives 2.5 for both widths, and no second number follows. Reading one anyway
  // would shift the bulge and all that comes after it.
  vertex.endWidth = startWidth < 0.0 ? vertex.startWidth : in.ReadBitDouble();
  vertex.bulge = in.ReadBitDouble();
  vertex.tangentDirection = in.ReadAngle();
}

void ReadPolyfaceFace(CObjectReader& in, VertexRecord& face) {
  // A face has no flag byte and no location in the file, so its flag is set here.
  face.vertexFlags = VertexRecord::kPolyface;
  for (std::int16_t& number : face.faceVertices) {
    number = in.ReadBitShort();
  }
}

std::int16_t SpatialVertexFlags(ObjectType type, std::uint8_t stored) {
  switch (type) {
    case ObjectType::kVertex3D:
      // The object type already says what the vertex is, so its flag is added even if the stored
      // byte lacks it.
      return stored | VertexRecord::k3D;
    case ObjectType::kMeshVertex:
      return stored | VertexRecord::kMesh;
    default:
      // For the remaining types only these two bits of the stored byte are kept.
      return stored & (VertexRecord::kMesh | VertexRecord::kPolyface);
  }
}

void ReadFitPoints(CObjectReader& in, SplineRecord& spline) {
  spline.fitTolerance = in.ReadBitDouble();
  spline.startTangent = in.Read3BitDouble();
  spline.endTangent = in.Read3BitDouble();
  spline.fitPoints = in.ReadPoints(in.ReadSizedLong());
}

void ReadControlPoints(CObjectReader& in, SplineRecord& spline) {
  // The three bits are stored in this order, and each is read whether set or not.
  for (const std::int16_t flag :
       {SplineRecord::kRational, SplineRecord::kClosed, SplineRecord::kPeriodic}) {
    if (in.ReadBit()) spline.splineFlags |= flag;
  }
  spline.knotTolerance = in.ReadBitDouble();
  spline.controlTolerance = in.ReadBitDouble();
  // Both counts and the weight bit precede the lists, so they must all be read before the first
  // knot.
  const std::uint32_t knotCount = in.ReadSizedLong();
  const std::uint32_t pointCount = in.ReadSizedLong();
  const bool weighted = in.ReadBit();

  spline.knots = in.ReadDoubles(knotCount);
  // The count is checked against the fewest bits a point can take before the list is sized by it.
  spline.controlPoints.resize(in.Require(pointCount, CBitReader::kMinPointBits));
  for (SplineControlPoint& point : spline.controlPoints) {
    point.location = in.Read3BitDouble();
    // Without the weight bit the file holds no weights, and the points keep the default of their
    // record.
    if (weighted) point.weight = in.ReadBitDouble();
  }
}

void ReadMlineVertex(CObjectReader& in, std::int16_t lineCount, MlineVertex& vertex) {
  vertex.location = in.Read3BitDouble();
  vertex.direction = in.Read3BitDouble();
  vertex.miter = in.Read3BitDouble();
  // An element takes at least two numbers, the counts of its two lists, even when both lists are
  // empty.
  vertex.elements.resize(in.Require(lineCount, 2 * CBitReader::kMinNumberBits));
  for (MlineElement& element : vertex.elements) {
    element.segmentParams = in.ReadDoubles(in.ReadBitShort());
    element.fillParams = in.ReadDoubles(in.ReadBitShort());
  }
}

}  // namespace

void ReadPolyline2D(CObjectReader& in, PolylineRecord& polyline) {
  polyline.verticesFollow = 1;
  polyline.polylineFlags = in.ReadBitShort();
  polyline.smoothType = in.ReadBitShort();
  polyline.startWidth = in.ReadBitDouble();
  polyline.endWidth = in.ReadBitDouble();
  polyline.thickness = in.ReadBitDouble();
  polyline.elevationPoint.z = in.ReadBitDouble();
  polyline.elevation = polyline.elevationPoint.z;
  polyline.extrusion = in.Read3BitDouble();
}

void ReadPolyline3D(CObjectReader& in, PolylineRecord& polyline) {
  constexpr std::uint8_t kQuadraticBit = 1;
  constexpr std::uint8_t kCubicBit = 2;
  constexpr std::int16_t kQuadraticSpline = 5;
  constexpr std::int16_t kCubicSpline = 6;

  polyline.verticesFollow = 1;
  polyline.polylineFlags = PolylineRecord::k3D;
  const std::uint8_t fit = in.ReadRawChar();
  if ((fit & (kQuadraticBit | kCubicBit)) != 0) {
    polyline.polylineFlags |= PolylineRecord::kSplineFit;
    // A fit byte of 1 gives 5 and 2 gives 6. With both bits set the quadratic form wins, and with
    // neither the smooth type is left alone.
    polyline.smoothType = (fit & kQuadraticBit) != 0 ? kQuadraticSpline : kCubicSpline;
  }
  // A second byte follows the fit byte, and only its closed bit is taken over.
  polyline.polylineFlags |= in.ReadRawChar() & PolylineRecord::kClosed;
}

void ReadPolyfaceMesh(CObjectReader& in, PolylineRecord& mesh) {
  mesh.verticesFollow = 1;
  mesh.polylineFlags = PolylineRecord::kPolyfaceMesh;
  mesh.meshM = in.ReadBitShort();
  mesh.meshN = in.ReadBitShort();
}

void ReadPolygonMesh(CObjectReader& in, PolylineRecord& mesh) {
  mesh.verticesFollow = 1;
  mesh.polylineFlags = in.ReadBitShort() | PolylineRecord::kPolygonMesh;
  mesh.smoothType = in.ReadBitShort();
  mesh.meshM = in.ReadBitShort();
  mesh.meshN = in.ReadBitShort();
  mesh.smoothM = in.ReadBitShort();
  mesh.smoothN = in.ReadBitShort();
}

void ReadVertex(CObjectReader& in, VertexRecord& vertex) {
  // Set before the branches because no layout fills everything: only 2D vertices store widths, and
  // only faces store vertex numbers.
  vertex.startWidth = vertex.endWidth = 0.0;
  vertex.faceVertices.fill(VertexRecord::kNoFaceVertex);
  if (in.GetType() == ObjectType::kVertex2D) return ReadVertex2D(in, vertex);
  if (in.GetType() == ObjectType::kPolyfaceFace) return ReadPolyfaceFace(in, vertex);
  vertex.vertexFlags = SpatialVertexFlags(in.GetType(), in.ReadRawChar());
  vertex.location = in.Read3BitDouble();
}

void ReadSpline(CObjectReader& in, SplineRecord& spline) {
  enum Scenario { kByControlPoints = 1, kByFitPoints = 2 };
  const std::uint32_t scenario = in.ReadSizedLong();
  // The degree is stored in both scenarios, so it is read before they part.
  spline.degree = static_cast<std::int16_t>(in.ReadSizedLong());
  if (scenario == kByControlPoints) return ReadControlPoints(in, spline);
  if (scenario == kByFitPoints) return ReadFitPoints(in, spline);
  in.PassOver();
}

void ReadMLine(CObjectReader& in, MLineRecord& mline) {
  mline.scale = in.ReadBitDouble();
  mline.justification = in.ReadRawChar();
  mline.startPoint = in.Read3BitDouble();
  mline.extrusion = in.Read3BitDouble();
  mline.mlineFlags = in.ReadBitShort();
  mline.lineCount = in.ReadRawChar();
  // Each vertex holds at least three points: location, direction and miter.
  mline.vertices.resize(in.Require(in.ReadBitShort(), 3 * CBitReader::kMinPointBits));
  // Without lines or vertices there is nothing to draw, so the object is dropped before any vertex
  // is read.
  if (mline.lineCount == 0 || mline.vertices.empty()) return in.PassOver();
  for (MlineVertex& vertex : mline.vertices) {
    ReadMlineVertex(in, mline.lineCount, vertex);
  }
}

}  // namespace korvo
