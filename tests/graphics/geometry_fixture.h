/*
 * Supplies the matchers and record builders that the geometry tests share. A builder returns a
 * record for the test to alter and then hand to an entity in a Scene, whose Draw gives the Lines
 * that Runs and the matchers examine. AddPolyline goes further and completes an entity inside a
 * container, which may be the scene's entities or a block.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "graphics/insert_entity.h"
#include "graphics/polyline/polyline_entity.h"
#include "graphics/simple_entities.h"
#include "tests/support/scene.h"

namespace korvo::test {

using Lines = std::vector<WorldLine>;

// For a Point2D or a Point3D; within a pixel of the scene.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ')';
  return std::hypot(arg.x - x, arg.y - y) < 1.0 / Scene::kPixelsPerUnit;
}

// Both ends of a line lie on a circle.
MATCHER_P3(IsChordOf, x, y, radius, "") {
  const auto onCircle = [&](const Point2D& point) {
    return std::abs(std::hypot(point.x - x, point.y - y) - radius) < 1.0 / Scene::kPixelsPerUnit;
  };
  // Only the ends are tested, because the middle of a chord lies inside the circle.
  return onCircle(arg.from) && onCircle(arg.to);
}

// Joins each line to the one before if it starts where that ends: a chain of chords becomes one.
inline Lines Runs(const Lines& lines) {
  Lines runs;
  for (const WorldLine& line : lines) {
    // Only neighbours in drawing order join, and only end to start: 0-2, 2-5, 9-5 become 0-5 and
    // 9-5.
    if (!runs.empty() && runs.back().to == line.from) {
      runs.back().to = line.to;
    } else {
      runs.push_back(line);
    }
  }
  return runs;
}

inline std::unique_ptr<CircleRecord> Circle(const Point3D& center, double radius) {
  auto circle = std::make_unique<CircleRecord>();
  circle->center = center;
  circle->radius = radius;
  return circle;
}

// The angles are in degrees, unlike the parameters of an ellipse.
inline std::unique_ptr<ArcRecord> Arc(double radius, double startDegrees, double endDegrees) {
  auto arc = std::make_unique<ArcRecord>();
  arc->radius = radius;
  arc->startAngle = startDegrees;
  arc->endAngle = endDegrees;
  return arc;
}

inline std::unique_ptr<SolidRecord> Solid(const std::array<Point3D, 4>& corners) {
  auto solid = std::make_unique<SolidRecord>();
  solid->corners = corners;
  return solid;
}

// The index is not checked, so a test can name a block that does not exist or is added later.
inline std::unique_ptr<InsertRecord> Insert(int block, const Point3D& point = {}) {
  auto insert = std::make_unique<InsertRecord>();
  insert->blockIndex = static_cast<TableIndex>(block);
  insert->insertionPoint = point;
  return insert;
}

inline VertexRecord Vertex(const CPolylineVertex& vertex, std::int16_t flags = 0) {
  VertexRecord record;
  record.location = vertex.position;
  record.elevation = vertex.position.z;
  record.bulge = vertex.bulge;
  record.startWidth = vertex.startWidth;
  record.endWidth = vertex.endWidth;
  record.vertexFlags = flags;
  return record;
}

inline CPolylineEntity& AddPolyline(CEntityContainer& container,
                                    const std::vector<CPolylineVertex>& vertices, int flags = 0) {
  auto record = std::make_unique<PolylineRecord>();
  record->polylineFlags = static_cast<std::int16_t>(flags);
  auto& polyline = Scene::AddTo<CPolylineEntity>(container, std::move(record));
  for (const CPolylineVertex& vertex : vertices) {
    // The flags given to AddPolyline belong to the polyline alone; its vertices keep 0.
    polyline.AddVertex(Vertex(vertex));
  }
  // Complete follows the last vertex, so the caller gets a polyline ready to draw.
  polyline.Complete();
  return polyline;
}

}  // namespace korvo::test
