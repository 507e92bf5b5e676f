#pragma once

#include <array>
#include <string>
#include <vector>

#include "reader/entity_record.h"

// The body of each entity kind. A struct that serves several kinds takes the kind when it is made.
namespace korvo {

template <EntityKind kKind>
struct RecordOfKind : EntityRecord {
  explicit RecordOfKind(EntityKind recordKind = kKind) : EntityRecord(recordKind) {}
};

// LINE and 3DLINE.
struct LineRecord : RecordOfKind<EntityKind::kLine> {
  using RecordOfKind::RecordOfKind;

  Point3D startPoint;
  Point3D endPoint;
};

struct PointRecord : RecordOfKind<EntityKind::kPoint> {
  Point3D location;
  double xAxisAngle = 0.0;
};

struct CircleRecord : RecordOfKind<EntityKind::kCircle> {
  Point3D center;
  double radius = 0.0;
};

struct ArcRecord : RecordOfKind<EntityKind::kArc> {
  Point3D center;
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
};

struct ShapeRecord : RecordOfKind<EntityKind::kShape> {
  Point3D insertionPoint;
  double size = 0.0;
  double rotation = 0.0;
  double widthFactor = 1.0;
  double obliqueAngle = 0.0;
  std::int16_t shapeNumber = 0;
  TableIndex fontIndex = 0;  // the text style that loaded the shape's font
};

// TEXT, and what the two attribute kinds share with it.
struct TextRecord : RecordOfKind<EntityKind::kText> {
  using RecordOfKind::RecordOfKind;

  static constexpr std::int16_t kBackwards = 2;
  static constexpr std::int16_t kUpsideDown = 4;

  Point3D insertionPoint;
  Point3D alignmentPoint;
  double height = 0.0;
  double rotation = 0.0;
  double widthFactor = 1.0;
  double obliqueAngle = 0.0;
  std::string text;  // an ATTRIB's value, an ATTDEF's default value
  TableIndex styleIndex = 0;
  std::int16_t generationFlags = 0;
  std::int16_t horizontalJustify = 0;
  std::int16_t verticalJustify = 0;
};

// ATTRIB and ATTDEF.
struct AttributeRecord : TextRecord {
  explicit AttributeRecord(EntityKind recordKind = EntityKind::kAttrib) : TextRecord(recordKind) {}

  static constexpr std::int16_t kInvisible = 1;
  static constexpr std::int16_t kConstant = 2;

  std::string tag;
  std::string prompt;  // ATTDEF only
  std::int16_t attributeFlags = 0;
  std::int16_t fieldLength = 0;
};

// SOLID and TRACE. The outline runs through the corners in the order 0, 1, 3, 2.
struct SolidRecord : RecordOfKind<EntityKind::kSolid> {
  using RecordOfKind::RecordOfKind;

  std::array<Point3D, 4> corners;
};

struct Face3DRecord : RecordOfKind<EntityKind::kFace3D> {
  std::array<Point3D, 4> corners;
  std::int16_t invisibleEdges = 0;  // bit i: the edge that leaves corner i
};

// The BLOCK entity that opens a block's contents. The base point's z is the head's elevation.
struct BlockBeginRecord : RecordOfKind<EntityKind::kBlock> {
  std::string name;
  std::string name2;
  std::string xrefPath;
  Point3D basePoint;
  std::int16_t blockFlags = 0;

  bool IsExternalReference() const { return (blockFlags & BlockRecord::kExternalReference) != 0; }
};

// INSERT and MINSERT.
struct InsertRecord : RecordOfKind<EntityKind::kInsert> {
  std::string blockName;  // DXF only
  Point3D insertionPoint;
  Point3D scale{1.0, 1.0, 1.0};
  double rotation = 0.0;
  double columnSpacing = 0.0;
  double rowSpacing = 0.0;
  TableIndex blockIndex = kNoIndex;
  std::int16_t columnCount = 1;
  std::int16_t rowCount = 1;
  std::int16_t attributesFollow = 0;
};

struct PolylineRecord : RecordOfKind<EntityKind::kPolyline> {
  static constexpr std::int16_t kClosed = 1;  // a mesh: closed in M
  static constexpr std::int16_t kSplineFit = 4;
  static constexpr std::int16_t k3D = 8;
  static constexpr std::int16_t kPolygonMesh = 16;
  static constexpr std::int16_t kClosedInN = 32;
  static constexpr std::int16_t kPolyfaceMesh = 64;

  Point3D elevationPoint;
  double startWidth = 0.0;
  double endWidth = 0.0;
  std::int16_t verticesFollow = 0;
  std::int16_t polylineFlags = 0;
  std::int16_t meshM = 0;  // a polyface: its vertices
  std::int16_t meshN = 0;  // a polyface: its faces
  std::int16_t smoothM = 0;
  std::int16_t smoothN = 0;
  std::int16_t smoothType = 0;
};

// The vertex's z is the head's elevation.
struct VertexRecord : RecordOfKind<EntityKind::kVertex> {
  static constexpr std::int16_t kSplineFrame = 16;
  static constexpr std::int16_t k3D = 32;
  static constexpr std::int16_t kMesh = 64;
  static constexpr std::int16_t kPolyface = 128;  // with kMesh a corner, without it a face
  static constexpr std::int16_t kNoFaceVertex = -1;

