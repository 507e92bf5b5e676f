/*
 * Reads the simple geometric entities from the bits of a DWG object, each function taking the
 * fields in the order in which the file stores them. Circles and arcs share one helper, and
 * several kinds end in the same pair of thickness and extrusion. Where a record has an elevation,
 * it either repeats the z of the center or is read by itself and supplies the z of the corners.
 */
#include "reader13/converters/dwg_bodies.h"

namespace korvo {
namespace {

void ReadThicknessAndExtrusion(CObjectReader& in, EntityRecord& record) {
  record.thickness = in.ReadBitDouble();
  record.extrusion = in.Read3BitDouble();
}

// A template, so that circle and arc records can both be filled by it; an arc's angles follow
// these fields.
template <typename Record>
void ReadCircleFields(CObjectReader& in, Record& circle) {
  circle.center = in.Read3BitDouble();
  circle.elevation = circle.center.z;
  circle.radius = in.ReadBitDouble();
  ReadThicknessAndExtrusion(in, circle);
}

}  // namespace

void ReadLine(CObjectReader& in, LineRecord& line) {
  line.startPoint = in.Read3BitDouble();
  line.endPoint = in.Read3BitDouble();
  ReadThicknessAndExtrusion(in, line);
}

void ReadRay(CObjectReader& in, RayRecord& ray) {
  ray.basePoint = in.Read3BitDouble();
  ray.direction = in.Read3BitDouble();
}

void ReadPoint(CObjectReader& in, PointRecord& point) {
  point.location = in.Read3BitDouble();
  ReadThicknessAndExtrusion(in, point);
  point.xAxisAngle = in.ReadAngle();
}

void ReadCircle(CObjectReader& in, CircleRecord& circle) {
  ReadCircleFields(in, circle);
}

void ReadArc(CObjectReader& in, ArcRecord& arc) {
  ReadCircleFields(in, arc);
  arc.startAngle = in.ReadAngle();
  arc.endAngle = in.ReadAngle();
}

void ReadEllipse(CObjectReader& in, EllipseRecord& ellipse) {
  ellipse.center = in.Read3BitDouble();
  ellipse.elevation = ellipse.center.z;
  ellipse.majorAxis = in.Read3BitDouble();
  ellipse.extrusion = in.Read3BitDouble();
  ellipse.axisRatio = in.ReadBitDouble();
  // Unlike the angles of an arc, the parameters are read as plain numbers and keep the unit of the
  // file.
  ellipse.startParameter = in.ReadBitDouble();
  ellipse.endParameter = in.ReadBitDouble();
}

void ReadSolid(CObjectReader& in, SolidRecord& solid) {
  // Thickness comes before elevation here, and the elevation must be known before the corners,
  // which are stored without a z of their own.
  solid.thickness = in.ReadBitDouble();
  solid.elevation = in.ReadBitDouble();
  for (Point3D& corner : solid.corners) {
    corner = in.ReadPointAt(solid.elevation);
  }
  solid.extrusion = in.Read3BitDouble();
}

void ReadFace3D(CObjectReader& in, Face3DRecord& face) {
  for (Point3D& corner : face.corners) {
    // These corners need not lie in one plane, so each brings its own z.
    corner = in.Read3BitDouble();
  }
  face.invisibleEdges = in.ReadBitShort();
}

// What it shows is in its extended data.
void ReadViewport(CObjectReader& in, ViewportRecord& viewport) {
  viewport.center = in.Read3BitDouble();
  viewport.width = in.ReadBitDouble();
  viewport.height = in.ReadBitDouble();
}

}  // namespace korvo
