/*
 * Builds the text that describes one entity record. EntityLine starts with the DXF name of the
 * kind, lets BodyFields add the fields of that kind, then appends the fields that entities share.
 * Many table indices are written as entry names, so the tables must belong to the same drawing as
 * the record. The order of the calls is the order of the fields in the output.
 */
#include "reader/entity_kinds.h"
#include "reader/extended_data.h"
#include "tools/dump/record_lines.h"

namespace korvo::dump {
namespace {

// Adds the fields of each kind's body.
class BodyFields {
 public:
  // Keeps references to both arguments, so the line and the tables must outlive the visitor.
  BodyFields(FieldLine& line, const DrawingTables& tables) : line_(line), tables_(tables) {}

  // The fallback for a record type without an overload of its own or of a nearer base class. Such
  // a record adds no body fields and causes no error, so a new kind needs its own overload here to
  // show its contents.
  void operator()(const EntityRecord&) {}

  void operator()(const LineRecord& line) {
    line_.Add("start", line.startPoint).Add("end", line.endPoint);
  }

  void operator()(const PointRecord& point) {
    line_.Add("at", point.location).Add("xAxisAngle", point.xAxisAngle);
  }

  void operator()(const CircleRecord& circle) {
    line_.Add("center", circle.center).Add("radius", circle.radius);
  }

  // The angles go out as the record holds them, with no conversion here.
  void operator()(const ArcRecord& arc) {
    line_.Add("center", arc.center)
        .Add("radius", arc.radius)
        .Add("startAngle", arc.startAngle)
        .Add("endAngle", arc.endAngle);
  }

  // The font is written as its bare index, unlike the style of a text, which is looked up and
  // written by name.
  void operator()(const ShapeRecord& shape) {
    line_.Add("at", shape.insertionPoint)
        .Add("size", shape.size)
        .Add("rotation", shape.rotation)
        .Add("widthFactor", shape.widthFactor)
        .Add("obliqueAngle", shape.obliqueAngle)
        .Add("font", shape.fontIndex)
        .Add("number", shape.shapeNumber);
  }

  // The text is passed to Add as content, while the style is a name looked up in the table of text
  // styles and passed to AddVerbatim.
  void operator()(const TextRecord& text) {
    line_.Add("text", text.text)
        .Add("at", text.insertionPoint)
        .Add("alignment", text.alignmentPoint)
        .Add("height", text.height)
        .Add("rotation", text.rotation)
        .Add("widthFactor", text.widthFactor)
        .Add("obliqueAngle", text.obliqueAngle)
        .AddVerbatim("style", EntryName(tables_.styles, text.styleIndex))
        .Add("generation", text.generationFlags)
        .Add("horizontalJustify", text.horizontalJustify)
        .Add("verticalJustify", text.verticalJustify);
  }

  // Puts the attribute's own fields first and then reuses the overload for texts, so a field added
  // there appears for attributes too.
  void operator()(const AttributeRecord& attribute) {
    line_.Add("tag", attribute.tag)
        .Add("prompt", attribute.prompt)
        .Add("flags", attribute.attributeFlags)
        .Add("fieldLength", attribute.fieldLength);
    (*this)(static_cast<const TextRecord&>(attribute));
  }

  void operator()(const SolidRecord& solid) { line_.Add("corners", solid.corners); }

  void operator()(const Face3DRecord& face) {
    line_.Add("corners", face.corners).Add("invisibleEdges", face.invisibleEdges);
  }

  void operator()(const BlockBeginRecord& block) {
    line_.Add("name", block.name)
        .Add("base", block.basePoint)
        .Add("flags", block.blockFlags)
        .Add("xrefPath", block.xrefPath);
  }

  // Names the block but does not descend into it. Columns, rows and spacings are written even for
  // a single insert, so the fields of an insert do not vary with its values.
  void operator()(const InsertRecord& insert) {
    line_.AddVerbatim("block", EntryName(tables_.blocks, insert.blockIndex))
        .Add("at", insert.insertionPoint)
        .Add("scale", insert.scale)
        .Add("rotation", insert.rotation)
        .Add("columns", insert.columnCount)
        .Add("rows", insert.rowCount)
        .Add("columnSpacing", insert.columnSpacing)
        .Add("rowSpacing", insert.rowSpacing)
        .Add("attributesFollow", insert.attributesFollow);
  }

