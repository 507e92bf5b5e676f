/*
 * Decodes the table objects of a DWG file into records. CreateTableRecord picks the record type by
 * the object's type, Decode sets a new reader on the object, and the matching ReadRecord overload
 * takes the fields in the order in which they are stored. The fields form one run of bits without
 * names, so a value that is not kept must still be read, or all that follow would be misread.
 * Block headers go through ReadBlockHeader instead, and ApplyBlockEntity completes them once the
 * BLOCK entity is known.
 */
#include "reader13/dwg/table_objects.h"

#include <algorithm>

#include "reader13/dwg/dwg_fields.h"
#include "reader13/dwg/object_reader.h"

namespace korvo {
namespace {

void ReadFlag(CObjectReader& in, std::uint8_t flag, TableRecord& record) {
  // The bit is consumed whether or not it is set, and a clear bit leaves the flags as they are.
  if (in.ReadBit()) record.flags |= flag;
}

void ReadName(CObjectReader& in, TableRecord& record) {
  record.handle = in.GetHandle();
  // The object's head lies ahead of the name and has to be read first.
  in.ReadObjectHead();
  record.name = in.ReadText();
}

// Returns whether anything refers to the entry.
bool ReadEntryHead(CObjectReader& in, TableRecord& record) {
  ReadName(in, record);
  const bool referenced = in.ReadBit();
  in.ReadBitShort();  // the external reference it came from,
  in.ReadBit();       // and whether it still depends on it
  return referenced;
}

void ReadFlaggedEntryHead(CObjectReader& in, TableRecord& record) {
  // This assigns the flags outright, so it must run before any ReadFlag on the same record.
  if (ReadEntryHead(in, record)) record.flags = TableRecord::kReferenced;
}

// Moves to the handles of the entry's own kind.
void ReadEntryHandles(CObjectReader& in) {
  // Call this only after the last data field that is wanted, since the reader moves on to the
  // handles here.
  in.ReadCommonHandles();
  in.ReadReference();  // the external reference it came from
}

void ReadRecord(CObjectReader& in, LayerRecord& layer) {
  constexpr std::uint8_t kLocked = 4;
  ReadFlaggedEntryHead(in, layer);
  ReadFlag(in, LayerRecord::kFrozen, layer);
  const bool off = in.ReadBit();
  in.ReadBit();  // frozen in new viewports
  ReadFlag(in, kLocked, layer);
  layer.color = in.ReadBitShort();
  // A layer that is off has a negative colour: 7 is kept as -7. A colour that is zero or already
  // negative stays as read.
  if (off && layer.color > 0) layer.color = static_cast<ColorIndex>(-layer.color);
  ReadEntryHandles(in);
  layer.linetypeHandle = in.ReadReference();
}

void ReadRecord(CObjectReader& in, LinetypeRecord& linetype) {
  ReadFlaggedEntryHead(in, linetype);
  linetype.description = in.ReadText();
  linetype.patternLength = in.ReadBitDouble();
  linetype.alignment = in.ReadRawChar();
  // The count is one byte, and the loop also ends when the object runs out. Each turn has to read
  // all its values, though only the first and the last are kept, and adds one item to each list,
  // so dashes and shapes stay equally long.
  for (int left = in.ReadRawChar(); left > 0 && in.Ok(); --left) {
    linetype.dashes.push_back(in.ReadBitDouble());
    in.ReadBitShort();  // an embedded shape's number, offset, scale and rotation
    in.Read2RawDouble();
    in.ReadBitDouble();
    in.ReadBitDouble();
    linetype.shapes.push_back(in.ReadBitShort());
  }
}

void ReadRecord(CObjectReader& in, StyleRecord& style) {
  ReadFlaggedEntryHead(in, style);
  ReadFlag(in, StyleRecord::kShapeFile, style);
  ReadFlag(in, StyleRecord::kVertical, style);
  style.fixedHeight = in.ReadBitDouble();
  style.widthFactor = in.ReadBitDouble();
  style.obliqueAngle = in.ReadAngle();
  style.generation = in.ReadRawChar();
  style.lastHeight = in.ReadBitDouble();
  style.fontFile = in.ReadText();
  style.bigFontFile = in.ReadText();
}

void ReadRecord(CObjectReader& in, AppIdRecord& application) {
  ReadFlaggedEntryHead(in, application);
}

template <typename View>
void ReadCamera(CObjectReader& in, View& view) {
  view.twistAngle = in.ReadAngle();
  view.lensLength = in.ReadBitDouble();
  view.frontClip = in.ReadBitDouble();
  view.backClip = in.ReadBitDouble();
  // The mode is set anew from this one bit, so it holds the perspective flag or nothing.
  view.viewMode = in.ReadBit() ? VportRecord::kPerspective : 0;
  in.Advance(3);  // how it clips
}

void ReadRecord(CObjectReader& in, ViewRecord& view) {
  // Whether the view is referred to is not kept, so the only flag that can be added here is the
  // paper space one at the end.
  ReadEntryHead(in, view);
  view.height = in.ReadBitDouble();
  view.width = in.ReadBitDouble();
  view.center = in.Read2RawDouble();
  view.target = in.Read3BitDouble();
  view.direction = in.Read3BitDouble();
  ReadCamera(in, view);
  ReadFlag(in, ViewRecord::kPaperSpace, view);
}

void ReadRecord(CObjectReader& in, UcsRecord& ucs) {
  ReadEntryHead(in, ucs);
  ucs.origin = in.Read3BitDouble();
  ucs.xAxis = in.Read3BitDouble();
  ucs.yAxis = in.Read3BitDouble();
}

void ReadRecord(CObjectReader& in, VportRecord& vport) {
  ReadEntryHead(in, vport);
  vport.viewHeight = in.ReadBitDouble();
  const double viewWidth = in.ReadBitDouble();
  // A width of 20 and a height of 10 give 2. With a height of zero the ratio keeps its default,
  // which avoids a division by zero.
  if (vport.viewHeight != 0.0) vport.aspectRatio = viewWidth / vport.viewHeight;
  vport.viewCenter = in.Read2RawDouble();
  vport.viewTarget = in.Read3BitDouble();
  vport.viewDirection = in.Read3BitDouble();
  ReadCamera(in, vport);
  vport.lowerLeft = in.Read2RawDouble();
  vport.upperRight = in.Read2RawDouble();
  in.ReadBit();  // UCSFOLLOW
  vport.circleZoom = in.ReadBitShort();
  vport.fastZoom = in.ReadBit();
  const bool iconOn = in.ReadBit();
  const bool iconAtOrigin = in.ReadBit();
  // On alone gives 1, at the origin alone 2, and both 3.
  vport.ucsIcon = static_cast<std::int16_t>(iconOn | iconAtOrigin << 1);
  vport.gridOn = in.ReadBit();
  vport.gridSpacing = in.Read2RawDouble();
  vport.snapOn = in.ReadBit();
  vport.snapStyle = in.ReadBit();
  vport.snapIsopair = in.ReadBitShort();
  vport.snapAngle = in.ReadAngle();
  vport.snapBase = in.Read2RawDouble();
  vport.snapSpacing = in.Read2RawDouble();
}

void ReadRecord(CObjectReader& in, DimStyleRecord& style) {
  using namespace dwg_field;
  // The skipped entries hold the place of fields that are not kept. Each must have the right type
  // and count, or dimtad and everything behind it would be read from the wrong bits.
  static constexpr DwgField<DimStyleRecord> kFormats[] = {
      Skip<&CBitReader::ReadBit, 2>,      // DIMSD1, DIMSD2
      Skip<&CBitReader::ReadRawChar, 3>,  // DIMTOLJ, DIMJUST, DIMFIT
      Skip<&CBitReader::ReadBit>,         // DIMUPT
      Skip<&CBitReader::ReadRawChar, 3>,  // DIMTZIN, DIMALTZ, DIMALTTZ
      Chars<&DimStyleRecord::dimtad>,
      Skip<&CBitReader::ReadBitShort, 6>,  // units and decimal places
  };
  ReadEntryHead(in, style);
  // The three lists follow one another in the object without a gap, so their order is fixed.
  ReadFields(in, kDimensionSwitches<DimStyleRecord>, style);
  ReadFields(in, kFormats, style);
  ReadFields(in, kDimensionSizesAndNames<DimStyleRecord>, style);
}

// The entry is named by the viewport's number.
void ReadRecord(CObjectReader& in, ViewportEntry& entry) {
  // The head serves only to get the handle and the name; a name of "3" gives the id 3.
  TableRecord head;
  ReadEntryHead(in, head);
  entry.handle = head.handle;
  entry.id = static_cast<std::int16_t>(ParseInteger(head.name));
  entry.on = in.ReadBit();
  ReadEntryHandles(in);
  entry.viewport = in.ReadReference();
}

// A DWG file has three pairs of these flags the other way round.
std::uint16_t ConvertMlineStyleFlags(unsigned stored) {
  using Style = MlineStyleRecord;
  // Each of these flags changes places with the bit just above it, so a stored kFilled comes out
  // as the next higher bit and that bit as kFilled. Bits outside the three pairs pass unchanged.
  // This holds only as long as no two of the three flags are neighbours.
  constexpr unsigned kLower = Style::kFilled | Style::kStartInnerArcs | Style::kEndInnerArcs;
  constexpr unsigned kUpper = kLower << 1;
  return static_cast<std::uint16_t>((stored & ~(kLower | kUpper)) | (stored & kLower) << 1 |
                                    (stored & kUpper) >> 1);
}

void ReadRecord(CObjectReader& in, MlineStyleRecord& style) {
  // A multiline style has no reference fields behind its name, unlike the other entries, so
  // ReadEntryHead would read too far.
  ReadName(in, style);
  style.description = in.ReadText();
  style.styleFlags = ConvertMlineStyleFlags(in.ReadBitShort());
  style.fillColor = in.ReadBitShort();
  style.startAngle = in.ReadAngle();
  style.endAngle = in.ReadAngle();
  // The count goes through the reader along with the least size of an element, which is three
  // numbers, before the list grows to it.
  style.elements.resize(in.Require(in.ReadRawChar(), 3 * CBitReader::kMinNumberBits));
  for (MlineStyleElement& element : style.elements) {
    element.offset = in.ReadBitDouble();
    element.color = in.ReadBitShort();
    element.linetype = in.ReadBitShort();
  }
}

void ReadRecord(CObjectReader& in, BlockHeader& header) {
  CR13BlockEntry& entry = header.entry;
  BlockRecord& record = entry.record;
  ReadEntryHead(in, record);
  ReadFlag(in, BlockRecord::kAnonymous, record);
  ReadFlag(in, BlockRecord::kHasAttributes, record);
  ReadFlag(in, BlockRecord::kExternalReference, record);
  // An overlay is an external reference too, so this bit sets both flags. It must be read before
  // the test below.
  if (in.ReadBit()) record.flags |= BlockRecord::kExternalReference | BlockRecord::kOverlay;
  const bool external = (record.flags & BlockRecord::kExternalReference) != 0;
  // The BLOCK entity of a DXF file has the same flags.
  entry.begin.blockFlags = record.flags;
  entry.begin.name = entry.begin.name2 = entry.record.name;
  entry.begin.basePoint = in.Read3BitDouble();
  entry.begin.elevation = entry.begin.basePoint.z;
  entry.begin.xrefPath = in.ReadText();

  ReadEntryHandles(in);
  header.blockEntity = in.ReadReference();
  // An external reference has no entity handles here, so both stay kNone.
  if (!external) {
    header.firstEntity = in.ReadReference();
    header.lastEntity = in.ReadReference();
  }
}

template <typename Record>
Record Decode(const DwgObject& object) {
  CObjectReader in(object);
  Record record;
  ReadRecord(in, record);
  return record;
}

template <typename Record>
void DecodeInto(const DwgObject& object, CObjectTable<Record>& table) {
  // Put replaces an earlier record with the same handle, so the last copy of an object in reading
  // order counts.
  table.Put(Decode<Record>(object));
}

void DecodeVport(const DwgObject& object, DwgTables& tables) {
  VportRecord vport = Decode<VportRecord>(object);
  // Active viewports share one name and are told apart from named ones by it. Their separate list
  // lets RemoveActiveVports drop an arrangement without touching the named ones. Neither list
  // replaces a record by its handle.
  const bool active = EqualsNoCase(vport.name, kActiveVportName);
  (active ? tables.activeVports : tables.namedVports).push_back(std::move(vport));
}

}  // namespace

bool IsTableRecordType(ObjectType type) {
  // Block headers count as table records here, yet CreateTableRecord passes over them; they have
  // to go to ReadBlockHeader.
  return type == ObjectType::kBlockHeader || type == ObjectType::kViewportEntry ||
         std::find(std::begin(kTableOrder), std::end(kTableOrder), type) != std::end(kTableOrder);
}

void DwgTables::CreateTableRecord(const DwgObject& object) {
  switch (object.type) {
    case ObjectType::kLayer:
      return DecodeInto(object, layers);
    case ObjectType::kStyle:
      return DecodeInto(object, styles);
    case ObjectType::kLinetype:
      return DecodeInto(object, linetypes);
    case ObjectType::kView:
      return DecodeInto(object, views);
    case ObjectType::kUcs:
      return DecodeInto(object, ucss);
    case ObjectType::kVport:
      return DecodeVport(object, *this);
    case ObjectType::kAppId:
      return DecodeInto(object, appIds);
    case ObjectType::kDimStyle:
      return DecodeInto(object, dimStyles);
    case ObjectType::kMlineStyle:
      return DecodeInto(object, mlineStyles);
    case ObjectType::kViewportEntry:
      return DecodeInto(object, viewportEntries);
    default:
      return;
  }
}

BlockHeader ReadBlockHeader(const DwgObject& object) {
  return Decode<BlockHeader>(object);
}

void ApplyBlockEntity(const EntityRecord& block, CR13BlockEntry& entry) {
  // The handle of the BLOCK entity goes to the begin record only. The table record keeps the block
  // header's handle, by which entities refer to the block.
  entry.begin.handle = block.handle;
  entry.begin.eed = block.eed;
  // The cast is unchecked, so the caller must pass the record of a BLOCK entity.
  entry.record.name = static_cast<const BlockBeginRecord&>(block).name;
  entry.begin.name = entry.begin.name2 = entry.record.name;
}

}  // namespace korvo