  Point3D location;
  double startWidth = -1.0;  // negative: the polyline's
  double endWidth = -1.0;
  double bulge = 0.0;
  double tangentDirection = 0.0;
  std::int16_t vertexFlags = 0;
  std::array<std::int16_t, 4> faceVertices{};  // from 1; negative hides the edge that leaves it
};

struct DimensionRecord : RecordOfKind<EntityKind::kDimension> {
  static constexpr std::int16_t kOwnsItsBlock = 32;  // a bit of dimensionType

  std::string text;
  std::string blockName;                  // DXF only
  std::string dimStyleName = "STANDARD";  // DXF only
  Point3D definitionPoint;
  Point3D textMidpoint;
  Point3D clonePoint;  // where the block is inserted
  Point3D defPoint2;
  Point3D defPoint3;
  Point3D defPoint4;
  Point3D arcPoint;
  double leaderLength = 0.0;
  double rotation = 0.0;
  double horizontalDirection = 0.0;
  double obliqueAngle = 0.0;
  double textRotation = 0.0;
  TableIndex blockIndex = kNoIndex;
  TableIndex dimStyleIndex = kNoIndex;
  std::int16_t dimensionType = 0;
};

struct ViewportRecord : RecordOfKind<EntityKind::kViewport> {
  VportRecord view;  // without name, corners and aspect ratio
  Point3D center;    // this, the width and the height: the viewport's place on the paper
  double width = 0.0;
  double height = 0.0;
  std::vector<TableIndex> frozenLayers;
  std::string appName;
  TableIndex appIndex = 0;
  std::int16_t dataVersion = 0;
  std::int16_t hiddenInPlot = 0;
};

// In world coordinates; the extrusion is the normal of its plane.
struct EllipseRecord : RecordOfKind<EntityKind::kEllipse> {
  Point3D center;
  Point3D majorAxis;  // from the centre
  double axisRatio = 0.0;
  double startParameter = 0.0;  // both in radians
  double endParameter = 0.0;
};

struct SplineControlPoint {
  Point3D location;
  double weight = 1.0;
};

struct SplineRecord : RecordOfKind<EntityKind::kSpline> {
  static constexpr std::int16_t kClosed = 1;
  static constexpr std::int16_t kPeriodic = 2;
  static constexpr std::int16_t kRational = 4;

  std::vector<double> knots;
  std::vector<SplineControlPoint> controlPoints;
  std::vector<Point3D> fitPoints;
  Point3D startTangent;
  Point3D endTangent;
  double knotTolerance = 0.0;
  double controlTolerance = 0.0;
  double fitTolerance = 0.0;
  std::int16_t splineFlags = 0;
  std::int16_t degree = 0;
};

// REGION, 3DSOLID and BODY.
struct SolidModelRecord : RecordOfKind<EntityKind::kSolid3D> {
  using RecordOfKind::RecordOfKind;

  std::string acisText;
};

// RAY and XLINE.
struct RayRecord : RecordOfKind<EntityKind::kRay> {
  using RecordOfKind::RecordOfKind;

  Point3D basePoint;
  Point3D direction;
};

// In world coordinates; the extrusion is the normal of its plane.
struct MTextRecord : RecordOfKind<EntityKind::kMText> {
  Point3D insertionPoint;
  Point3D xDirection = kXAxis;
  Point3D normal = kZAxis;
  double rectangleWidth = 0.0;
  double textHeight = 0.0;
  std::string text;
  std::int16_t attachment = 0;
  std::int16_t drawingDirection = 0;
  TableIndex styleIndex = 0;
};

struct LeaderRecord : RecordOfKind<EntityKind::kLeader> {
  static constexpr std::int16_t kNotGiven = -1;

  std::vector<Point3D> points;
  Point3D xDirection = kXAxis;
  Point3D normal = kZAxis;
  double textHeight = 0.0;
  double textWidth = 0.0;
  TableIndex dimStyleIndex = kNoIndex;
  std::int16_t pathType = 0;
  std::int16_t arrowheadFlag = 0;
  std::int16_t annotationType = 0;
  std::int16_t hooklineDirection = 0;
  std::int16_t hooklineFlag = 0;
  std::int16_t textAbove = kNotGiven;  // the entity's own DIMTAD
  ColorIndex leaderColor = 0;
};

struct ToleranceRecord : RecordOfKind<EntityKind::kTolerance> {
  Point3D insertionPoint;
  Point3D xDirection = kXAxis;
  Point3D normal = kZAxis;
  std::string text;
  TableIndex dimStyleIndex = kNoIndex;
};

struct MlineElement {
  std::vector<double> segmentParams;
  std::vector<double> fillParams;
};

struct MlineVertex {
  Point3D location;
  Point3D direction;  // of the segment that starts here
  Point3D miter;
  std::vector<MlineElement> elements;
};

struct MLineRecord : RecordOfKind<EntityKind::kMLine> {
  static constexpr std::int16_t kClosed = 2;
  static constexpr std::int16_t kNoStartCaps = 4;
  static constexpr std::int16_t kNoEndCaps = 8;

  Point3D startPoint;
  double scale = 0.0;
  std::vector<MlineVertex> vertices;
  std::int16_t justification = 0;
  std::int16_t mlineFlags = 0;
  std::int16_t lineCount = 0;  // elements at each vertex
  TableIndex styleIndex = kNoIndex;
};

struct OleFrameRecord : RecordOfKind<EntityKind::kOleFrame> {
  std::vector<std::uint8_t> data;
  std::uint32_t dataLength = 0;
  std::int16_t oleVersion = 0;
};

}  // namespace korvo