  // Covers the header of the polyline; its vertices are records of their own, which the overload
  // for VertexRecord describes.
  void operator()(const PolylineRecord& polyline) {
    line_.Add("flags", polyline.polylineFlags)
        .Add("elevationPoint", polyline.elevationPoint)
        .Add("startWidth", polyline.startWidth)
        .Add("endWidth", polyline.endWidth)
        .Add("meshM", polyline.meshM)
        .Add("meshN", polyline.meshN)
        .Add("smoothM", polyline.smoothM)
        .Add("smoothN", polyline.smoothN)
        .Add("smoothType", polyline.smoothType);
  }

  void operator()(const VertexRecord& vertex) {
    line_.Add("at", vertex.location)
        .Add("flags", vertex.vertexFlags)
        .Add("startWidth", vertex.startWidth)
        .Add("endWidth", vertex.endWidth)
        .Add("bulge", vertex.bulge)
        .Add("tangentDirection", vertex.tangentDirection)
        .Add("face", vertex.faceVertices);
  }

  // Two different tables are involved: the block name comes from the blocks and the style name
  // from the dimension styles. The points and angles are written whatever the dimension type,
  // including those that the type in question may not use.
  void operator()(const DimensionRecord& dimension) {
    line_.AddVerbatim("block", EntryName(tables_.blocks, dimension.blockIndex))
        .AddVerbatim("style", EntryName(tables_.dimStyles, dimension.dimStyleIndex))
        .Add("type", dimension.dimensionType)
        .Add("text", dimension.text)
        .Add("definitionPoint", dimension.definitionPoint)
        .Add("textMidpoint", dimension.textMidpoint)
        .Add("clonePoint", dimension.clonePoint)
        .Add("defPoint2", dimension.defPoint2)
        .Add("defPoint3", dimension.defPoint3)
        .Add("defPoint4", dimension.defPoint4)
        .Add("arcPoint", dimension.arcPoint)
        .Add("leaderLength", dimension.leaderLength)
        .Add("rotation", dimension.rotation)
        .Add("horizontalDirection", dimension.horizontalDirection)
        .Add("obliqueAngle", dimension.obliqueAngle)
        .Add("textRotation", dimension.textRotation);
  }

  void operator()(const ViewportRecord& viewport) {
    line_.Add("center", viewport.center)
        .Add("width", viewport.width)
        .Add("height", viewport.height)
        .Add("status", viewport.view.status)
        .Add("id", viewport.view.viewportId)
        .Add("hiddenInPlot", viewport.hiddenInPlot)
        .Add("frozenLayers", viewport.frozenLayers);
    // Comes after the viewport's own fields. The status and the id also live in the view but were
    // already added above.
    AddViewSettings(line_, viewport.view);
  }

  void operator()(const EllipseRecord& ellipse) {
    line_.Add("center", ellipse.center)
        .Add("majorAxis", ellipse.majorAxis)
        .Add("axisRatio", ellipse.axisRatio)
        .Add("startParameter", ellipse.startParameter)
        .Add("endParameter", ellipse.endParameter);
  }

  void operator()(const SplineRecord& spline) {
    line_.Add("flags", spline.splineFlags)
        .Add("degree", spline.degree)
        .Add("knots", spline.knots)
        .Add("fitPoints", spline.fitPoints)
        .Add("startTangent", spline.startTangent)
        .Add("endTangent", spline.endTangent)
        .Add("knotTolerance", spline.knotTolerance)
        .Add("controlTolerance", spline.controlTolerance)
        .Add("fitTolerance", spline.fitTolerance);
    // Repeats the pair of keys for each control point, so keys are not unique within a line: three
    // control points give control, weight, control, weight, control, weight. A reader must go by
    // position.
    for (const SplineControlPoint& control : spline.controlPoints) {
      line_.Add("control", control.location).Add("weight", control.weight);
    }
  }

  // Writes the size of the text in place of the text itself.
  void operator()(const SolidModelRecord& model) { line_.Add("textLength", model.acisText.size()); }

  void operator()(const RayRecord& ray) {
    line_.Add("base", ray.basePoint).Add("direction", ray.direction);
  }

  // The style here is a text style, whereas leaders and tolerances take theirs from the dimension
  // styles.
  void operator()(const MTextRecord& text) {
    line_.Add("text", text.text)
        .Add("at", text.insertionPoint)
        .Add("xDirection", text.xDirection)
        .Add("normal", text.normal)
        .Add("width", text.rectangleWidth)
        .Add("height", text.textHeight)
        .Add("attachment", text.attachment)
        .Add("drawingDirection", text.drawingDirection)
        .AddVerbatim("style", EntryName(tables_.styles, text.styleIndex));
  }

