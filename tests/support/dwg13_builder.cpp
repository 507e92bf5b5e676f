/*
 * Builds the bytes of a small release-13 DWG drawing in memory. Calls such as Layer, BeginBlock
 * and Entity only collect Dwg13Object records and give out handles from one counter, so the order
 * of the calls decides the handles, the links between entities and the block that an entity falls
 * into. Build then puts the records in file order, encodes each one as bits, notes where it landed
 * and writes the map from handles to addresses. The file head is made last, because it holds the
 * addresses of the sections.
 */
#include "tests/support/dwg13_builder.h"

#include <algorithm>
#include <map>

#include "platform/byte_writer.h"

namespace korvo::test {
namespace {

constexpr std::size_t kSentinelSize = 16;
constexpr std::size_t kCrcSize = 2;

using Addresses = std::map<std::uint64_t, std::int64_t>;

Dwg13Object NewObject(ObjectType type, std::uint64_t handle, const BitWriter& fields = {}) {
  Dwg13Object object;
  object.type = type;
  object.handle = handle;
  object.fields = fields;
  return object;
}

Dwg13Object NewEntity(ObjectType type, std::uint64_t handle, const BitWriter& fields = {}) {
  Dwg13Object entity = NewObject(type, handle, fields);
  entity.isEntity = true;
  entity.layer = Dwg13Builder::kLayerZero;
  return entity;
}

BitWriter EntryHead(const std::string& name) {
  return BitWriter().Text(name).Bit(true).Short(0).Bit(false);
}

bool IsSubEntity(ObjectType type) {
  return type == ObjectType::kAttrib || type == ObjectType::kSeqend ||
         (type >= ObjectType::kVertex2D && type <= ObjectType::kPolyfaceFace);
}

// Entity 20 between 19 and 21 needs one bit and no written links. Encode writes this answer and
// HandlesOf acts on it, so both must ask here.
bool HasImpliedLinks(const Dwg13Object& entity) {
  return entity.previous == entity.handle - 1 && entity.next == entity.handle + 1;
}

// Links are stored as distances: from 20 to 25 is code 0xA with 5, from 20 to 17 is code 0xC with
// 3. No neighbour is a null reference.
void WriteLink(BitWriter& bits, std::uint64_t from, std::uint64_t to) {
  if (to == 0) {
    bits.Reference(0, 4);
  } else {
    bits.Reference(to > from ? to - from : from - to, to > from ? 0xA : 0xC);
  }
}

// The references follow one another without labels, so their order and number must match what
// Encode announced: the owner, the count of reactors, and the flags for linetype and links.
BitWriter HandlesOf(const Dwg13Object& object) {
  BitWriter bits;
  if (!object.isEntity || object.owner != 0) bits.Reference(object.owner, 4);
  for (int i = 0; i < object.reactors; ++i) {
    bits.Reference(0x1234, 4);
  }
  bits.Reference(0, 3);
  if (object.isEntity) {
    bits.Reference(object.layer);
    if (object.linetype != 0) bits.Reference(object.linetype);
    if (!HasImpliedLinks(object)) {
      WriteLink(bits, object.handle, object.previous);
      WriteLink(bits, object.handle, object.next);
    }
  }
  for (const std::uint64_t reference : object.references) {
    bits.Reference(reference);
  }
  return bits;
}

BitWriter Encode(const Dwg13Object& object) {
  BitWriter bits;
  bits.Short(static_cast<int>(object.type)).Reference(object.handle, 0);
  if (object.application != 0) {
    const BitWriter& data = object.extendedData;
    // The size is in whole bytes, so the extended data must be a multiple of 8 bits.
    bits.Short(static_cast<int>(data.BitCount() / 8)).Reference(object.application).Append(data);
  }
  bits.Short(0);

  BitWriter rest;
  if (object.isEntity) {
    bits.Bit(false);
    // Two bits say where the entity lives: 0 for an owner in the handles, 1 for paper space, 2 for
    // model space. HandlesOf leaves the owner out for the last two.
    rest.Bits(object.owner != 0 ? 0 : object.paperSpace ? 1 : 2, 2).Long(object.reactors);
    rest.Bit(object.linetype == 0).Bit(HasImpliedLinks(object));
    rest.Short(object.color).Double(1.0).Short(0);
  } else {
    rest.Long(object.reactors);
  }
  rest.Append(object.fields);
  // The number is the bit at which the handles begin, counted from the start of the object and
  // including its own 32 bits: a head of 40 bits and a rest of 100 give 172. `rest` is a writer of
  // its own because its length must be known first.
  return bits.Raw(bits.BitCount() + 32 + rest.BitCount(), 4).Append(rest).Append(HandlesOf(object));
}

void WriteObject(ByteWriter& file, const Dwg13Object& object) {
  const std::vector<std::uint8_t> data = Encode(object).Bytes();
  const std::size_t high = data.size() >> 15;
  // Sizes from 32768 on take two words: the low 15 bits with the top bit set, then the rest. 70000
  // is 0x11170, so 0x9170 and 2 are written, and 0x1170 + 2 * 32768 gives it back.
  file.U16(static_cast<std::uint16_t>(high != 0 ? data.size() | 0x8000 : data.size()));
  if (high != 0) file.U16(static_cast<std::uint16_t>(high));
  file.Bytes(data).Zeros(kCrcSize);
}

void WriteSection(ByteWriter& file, const BitWriter& bits, std::size_t crcSize = kCrcSize) {
  const std::vector<std::uint8_t> data = bits.Bytes();
  file.Zeros(kSentinelSize).U32(static_cast<std::uint32_t>(data.size())).Bytes(data);
  file.Zeros(crcSize + kSentinelSize);
}

// The last byte leaves room for a sign, which does no harm to a handle.
void WriteDifference(ByteWriter& page, std::int64_t difference) {
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 is 0xAC, 0x02,
  // and -300 is 0xAC, 0x42. As the last byte holds only six bits of the number, 100 already needs
  // two bytes, 0xE4, 0x00.
  std::int64_t rest = std::abs(difference);
  for (; rest >= 0x40; rest >>= 7) {
    page.U8(static_cast<std::uint8_t>(rest | 0x80));
  }
  page.U8(static_cast<std::uint8_t>(difference < 0 ? rest | 0x40 : rest));
}

// Pages of a few entries, so that every drawing has several.
void WriteObjectMap(ByteWriter& file, const Addresses& addresses) {
  constexpr int kEntriesPerPage = 8;
  for (auto entry = addresses.begin(); entry != addresses.end();) {
    ByteWriter page;
    // Starts from zero on each page, so that a page can be read without the one before.
    std::pair<std::uint64_t, std::int64_t> last;
    for (int i = 0; i < kEntriesPerPage && entry != addresses.end(); ++i, last = *entry++) {
      WriteDifference(page, static_cast<std::int64_t>(entry->first - last.first));
      WriteDifference(page, entry->second - last.second);
    }
    // The size includes its own two bytes and is written high byte first. Eight entries take at
    // most 160 bytes, so the high byte stays 0.
    file.U8(0).U8(static_cast<std::uint8_t>(page.Size() + 2)).Bytes(page.View()).Zeros(kCrcSize);
  }
  // An empty page ends the map.
  file.U8(0).U8(2).Zeros(kCrcSize);
}

void WriteSpaceVariables(BitWriter& bits, const Box3D& extents) {
  bits.Point({}).Point(extents.min).Point(extents.max).RawPoint(0, 0).RawPoint(12, 9).Double(0);
  bits.Point({}).Point(kXAxis).Point(kYAxis).Reference(0);
}

}  // namespace

// Handles are given out in the order of these calls, so a call put between them shifts those that
// follow.
Dwg13Builder::Dwg13Builder() {
  Layer("0");
  Linetype("BYBLOCK");
  Linetype("BYLAYER");
  Linetype("CONTINUOUS");
  TableEntry(ObjectType::kStyle, "STANDARD",
             BitWriter().Bits(0, 2).Point({0, 1, 0}).Char(0).Double(0.2).Text("txt").Text(""));
  TableEntry(ObjectType::kAppId, "ACAD", BitWriter().Char(0));
  Name(paperSpace_, "*PAPER_SPACE");
  Name(modelSpace_, "*MODEL_SPACE");
}

Dwg13Object& Dwg13Builder::TableEntry(ObjectType type, const std::string& name,
                                      const BitWriter& fields) {
  BitWriter head = type == ObjectType::kMlineStyle ? BitWriter().Text(name) : EntryHead(name);
  Dwg13Object entry = NewObject(type, nextHandle_++, head.Append(fields));
  entry.references = {0};
  // Entries added after SaveAgain go to a list of their own, which is written at the end of the
  // objects.
  return (firstSavedBlocks_ == SIZE_MAX ? tableEntries_ : appended_).emplace_back(entry);
}

Dwg13Object& Dwg13Builder::Layer(const std::string& name, int color, std::uint64_t linetype,
                                 int state) {
  Dwg13Object& layer =
      TableEntry(ObjectType::kLayer, name, BitWriter().Bits(state, 4).Short(color));
  layer.references.push_back(linetype);
  return layer;
}

Dwg13Object& Dwg13Builder::Linetype(const std::string& name, const std::vector<double>& dashes) {
  double length = 0.0;
  BitWriter pattern;
  for (const double dash : dashes) {
    length += std::abs(dash);
    const int embedsText = dash < 0.0 ? 2 : 0;
    pattern.Double(dash).Short(0).RawPoint(0, 0).Double(1).Double(0).Short(embedsText);
  }
  BitWriter fields;
  fields.Text("").Double(length).Char('A').Char(static_cast<int>(dashes.size())).Append(pattern);
  return TableEntry(ObjectType::kLinetype, name, fields);
}

Dwg13Object& Dwg13Builder::Vport(const std::string& name, double height, double width) {
  BitWriter fields;
  fields.Double(height).Double(width).RawPoint(width / 2, height / 2).Point({}).Point(kZAxis);
  fields.Double(0).Double(50).Double(0).Double(0).Bits(0, 4).RawPoint(0, 0).RawPoint(1, 1);
  fields.Bit(false).Short(100).Bits(0, 4).RawPoint(0, 0).Bits(0, 2).Short(0).Double(0);
  return TableEntry(ObjectType::kVport, name, fields.RawPoint(0, 0).RawPoint(0.5, 0.5));
}

Dwg13Object& Dwg13Builder::ViewportEntry(int id, bool on, std::uint64_t viewport) {
  Dwg13Object& entry =
      TableEntry(ObjectType::kViewportEntry, std::to_string(id), BitWriter().Bit(on));
  entry.references.push_back(viewport);
  return entry;
}

void Dwg13Builder::Name(Block& block, const std::string& name) {
  block.name = name;
  block.handle = nextHandle_;
  // One handle is for the header, and the next two are for the block's begin and end objects: a
  // block at 40 has its begin at 41, its end at 42, and its first entity at 43 or later.
  nextHandle_ += 3;
}

std::uint64_t Dwg13Builder::BeginBlock(const std::string& name, Point3D base) {
  current_ = &blocks_.emplace_back();
  Name(*current_, name);
  current_->base = base;
  current_->anonymous = name.starts_with('*');
  return current_->handle;
}

std::uint64_t Dwg13Builder::ExternalReference(const std::string& name, const std::string& path,
                                              bool overlay) {
  Block& block = blocks_.emplace_back();
  Name(block, name);
  block.path = path;
  block.overlay = overlay;
  return block.handle;
}

Dwg13Object& Dwg13Builder::Entity(ObjectType type, const BitWriter& fields,
                                  std::vector<std::uint64_t> references) {
  Block& block = *current_;
  // This is the entity added last, sub-entities included, while `block.last` is the last main one.
  // Both pointers are used across emplace_back, so `entities` must not move its elements when it
  // grows.
  Dwg13Object* const before = block.entities.empty() ? nullptr : &block.entities.back();
  Dwg13Object& entity = block.entities.emplace_back(NewEntity(type, nextHandle_++, fields));
  entity.references = std::move(references);
  const auto follow = [&entity](Dwg13Object& predecessor) {
    predecessor.next = entity.handle;
    entity.previous = predecessor.handle;
  };

  if (IsSubEntity(type)) {
    entity.owner = block.last->handle;
    // Sub-entities are chained among themselves: with a polyline 10, vertices 11 and 12 and an end
    // 13, only 11 and 12 are linked to each other, and the next main entity, 14, is linked to 10.
    if (before != block.last && type != ObjectType::kSeqend) follow(*before);
    return entity;
  }
  entity.paperSpace = &block == &paperSpace_;
  if (&block != &modelSpace_ && &block != &paperSpace_) entity.owner = block.handle;
  if (block.last) follow(*block.last);
  if (!block.first) block.first = &entity;
  return *(block.last = &entity);
}

Dwg13Object& Dwg13Builder::Line(Point3D start, Point3D end) {
  return Entity(ObjectType::kLine, BitWriter().Point(start).Point(end).Double(0).Point(kZAxis));
}

Dwg13Object& Dwg13Builder::Insert(std::uint64_t block, Point3D position) {
  return Entity(ObjectType::kInsert,
                BitWriter().Point(position).Point({1, 1, 1}).Double(0).Point(kZAxis).Bit(false),
                {block});
}

Dwg13Object& Dwg13Builder::Polyline(const std::vector<Point3D>& vertices, bool spatial) {
  BitWriter plane;
  // A flat polyline has one height, that of its first vertex, and its vertices are written with 0.
  // Either kind needs at least one vertex, as at(0) throws otherwise.
  plane.Short(0).Short(0).Point({}).Double(vertices.at(0).z).Point(kZAxis);
  Dwg13Object& polyline = spatial ? Entity(ObjectType::kPolyline3D, BitWriter().Char(0).Char(0))
                                  : Entity(ObjectType::kPolyline2D, plane);
  for (const Point3D& vertex : vertices) {
    if (spatial) {
      Entity(ObjectType::kVertex3D, BitWriter().Char(0).Point(vertex));
    } else {
      Entity(ObjectType::kVertex2D,
             BitWriter().Char(0).Point({vertex.x, vertex.y, 0}).Point({}).Double(0));
    }
  }
  Entity(ObjectType::kSeqend);
  return polyline;
}

void Dwg13Builder::SaveAgain() {
  firstSavedBlocks_ = blocks_.size();
  modelSpace_.firstSaved = modelSpace_.entities.size();
  paperSpace_.firstSaved = paperSpace_.entities.size();
}

Dwg13Object Dwg13Builder::HeaderOf(const Block& block) {
  const bool external = !block.path.empty();
  const bool hasAttributes =
      std::any_of(block.entities.begin(), block.entities.end(),
                  [](const Dwg13Object& entity) { return entity.type == ObjectType::kAttdef; });
  BitWriter fields = EntryHead(block.name).Bit(block.anonymous).Bit(hasAttributes);
  fields.Bit(external).Bit(block.overlay);
  Dwg13Object header =
      NewObject(ObjectType::kBlockHeader, block.handle, fields.Point(block.base).Text(block.path));
  header.references = {0, block.handle + 1};
  for (const Dwg13Object* const end : {block.first, block.last}) {
    if (!external) header.references.push_back(end ? end->handle : 0);
  }
  header.references.push_back(block.handle + 2);
  return header;
}

std::vector<Dwg13Object> Dwg13Builder::ObjectsOf(const Block& block) {
  std::vector<Dwg13Object> objects = {
      HeaderOf(block),
      NewEntity(ObjectType::kBlock, block.handle + 1, BitWriter().Text(block.name))};
  objects.back().owner = block.handle;
  std::copy_n(block.entities.begin(), std::min(block.entities.size(), block.firstSaved),
              std::back_inserter(objects));
  objects.emplace_back(NewEntity(ObjectType::kEndBlock, block.handle + 2)).owner = block.handle;
  return objects;
}

std::vector<Dwg13Object> Dwg13Builder::ObjectsInOrder(Dwg13Layout layout) const {
  std::vector<Dwg13Object> objects = {NewObject(ObjectType::kBlockControl, 1)};
  const auto append = [&objects](const auto& more, std::size_t from = 0) {
    objects.insert(objects.end(), more.begin() + std::min(from, more.size()), more.end());
  };
  const std::size_t firstSaved = std::min(blocks_.size(), firstSavedBlocks_);
  for (std::size_t i = 0; i < firstSaved; ++i) {
    append(ObjectsOf(blocks_[i]));
  }
  append(ObjectsOf(modelSpace_), modelSpaceHeader ? 0 : 1);
  append(ObjectsOf(paperSpace_));
  // Each table's control object has the number below that of its records.
  for (const int type : {51, 53, 57, 61, 63, 65, 67, 69, 71, 73}) {
    // Control objects take their handles by table: type 51 has 2, 53 has 3, 57 has 5, and 73 has
    // 13.
    objects.push_back(NewObject(static_cast<ObjectType>(type - 1), 2 + (type - 51) / 2));
    std::copy_if(tableEntries_.begin(), tableEntries_.end(), std::back_inserter(objects),
                 [type](const Dwg13Object& entry) { return static_cast<int>(entry.type) == type; });
  }
  // Done before the objects of the later save are appended, so those stay at the end in both
  // layouts. The partition is stable, which keeps the order within each kind.
  if (layout == Dwg13Layout::kKindByKind) {
    std::stable_partition(objects.begin(), objects.end(),
                          [](const Dwg13Object& object) { return !object.isEntity; });
  }

  for (std::size_t i = firstSaved; i < blocks_.size(); ++i) {
    append(ObjectsOf(blocks_[i]));
  }
  for (const Block* const space : {&modelSpace_, &paperSpace_}) {
    if (space->firstSaved >= space->entities.size()) continue;
    append(space->entities, space->firstSaved);
    // The header goes in a second time, now after the new entities; in Build the later address
    // replaces the earlier one.
    objects.push_back(HeaderOf(*space));
  }
  append(appended_);
  return objects;
}

// The variables are told apart by position alone, so each run of zeros must have exactly the right
// count, and a field added or dropped shifts the ones behind it.
BitWriter Dwg13Builder::HeaderVariables() const {
  BitWriter bits;
  const auto repeat = [&bits](int count, const BitWriter& field) {
    while (count-- > 0) {
      bits.Append(field);
    }
  };
  const BitWriter zero = BitWriter().Short(0);  // also a zero long, a zero double or an empty text

  bits.Double(412148564080.0).Point({1, 1, 1}).Text("m");
  repeat(6, zero);
  bits.Reference(0);
  bits.Bits(0b110'0011'0100'0000'1011'0101'010, 26);  // FILLMODE and TILEMODE are among them
  bits.Short(0).Short(2).Short(treeDepth);
  bits.Short(2).Short(4).Short(0).Short(0).Short(0).Short(1);  // LUNITS to ATTMODE
  repeat(22, zero);
  bits.Double(linetypeScale);
  repeat(20, zero);
  bits.Text("acad").Long(2450000).Long(43200000).Long(2450001).Long(0);
  repeat(4, zero);
  bits.Short(256).Reference(nextHandle_, 0).Reference(kLayerZero).Reference(kStandardStyle);
  bits.Reference(kByLayer).Reference(0).Reference(0);
  WriteSpaceVariables(bits, {});
  WriteSpaceVariables(bits, extents);
  bits.Bits(0, 11 + 16 + 2 + 24 + 1).Raw(0, 4);
  repeat(6, zero);
  bits.Reference(kStandardStyle).Double(1.0).Double(0.18);
  repeat(15 + 5 + 3, zero);
  return bits;
}

BitWriter Dwg13Builder::Classes() const {
  BitWriter bits;
  int number = 500;
  for (const std::string& name : classes) {
    bits.Short(number++).Short(0).Text("").Text("").Text(name).Bit(false).Short(0x1F2);
  }
  return bits;
}

std::vector<std::uint8_t> Dwg13Builder::Build(Dwg13Layout layout) const {
  // Room for the head: 25 bytes up to the section list, three entries of 9, then checksum and
  // sentinel, 70 in all.
  constexpr std::size_t kHeadSize = 25 + 3 * 9 + kCrcSize + kSentinelSize;
  ByteWriter file;
  const auto address = [&file] { return static_cast<std::uint32_t>(file.Size()); };
  std::uint32_t preview = 0;
  // Both calls pass through here, but only the one for the current layout writes, so `preview` is
  // set once.
  const auto writePreviewFor = [&](Dwg13Layout wanted) {
    if (layout != wanted) return;
    preview = address();
    WriteSection(file, BitWriter().Raw(0, 5), 0);
  };

  file.Zeros(kHeadSize);
  writePreviewFor(Dwg13Layout::kKindByKind);
  const std::uint32_t header = address();
  WriteSection(file, HeaderVariables());
  const std::uint32_t classList = address();
  WriteSection(file, Classes());
  const std::uint32_t classListSize = address() - classList;
  writePreviewFor(Dwg13Layout::kBlockByBlock);

  Addresses addresses;
  for (const Dwg13Object& object : ObjectsInOrder(layout)) {
    // The map sorts by handle, so WriteObjectMap sees growing handles whatever order the objects
    // have in the file; the addresses may go back, hence the sign in WriteDifference.
    addresses[object.handle] = address();
    WriteObject(file, object);
  }
  const std::uint32_t map = address();
  WriteObjectMap(file, addresses);

  ByteWriter head;
  head.FixedText("AC1012", 13).U32(preview).U16(0).U16(30).U32(3);
  head.U8(0).U32(header).U32(classList - header).U8(1).U32(classList).U32(classListSize);
  head.U8(2).U32(map).U32(address() - map);
  // The head replaces the first 52 of the zero bytes kept for it; the other 18 stay, as checksum
  // and sentinel.
  return head.Bytes(file.View().subspan(head.Size())).Take();
}

}  // namespace korvo::test
