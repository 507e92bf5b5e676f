#pragma once

#include "reader/entity_bodies.h"
#include "reader13/dwg/object_reader.h"

// The fields that each kind of entity has in a DWG object, between the common data and the handles.
// A function that finds that they make no entity passes the object over.
namespace korvo {

// dwg_geometry.cpp
void ReadLine(CObjectReader& in, LineRecord& line);
void ReadRay(CObjectReader& in, RayRecord& ray);
void ReadPoint(CObjectReader& in, PointRecord& point);
void ReadCircle(CObjectReader& in, CircleRecord& circle);
void ReadArc(CObjectReader& in, ArcRecord& arc);
void ReadEllipse(CObjectReader& in, EllipseRecord& ellipse);
void ReadSolid(CObjectReader& in, SolidRecord& solid);
void ReadFace3D(CObjectReader& in, Face3DRecord& face);
void ReadViewport(CObjectReader& in, ViewportRecord& viewport);

// dwg_paths.cpp
void ReadPolyline2D(CObjectReader& in, PolylineRecord& polyline);
void ReadPolyline3D(CObjectReader& in, PolylineRecord& polyline);
void ReadPolyfaceMesh(CObjectReader& in, PolylineRecord& mesh);
void ReadPolygonMesh(CObjectReader& in, PolylineRecord& mesh);
void ReadVertex(CObjectReader& in, VertexRecord& vertex);
void ReadSpline(CObjectReader& in, SplineRecord& spline);
void ReadMLine(CObjectReader& in, MLineRecord& mline);

// dwg_annotation.cpp
void ReadText(CObjectReader& in, TextRecord& text);
void ReadAttdef(CObjectReader& in, AttributeRecord& definition);
void ReadAttrib(CObjectReader& in, AttributeRecord& attribute);
void ReadShape(CObjectReader& in, ShapeRecord& shape);
void ReadMText(CObjectReader& in, MTextRecord& mtext);
void ReadLeader(CObjectReader& in, LeaderRecord& leader);
void ReadTolerance(CObjectReader& in, ToleranceRecord& tolerance);

// dwg_blocks.cpp
void ReadBlock(CObjectReader& in, BlockBeginRecord& block);
void ReadInsert(CObjectReader& in, InsertRecord& insert);
void ReadDimension(CObjectReader& in, DimensionRecord& dimension);

// dwg_payloads.cpp
void ReadSolidModel(CObjectReader& in, SolidModelRecord& model);
void ReadOleFrame(CObjectReader& in, OleFrameRecord& frame);

}  // namespace korvo