  // The style index refers to the dimension styles; looking it up among the text styles would give
  // an unrelated name.
  void operator()(const LeaderRecord& leader) {
    line_.Add("points", leader.points)
        .Add("xDirection", leader.xDirection)
        .Add("normal", leader.normal)
        .AddVerbatim("style", EntryName(tables_.dimStyles, leader.dimStyleIndex))
        .Add("pathType", leader.pathType)
        .Add("arrowhead", leader.arrowheadFlag)
        .Add("annotationType", leader.annotationType)
        .Add("hooklineDirection", leader.hooklineDirection)
        .Add("hookline", leader.hooklineFlag)
        .Add("textHeight", leader.textHeight)
        .Add("textWidth", leader.textWidth)
        .Add("textAbove", leader.textAbove)
        .Add("leaderColor", leader.leaderColor);
  }

  void operator()(const ToleranceRecord& tolerance) {
    line_.Add("text", tolerance.text)
        .Add("at", tolerance.insertionPoint)
        .Add("xDirection", tolerance.xDirection)
        .Add("normal", tolerance.normal)
        .AddVerbatim("style", EntryName(tables_.dimStyles, tolerance.dimStyleIndex));
  }

  void operator()(const MLineRecord& mline) {
    line_.Add("start", mline.startPoint)
        .Add("scale", mline.scale)
        .Add("justification", mline.justification)
        .Add("flags", mline.mlineFlags)
        .Add("lines", mline.lineCount)
        .AddVerbatim("style", EntryName(tables_.mlineStyles, mline.styleIndex));
    // The nesting is flattened into one sequence. Each vertex adds its location, direction and
    // miter, then one pair of segments and fills for each of its elements, so the pairs belong to
    // the vertex before them. Two vertices of three elements each give two vertex fields and six
    // pairs.
    for (const MlineVertex& vertex : mline.vertices) {
      line_.Add("vertex", vertex.location)
          .Add("direction", vertex.direction)
          .Add("miter", vertex.miter);
      for (const MlineElement& element : vertex.elements) {
        line_.Add("segments", element.segmentParams).Add("fills", element.fillParams);
      }
    }
  }

  // The length stands in for the data, which is not written.
  void operator()(const OleFrameRecord& frame) {
    line_.Add("version", frame.oleVersion).Add("dataLength", frame.dataLength);
  }

 private:
  FieldLine& line_;
  const DrawingTables& tables_;
};

void AddCommonFields(FieldLine& line, const EntityRecord& record, const DrawingTables& tables) {
  line.AddVerbatim("layer", EntryName(tables.layers, record.layerIndex));
  // The two special values are tested before the lookup, because they stand for a rule and not for
  // an entry of the table. By-layer, the default, adds no field; by-block adds its fixed name;
  // another index adds the name of its entry.
  if (record.linetypeIndex == kLinetypeByBlock) {
    line.AddVerbatim("linetype", kByBlockName);
  } else if (record.linetypeIndex != kLinetypeByLayer) {
    line.AddVerbatim("linetype", EntryName(tables.linetypes, record.linetypeIndex));
  }
  // These fields appear when they differ from the default given as the last argument: an elevation
  // of 2.5 is written, one of 0.0 is left out. Changing a default here changes which lines carry
  // the field.
  line.AddUnless("color", record.color, kColorByLayer)
      .AddUnless("elevation", record.elevation, 0.0)
      .AddUnless("thickness", record.thickness, 0.0)
      .AddUnless("extrusion", record.extrusion, kZAxis)
      .AddUnless("linetypeScale", record.linetypeScale, 1.0)
      .AddUnless("paperSpace", record.paperSpace, false)
      .AddUnless("invisible", record.invisible, false)
      .AddUnless("handle", record.handle, Handle::kNone);

  EedCursor cursor(record);
  // The condition tests whether the optional holds a value and not the index itself, so an
  // application at index 0 does not end the loop. Each application found adds one field with its
  // name; the data behind it is not written.
  while (const std::optional<TableIndex> application = cursor.FindNextApp()) {
    line.AddVerbatim("dataOf", EntryName(tables.appIds, *application));
  }
}

}  // namespace

std::string EntityLine(const EntityRecord& record, const DrawingTables& tables) {
  FieldLine line(DxfNameOf(record.kind));
  // The visitor is a temporary, but it writes through its reference to the line, so its fields are
  // in place before the common ones follow.
  VisitRecord(record, BodyFields(line, tables));
  AddCommonFields(line, record, tables);
  return line.Text();
}

}  // namespace korvo::dump
