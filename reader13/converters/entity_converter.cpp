/*
 * Turns one DWG object into an entity record and the handles that the entity refers to. The
 * object's type picks a row of kConverters, whose function creates the record struct, reads the
 * common data and then the fields of the kind. ReadHandleRefs comes last, since it needs the
 * record's kind and the flags that ReadCommonData left in the converter. The reads follow the
 * order of the stored fields, so none can be moved or dropped, even where its value is not kept. A
 * converter serves a single object.
 */
#include "reader13/converters/entity_converter.h"

#include <algorithm>

#include "reader13/converters/dwg_bodies.h"

namespace korvo {
namespace {

// Reads what all entities have in common: the data before their own fields and the handles behind.
class CR13EntityConverter : public CObjectReader {
 public:
  using CObjectReader::CObjectReader;

  void ReadCommonData(EntityRecord& record);
  void ReadHandleRefs(DwgEntity& entity);

 private:
  enum EntityMode { kOwned = 0, kPaperSpaceBit = 1 };

  void ReadHandlesOfKind(EntityKind kind, EntityReferences& references);

  // Set by ReadCommonData and used by ReadHandleRefs, where they tell which handles are stored and
  // which are left out.
  bool ownerPresent_ = false;
  bool byLayerLinetype_ = false;
  bool noLinks_ = false;
};

void CR13EntityConverter::ReadCommonData(EntityRecord& record) {
  record.handle = GetHandle();
  // Without extended data no blob is allocated, and the record's pointer stays as it was
  // constructed.
  if (EedBlob eed = ReadEed(); !eed.empty()) record.eed = std::make_shared<EedBlob>(std::move(eed));
  const bool hasPicture = ReadBit();  // for programs that cannot draw the entity
  // The size counts bytes and Advance counts bits. Widening before the multiplication keeps a size
  // of 512 MB or more from wrapping in 32 bits.
  if (hasPicture) Advance(std::uint64_t{ReadRawLong()} * 8);
  ReadHandlesPosition();

  // Mode 0 says that an owner handle is stored. Modes 1 and 3 have the paper space bit, modes 0
  // and 2 do not, so for an owned entity paperSpace is false wherever its owner lies.
  const std::uint8_t mode = ReadBits(2);
  ownerPresent_ = mode == kOwned;
  record.paperSpace = (mode & kPaperSpaceBit) != 0;
  ReadReactorCount();
  byLayerLinetype_ = ReadBit();
  noLinks_ = ReadBit();

  record.color = EntityColorOf(ReadBitShort());
  record.linetypeScale = ReadBitDouble();
  record.invisible = ReadBitShort() != 0;
}

void CR13EntityConverter::ReadHandleRefs(DwgEntity& entity) {
  entity.links.owner = ReadCommonHandles(ownerPresent_);
  entity.references.layer = ReadReference();
  // When the flag is set there is no handle to read, and the linetype stays none, which stands for
  // BYLAYER. Reading one anyway would take the handle that belongs to the next field.
  if (!byLayerLinetype_) entity.references.linetype = ReadReference();

  // An entity leaves its links out when its neighbours have the handles next to its own.
  const auto own = static_cast<std::uint64_t>(GetHandle());
  // Entity 0x50 without stored links gets 0x4F as its previous and 0x51 as its next. Stored links
  // come in that order too.
  entity.links.prevHandle = noLinks_ ? Handle{own - 1} : ReadReference();
  entity.links.nextHandle = noLinks_ ? Handle{own + 1} : ReadReference();

  ReadHandlesOfKind(entity.record->kind, entity.references);
}

// Goes by the record's kind and not by the object type, so types that share a kind share a case.
// Within a case the order of the calls is the order of the handles: for a dimension the style,
// then the block.
void CR13EntityConverter::ReadHandlesOfKind(EntityKind kind, EntityReferences& references) {
  switch (kind) {
    case EntityKind::kText:
    case EntityKind::kAttdef:
    case EntityKind::kAttrib:
    case EntityKind::kShape:
    case EntityKind::kMText:
    case EntityKind::kTolerance:
    case EntityKind::kMLine:
      references.style = ReadReference();
      break;
    case EntityKind::kInsert:
      references.block = ReadReference();
      break;
    case EntityKind::kDimension:
      references.style = ReadReference();
      references.block = ReadReference();
      break;
    case EntityKind::kLeader:
      // Read only to get past it, as the style is the handle behind it.
      ReadReference();  // its annotation
      references.style = ReadReference();
      break;
    default:
      break;
  }
}

// Only for decltype: the struct that a body's reading function fills.
template <typename Record>
Record RecordReadBy(void (*)(CObjectReader&, Record&));

// The kind is given only where the record's struct serves several.
template <auto kReadBody, EntityKind... kKind>
EntityRecordPtr Convert(CR13EntityConverter& converter) {
  // The struct comes from the second parameter of kReadBody. ReadSolid thus creates the same
  // struct for kSolid and kTrace: the first is default-constructed, the second is constructed with
  // its kind.
  auto record = std::make_unique<decltype(RecordReadBy(kReadBody))>(kKind...);
  converter.ReadCommonData(*record);
  kReadBody(converter, *record);
  return record;
}

// For entities that have nothing beyond the common data. Its parameter makes Convert create a
// plain EntityRecord, which has to be given its kind.
void ReadNoBody(CObjectReader&, EntityRecord&) {}

struct ConverterEntry {
  ObjectType type;
  EntityRecordPtr (*convert)(CR13EntityConverter&);
};

// One row for each type, though types may share a reader, as the five vertex types and the seven
// dimension types do. IsEntityType and ConvertEntity both go by this table, so a new row changes
// the answer of both.
constexpr ConverterEntry kConverters[] = {
    {ObjectType::kText, Convert<ReadText>},
    {ObjectType::kAttrib, Convert<ReadAttrib>},
    {ObjectType::kAttdef, Convert<ReadAttdef, EntityKind::kAttdef>},
    {ObjectType::kBlock, Convert<ReadBlock>},
    {ObjectType::kEndBlock, Convert<ReadNoBody, EntityKind::kEndBlock>},
    {ObjectType::kSeqend, Convert<ReadNoBody, EntityKind::kSeqend>},
    {ObjectType::kInsert, Convert<ReadInsert>},
    {ObjectType::kMInsert, Convert<ReadInsert>},
    {ObjectType::kVertex2D, Convert<ReadVertex>},
    {ObjectType::kVertex3D, Convert<ReadVertex>},
    {ObjectType::kMeshVertex, Convert<ReadVertex>},
    {ObjectType::kPolyfaceVertex, Convert<ReadVertex>},
    {ObjectType::kPolyfaceFace, Convert<ReadVertex>},
    {ObjectType::kPolyline2D, Convert<ReadPolyline2D>},
    {ObjectType::kPolyline3D, Convert<ReadPolyline3D>},
    {ObjectType::kArc, Convert<ReadArc>},
    {ObjectType::kCircle, Convert<ReadCircle>},
    {ObjectType::kLine, Convert<ReadLine>},
    {ObjectType::kOrdinateDimension, Convert<ReadDimension>},
    {ObjectType::kLinearDimension, Convert<ReadDimension>},
    {ObjectType::kAlignedDimension, Convert<ReadDimension>},
    {ObjectType::kThreePointAngleDimension, Convert<ReadDimension>},
    {ObjectType::kTwoLineAngleDimension, Convert<ReadDimension>},
    {ObjectType::kRadiusDimension, Convert<ReadDimension>},
    {ObjectType::kDiameterDimension, Convert<ReadDimension>},
    {ObjectType::kPoint, Convert<ReadPoint>},
    {ObjectType::kFace3D, Convert<ReadFace3D>},
    {ObjectType::kPolyfaceMesh, Convert<ReadPolyfaceMesh>},
    {ObjectType::kPolygonMesh, Convert<ReadPolygonMesh>},
    {ObjectType::kSolid, Convert<ReadSolid>},
    {ObjectType::kTrace, Convert<ReadSolid, EntityKind::kTrace>},
    {ObjectType::kShape, Convert<ReadShape>},
    {ObjectType::kViewport, Convert<ReadViewport>},
    {ObjectType::kEllipse, Convert<ReadEllipse>},
    {ObjectType::kSpline, Convert<ReadSpline>},
    {ObjectType::kRegion, Convert<ReadSolidModel, EntityKind::kRegion>},
    {ObjectType::kSolid3D, Convert<ReadSolidModel>},
    {ObjectType::kBody, Convert<ReadSolidModel, EntityKind::kBody>},
    {ObjectType::kRay, Convert<ReadRay>},
    {ObjectType::kXLine, Convert<ReadRay, EntityKind::kXLine>},
    {ObjectType::kMText, Convert<ReadMText>},
    {ObjectType::kLeader, Convert<ReadLeader>},
    {ObjectType::kTolerance, Convert<ReadTolerance>},
    {ObjectType::kMLine, Convert<ReadMLine>},
    {ObjectType::kOleFrame, Convert<ReadOleFrame>},
};

const ConverterEntry* FindConverter(ObjectType type) {
  const auto* entry =
      std::find_if(std::begin(kConverters), std::end(kConverters),
                   [type](const ConverterEntry& each) { return each.type == type; });
  return entry == std::end(kConverters) ? nullptr : entry;
}

}  // namespace

bool IsEntityType(ObjectType type) {
  return FindConverter(type) != nullptr;
}

std::optional<DwgEntity> ConvertEntity(const DwgObject& object) {
  const ConverterEntry* entry = FindConverter(object.type);
  if (entry == nullptr) return std::nullopt;

  CR13EntityConverter converter(object);
  DwgEntity entity;
  entity.record = entry->convert(converter);
  converter.ReadHandleRefs(entity);
  // Fields that run past the end of the object read as zeros, which the record keeps.
  if (converter.IsPassedOver()) return std::nullopt;
  return entity;
}

}  // namespace korvo
