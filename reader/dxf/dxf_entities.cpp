/*
 * Fills entity records from DXF groups, mostly through tables that pair a group code with a field
 * or a small function. ReadSharedDxfEntity makes the record, ReadGroups picks the table for its
 * kind, and CDxfEntityGroups steps through the groups up to the next group 0. Each group is
 * offered to the kind's own table first and to kCommonGroups last, and within a table the first
 * entry that takes it wins, so the order of entries matters. Extended data is gathered along the
 * way, and names become indices through the drawing's tables as they are met.
 */
#include "reader/dxf/dxf_entities.h"

#include "fonts/shape_font_table.h"
#include "reader/entity_kinds.h"
#include "reader/extended_data.h"
#include "reader/viewport_data.h"

namespace korvo {
namespace {

constexpr int kFirstExtendedGroup = 1000;
// These are the codes of x alone; y and z lie 10 and 20 above, so the point at 1013 ends with
// group 1033.
constexpr int kFirstPointGroup = 1010;
constexpr int kLastPointGroup = 1013;
constexpr int kLastExtendedGroup = 1071;

// Takes one item's groups, and leaves the group behind them in hand.
void AddGroup(DxfContext& context, CEedBuilder& builder) {
  CDxfGroupReader& groups = context.groups;
  const int code = groups.Code();
  // The item's code is the offset from 1000: group 1040 becomes 40.
  EedItem item{static_cast<EedCode>(code - kFirstExtendedGroup), groups.Text()};
  // Declared outside the switch because item.text is made from these bytes, which must last until
  // the item is added.
  std::vector<std::uint8_t> chunk;
  switch (item.code) {
    case EedCode::kString:
      break;
    case EedCode::kApplication:
      item.integer = context.tables.appIds.FindByName(groups.Text());
      break;
    case EedCode::kBrace:
      // Anything but an opening brace counts as a closing one.
      item.integer = groups.IsKeyword("{") ? 0 : 1;
      break;
    case EedCode::kLayer:
      // Only looked up: unlike the entity's own layer in ReadLayerName, a layer named here is not
      // declared.
      item.integer = context.tables.layers.FindByName(groups.Text());
      break;
    case EedCode::kBinary:
      chunk = groups.Bytes();
      item.text = AsText(chunk);
      break;
    case EedCode::kHandle:
      item.handle = ParseHandle(groups.Text());
      break;
    default:
      item.integer = groups.Long();
      item.real = groups.Real();
  }

  if (code >= kFirstPointGroup && code <= kLastPointGroup) {
    // Stops at the first axis that is missing, so 1010 followed by 1020 and then 1040 gives x and
    // y only. The first pass always matches, so at least one group is used up.
    for (int axis = 0; axis < 3 && groups.Code() == code + axis * kDxfAxisStep; ++axis) {
      StoreGroup(item.point, groups, axis);
      groups.ReadGroup();
    }
    // The loop has already read the group behind the point; reading another here would lose it.
    return builder.Add(item);
  }
  // Codes above the last known one are read past without being added, so the loop in Next() still
  // moves on.
  if (code <= kLastExtendedGroup) builder.Add(item);
  groups.ReadGroup();
}

void ReadLayerName(EntityRecord& record, DxfContext& context) {
  record.layerIndex = context.tables.FindOrDeclareLayer(context.groups.Text());
}

// A name that is not in the table ends as by-layer; nothing is declared, in contrast to layers.
void ReadLinetypeName(EntityRecord& record, DxfContext& context) {
  record.linetypeIndex = context.tables.FindLinetype(context.groups.Text());
}

void ReadColor(EntityRecord& record, DxfContext& context) {
  record.color = EntityColorOf(context.groups.Short());
}

// There is no fallback here: the index is whatever the lookup gives, even kNoIndex.
void ReadStyleName(TextRecord& text, DxfContext& context) {
  text.styleIndex = context.tables.styles.FindByName(context.groups.Text());
}

// Font and shape number are set together, so a shape that no font has leaves both at kNoIndex.
void ReadShapeName(ShapeRecord& shape, DxfContext& context) {
  const auto found = context.fonts.FindShapeByName(context.groups.Text());
  shape.fontIndex = found ? found->fontIndex : kNoIndex;
  shape.shapeNumber = found ? found->code : kNoIndex;
}

// The scales come in groups 41, 42 and 43, one apart. A point entry at 41 would instead take 51
// and 61 for its y and z, so each axis needs an entry of its own.
template <int kAxis>
void ReadScale(InsertRecord& insert, DxfContext& context) {
  StoreGroup(insert.scale, context.groups, kAxis);
}

// An element of an array has no member pointer of its own, hence a function for each corner.
template <std::size_t kCorner>
void ReadFaceVertex(VertexRecord& vertex, DxfContext& context) {
  vertex.faceVertices[kCorner] = context.groups.Short();
}

// Reaches a field inside the nested view record, which a plain member pointer of ViewportRecord
// cannot name.
template <std::int16_t VportRecord::*kField>
void ReadViewField(ViewportRecord& viewport, DxfContext& context) {
  viewport.view.*kField = context.groups.Short();
}

// Tried after the kind's own table, so a code listed in both goes to the kind's field.
constexpr DxfField<EntityRecord> kCommonGroups[] = {
    {8, ReadLayerName},
    {5, &EntityRecord::handle},
    {6, ReadLinetypeName},
    {38, &EntityRecord::elevation},
    {39, &EntityRecord::thickness},
    {62, ReadColor},
    {67, &EntityRecord::paperSpace},
    {210, &EntityRecord::extrusion},
    {48, &EntityRecord::linetypeScale},  // written by later programs into release-12 files too
    {60, &EntityRecord::invisible},
};

// A kind that lies in one plane has the z of its points as its elevation, listed ahead of them.

constexpr DxfField<LineRecord> kLineGroups[] = {
    {10, &LineRecord::startPoint},
    {11, &LineRecord::endPoint},
};

// With no entry for group 30, z goes into the location itself: (30 - 10) / 10 is axis 2.
constexpr DxfField<PointRecord> kPointGroups[] = {
    {10, &PointRecord::location},
    {50, &PointRecord::xAxisAngle},
};

// Group 30 must stand ahead of group 10, whose point entry also takes 20 and 30. The other way
// round, z would go to the center and the elevation would not be set from it.
constexpr DxfField<CircleRecord> kCircleGroups[] = {
    {30, &CircleRecord::elevation},
    {10, &CircleRecord::center},
    {40, &CircleRecord::radius},
};

constexpr DxfField<ArcRecord> kArcGroups[] = {
    {30, &ArcRecord::elevation},  {10, &ArcRecord::center},   {40, &ArcRecord::radius},
    {50, &ArcRecord::startAngle}, {51, &ArcRecord::endAngle},
};

constexpr DxfField<ShapeRecord> kShapeGroups[] = {
    {30, &ShapeRecord::elevation},
    {10, &ShapeRecord::insertionPoint},
    {2, ReadShapeName},
    {40, &ShapeRecord::size},
    {41, &ShapeRecord::widthFactor},
    {50, &ShapeRecord::rotation},
    {51, &ShapeRecord::obliqueAngle},
};

// Group 31 gets as far as the alignment point only in release 13; otherwise kTextGroupsOf12 takes
// it first.
constexpr DxfField<TextRecord> kTextGroups[] = {
    {30, &TextRecord::elevation},
    {10, &TextRecord::insertionPoint},
    {11, &TextRecord::alignmentPoint},
    {1, &TextRecord::text},
    {7, ReadStyleName},
    {40, &TextRecord::height},
    {41, &TextRecord::widthFactor},
    {50, &TextRecord::rotation},
    {51, &TextRecord::obliqueAngle},
    {71, &TextRecord::generationFlags},
    {72, &TextRecord::horizontalJustify},
    {73, &TextRecord::verticalJustify},
};

// These two ahead of the groups of a text.
constexpr DxfField<TextRecord> kTextGroupsOf12[] = {
    {31, &TextRecord::elevation},
};

// Tried ahead of kTextGroups, which changes the meaning of group 73: it is the field length of an
// attribute, whose vertical justification comes in 74, but the vertical justification of a plain
// text.
constexpr DxfField<AttributeRecord> kAttributeGroups[] = {
    {2, &AttributeRecord::tag},
    {3, &AttributeRecord::prompt},
    {70, &AttributeRecord::attributeFlags},
    {73, &AttributeRecord::fieldLength},
    {74, &AttributeRecord::verticalJustify},
};

constexpr DxfField<BlockBeginRecord> kBlockGroups[] = {
    {30, &BlockBeginRecord::elevation}, {10, &BlockBeginRecord::basePoint},
    {1, &BlockBeginRecord::xrefPath},   {2, &BlockBeginRecord::name},
    {3, &BlockBeginRecord::name2},      {70, &BlockBeginRecord::blockFlags},
};

constexpr DxfField<InsertRecord> kInsertGroups[] = {
    {30, &InsertRecord::elevation},
    {10, &InsertRecord::insertionPoint},
    {2, &InsertRecord::blockName},
    {41, ReadScale<0>},
    {42, ReadScale<1>},
    {43, ReadScale<2>},
    {44, &InsertRecord::columnSpacing},
    {45, &InsertRecord::rowSpacing},
    {50, &InsertRecord::rotation},
    {66, &InsertRecord::attributesFollow},
    {70, &InsertRecord::columnCount},
    {71, &InsertRecord::rowCount},
};

constexpr DxfField<PolylineRecord> kPolylineGroups[] = {
    {30, &PolylineRecord::elevation},      {10, &PolylineRecord::elevationPoint},
    {40, &PolylineRecord::startWidth},     {41, &PolylineRecord::endWidth},
    {66, &PolylineRecord::verticesFollow}, {70, &PolylineRecord::polylineFlags},
    {71, &PolylineRecord::meshM},          {72, &PolylineRecord::meshN},
    {73, &PolylineRecord::smoothM},        {74, &PolylineRecord::smoothN},
    {75, &PolylineRecord::smoothType},
};

// Groups 71 to 74 fill faceVertices[0] to faceVertices[3].
constexpr DxfField<VertexRecord> kVertexGroups[] = {
    {30, &VertexRecord::elevation},   {10, &VertexRecord::location},
    {40, &VertexRecord::startWidth},  {41, &VertexRecord::endWidth},
    {42, &VertexRecord::bulge},       {50, &VertexRecord::tangentDirection},
    {70, &VertexRecord::vertexFlags}, {71, ReadFaceVertex<0>},
    {72, ReadFaceVertex<1>},          {73, ReadFaceVertex<2>},
    {74, ReadFaceVertex<3>},
};

// The points at 10 to 16 also take 20 to 26 and 30 to 36. Group 23 matches the entry for 13, and
// (23 - 13) / 10 makes it the y of defPoint2.
constexpr DxfField<DimensionRecord> kDimensionGroups[] = {
    {1, &DimensionRecord::text},
    {2, &DimensionRecord::blockName},
    {3, &DimensionRecord::dimStyleName},
    {10, &DimensionRecord::definitionPoint},
    {11, &DimensionRecord::textMidpoint},
    {12, &DimensionRecord::clonePoint},
    {13, &DimensionRecord::defPoint2},
    {14, &DimensionRecord::defPoint3},
    {15, &DimensionRecord::defPoint4},
    {16, &DimensionRecord::arcPoint},
    {40, &DimensionRecord::leaderLength},
    {50, &DimensionRecord::rotation},
    {51, &DimensionRecord::horizontalDirection},
    {52, &DimensionRecord::obliqueAngle},
    {53, &DimensionRecord::textRotation},
    {70, &DimensionRecord::dimensionType},
};

constexpr DxfField<ViewportRecord> kViewportGroups[] = {
    {10, &ViewportRecord::center},
    {40, &ViewportRecord::width},
    {41, &ViewportRecord::height},
    {68, ReadViewField<&VportRecord::status>},
    {69, ReadViewField<&VportRecord::viewportId>},
};

// Handles TEXT, ATTDEF and ATTRIB, offering each group to the attribute table, the release-12
// table, the text table and the common one, in that order.
void ReadText(DxfContext& context, TextRecord& text) {
  const bool is13 = context.release == Release::k13;
  // Set before any group is read, so that a group 7 replaces it.
  if (is13) text.styleIndex = context.tables.styles.FindByName(kStandardName);
  // The cast relies on ReadGroups sending only these three kinds here: whatever is not a TEXT is
  // an AttributeRecord.
  auto* const attribute =
      text.kind == EntityKind::kText ? nullptr : static_cast<AttributeRecord*>(&text);
  for (CDxfEntityGroups groups(context, text); groups.Next();) {
    if (attribute && ApplyGroup(context, *attribute, kAttributeGroups)) continue;
    if (!is13 && ApplyGroup(context, text, kTextGroupsOf12)) continue;
    if (!ApplyGroup(context, text, kTextGroups)) groups.ApplyCommonGroup();
  }
}

void ReadDimension(DxfContext& context, DimensionRecord& dimension) {
  // A default that has to precede the reading, since group 70 overwrites it.
  if (context.release == Release::k13) dimension.dimensionType = DimensionRecord::kOwnsItsBlock;
  ReadEntityGroups(context, dimension, kDimensionGroups);
}

// Of the corners' heights the last counts, but for a SOLID of release 13 the first.
bool GivesElevation(int corner, EntityKind kind, Release release) {
  if (kind == EntityKind::kSolid && release == Release::k13) return corner == 0;
  // A 3DFACE may be tilted, so its corners keep their own heights and set no elevation.
  return kind != EntityKind::kFace3D;
}

// SOLID, TRACE and 3DFACE. A triangle may leave out its fourth corner.
template <typename Record>
void ReadQuadrilateral(DxfContext& context, Record& record) {
  constexpr int kInvisibleEdgesGroup = 70;
  bool hasFourthCorner = false;
  for (CDxfEntityGroups groups(context, record); groups.Next();) {
    const int code = context.groups.Code();
    // The last digit is the corner and the tens are the axis: group 23 is corner 3, axis 1, its y.
    // Group 8 gives axis -1 and group 62 axis 5, so both fall through to the common groups.
    const int corner = code % kDxfAxisStep;
    const int axis = code / kDxfAxisStep - 1;
    if (corner < 4 && axis >= 0 && axis < 3) {
      StoreGroup(record.corners[corner], context.groups, axis);
      hasFourthCorner |= corner == 3;
      if (axis == 2 && GivesElevation(corner, record.kind, context.release)) {
        record.elevation = record.corners[corner].z;
      }
    } else if (code != kInvisibleEdgesGroup) {
      groups.ApplyCommonGroup();
    } else if constexpr (std::is_same_v<Record, Face3DRecord>) {
      record.invisibleEdges = context.groups.Short();
    }
  }
  // Done after the loop, when the third corner has all its coordinates. A single group of the
  // fourth corner is enough to prevent the copy.
  if (!hasFourthCorner) record.corners[3] = record.corners[2];
}

template <typename Record>
bool ReadAs(DxfContext& context, EntityRecord& record, DxfFields<Record> fields) {
  // The cast is valid only if the record was made for its kind, as NewRecord does in
  // ReadSharedDxfEntity.
  ReadEntityGroups(context, static_cast<Record&>(record), fields);
  return true;
}

// False for a kind that only release 13 has.
bool ReadGroups(DxfContext& context, EntityRecord& record) {
  switch (record.kind) {
    case EntityKind::kLine:
      return ReadAs<LineRecord>(context, record, kLineGroups);
    case EntityKind::kPoint:
      return ReadAs<PointRecord>(context, record, kPointGroups);
    case EntityKind::kCircle:
      return ReadAs<CircleRecord>(context, record, kCircleGroups);
    case EntityKind::kArc:
      return ReadAs<ArcRecord>(context, record, kArcGroups);
    case EntityKind::kShape:
      return ReadAs<ShapeRecord>(context, record, kShapeGroups);
    case EntityKind::kBlock:
      return ReadAs<BlockBeginRecord>(context, record, kBlockGroups);
    case EntityKind::kInsert:
      return ReadAs<InsertRecord>(context, record, kInsertGroups);
    case EntityKind::kPolyline:
      return ReadAs<PolylineRecord>(context, record, kPolylineGroups);
    case EntityKind::kVertex:
      return ReadAs<VertexRecord>(context, record, kVertexGroups);
    case EntityKind::kDimension:
      ReadDimension(context, static_cast<DimensionRecord&>(record));
      return true;
    case EntityKind::kEndBlock:
    case EntityKind::kSeqend:
      // With an empty table, every group goes to the common ones.
      return ReadAs<EntityRecord>(context, record, {});
    case EntityKind::kViewport:
      ReadAs<ViewportRecord>(context, record, kViewportGroups);
      // Has to follow the reading, by when the record holds its extended data as well as its
      // groups.
      ReadViewData(static_cast<ViewportRecord&>(record));
      return true;
    case EntityKind::kText:
    case EntityKind::kAttdef:
    case EntityKind::kAttrib:
      ReadText(context, static_cast<TextRecord&>(record));
      return true;
    case EntityKind::kSolid:
    case EntityKind::kTrace:
      ReadQuadrilateral(context, static_cast<SolidRecord&>(record));
      return true;
    case EntityKind::kFace3D:
      ReadQuadrilateral(context, static_cast<Face3DRecord&>(record));
      return true;
    default:
      // No group has been read at this point, so the entity's group 0 is still in hand for the
      // caller.
      return false;
  }
}

}  // namespace

EntityRecordPtr ReadSharedDxfEntity(EntityKind kind, DxfContext& context) {
  EntityRecordPtr record = NewRecord(kind);
  if (!ReadGroups(context, *record)) return nullptr;
  // Left until the end because the group that gives the elevation may come behind those of the
  // points.
  LiftToElevation(*record);
  return record;
}

CDxfEntityGroups::CDxfEntityGroups(DxfContext& context, EntityRecord& record)
    : context_(context), record_(record) {
  // Marks that no layer has been named yet; Next() checks for it at the entity's end.
  record_.layerIndex = kNoIndex;
}

// The first call moves off the entity's own group 0. The end of the file also shows as code 0, so
// a file that breaks off ends the loop too.
bool CDxfEntityGroups::Next() {
  CDxfGroupReader& groups = context_.groups;
  groups.ReadGroup();
  if (groups.Code() >= kFirstExtendedGroup) {
    CEedBuilder builder;
    // AddGroup leaves the following group in hand, so the loop reads none itself, and the group
    // that ends the run is treated below like any other.
    while (groups.Code() >= kFirstExtendedGroup) {
      AddGroup(context_, builder);
    }
    record_.eed = builder.Build();
  }
  if (groups.Code() != 0) return true;

  // Settled at the end rather than up front, so that layer "0" is declared only when an entity
  // really lacks a layer.
  if (record_.layerIndex == kNoIndex) {
    record_.layerIndex = context_.tables.FindOrDeclareLayer(kLayerZeroName);
  }
  return false;
}

void CDxfEntityGroups::ApplyCommonGroup() {
  // The result is ignored on purpose of the loop: a group that no table knows is skipped.
  ApplyGroup(context_, record_, kCommonGroups);
}

}  // namespace korvo
