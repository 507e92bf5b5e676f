/*
 * Keeps a drawing's markup in a list and routes mouse input, script calls and file data to it.
 * Mouse input goes to the current object; when that answers true, Complete moves it into the list
 * and puts a fresh one of the same type in its place. Scripts and the file reader create an
 * object, fill it and then store it. All three ways end in Store, which hands out the identifiers
 * and keeps the list sorted for Find. An object's picture has to be taken off the screen before
 * the object is dropped, so the calls that get a surface draw first and release afterwards.
 */
#include "redline/redline_manager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "drawing/drawing_state.h"
#include "redline/chains.h"
#include "redline/circles.h"
#include "redline/metered_dc.h"
#include "redline/notes.h"
#include "redline/rectangles.h"

namespace korvo {
namespace {

// Scripts and the file hold identifiers and counts in 16 bits.
constexpr int kMaxObjects = INT16_MAX;

// The caller has matched the object's type with the kind of placement.
void Place(CRedlineObject& object, Point first, Point second) {
  static_cast<CRedlineTwoPoint&>(object).SetRect(first, second);
}

void Place(CRedlineObject& object, Point corner, Point opposite, std::string_view text) {
  Place(object, corner, opposite);
  static_cast<CRedlineText&>(object).SetText(text);
}

void Place(CRedlineObject& object, Point center, int radius) {
  static_cast<CRedlineRound&>(object).SetCircle(center, radius);
}

void Place(CRedlineObject& object, std::span<const Point> vertices) {
  static_cast<CRedlineChain&>(object).SetPoints(vertices);
}

}  // namespace

CRedlineManager::CRedlineManager(const CDrawingState& owner) : owner_(owner) {}

// Defined here because destroying the owned objects needs the full CRedlineObject type, which the
// header only declares.
CRedlineManager::~CRedlineManager() = default;

std::unique_ptr<CRedlineObject> CRedlineManager::Create(RedlineType type) const {
  switch (type) {
    case RedlineType::kLine:
      return std::make_unique<CRedlineLine>(owner_, color_);
    case RedlineType::kPolyline:
    case RedlineType::kFreehandCloud:
      // One class serves both types; the flag is true for the free-hand cloud.
      return std::make_unique<CRedlinePolyline>(owner_, color_, type != RedlineType::kPolyline);
    case RedlineType::kCircle:
      return std::make_unique<CRedlineCircle>(owner_, color_);
    case RedlineType::kCloud:
      return std::make_unique<CRedlineCloud>(owner_, color_);
    case RedlineType::kBox:
      return std::make_unique<CRedlineBox>(owner_, color_);
    case RedlineType::kText:
      return std::make_unique<CRedlineText>(owner_, color_);
    case RedlineType::kHighlight:
      return std::make_unique<CRedlineHighlight>(owner_, color_);
    case RedlineType::kLeader:
      return std::make_unique<CRedlineLeader>(owner_, color_);
    case RedlineType::kHyperlink:
      return std::make_unique<CRedlineHyperlink>(owner_, color_);
  }
  // Reached when a type code from a file matches no case; Read treats the null as damage.
  return nullptr;
}

ResultCode CRedlineManager::Store(std::unique_ptr<CRedlineObject> object) {
  // The last identifier given is 32766, so the list never holds more than 32767 objects. Deleting
  // frees no identifier. When they run out, the object passed in is destroyed on return.
  if (nextId_ == kMaxObjects) return kErrorGeneral;
  entries_.push_back({nextId_, std::move(object)});
  return nextId_++;
}

CRedlineObject* CRedlineManager::Find(int id) const {
  // A binary search, which relies on Store appending in ascending order. With identifiers 0, 2 and
  // 5, a search for 3 stops at 5, and the comparison below turns that into null. A negative number
  // stops at the first entry and fails the same way.
  const auto entry = std::partition_point(entries_.begin(), entries_.end(),
                                          [id](const CRedlineEntry& each) { return each.id < id; });
  return entry != entries_.end() && entry->id == id ? entry->object.get() : nullptr;
}

void CRedlineManager::Remove(const CRedlineObject& object) {
  // Must come before the erasing, or edited_ would point to a destroyed object.
  if (&object == edited_) edited_ = nullptr;
  // Erasing destroys the object behind the reference, so the comparison uses only its address.
  const CRedlineObject* const address = &object;
  std::erase_if(entries_, [=](const CRedlineEntry& each) { return each.object.get() == address; });
}

void CRedlineManager::DrawAll(CDC& dc) const {
  CMeteredDC metered(dc, owner_.OutputRect());
  for (const CRedlineEntry& entry : entries_) {
    // The edited object is held back and drawn inverted after all the others, so that its image
    // lies on top and a later DrawXor can take it back. The object being built is not in the list
    // and is drawn by the same last step.
    if (entry.object.get() != edited_) entry.object->Draw(metered);
  }
  if (Current() != nullptr) Current()->DrawXor(dc);
}

void CRedlineManager::PrintAll(CDC& dc, PaperLayer layer) {
  CMeteredDC metered(dc, owner_.OutputRect());
  for (const CRedlineEntry& entry : entries_) {
    // A call prints only the objects of the layer it names, so the caller needs one call for each
    // layer, placed before or after the drawing itself.
    if (entry.object->Layer() == layer) entry.object->Print(metered);
  }
}

void CRedlineManager::BeginNew(RedlineType type, CDC& dc) {
  // The old object must go first: assigning building_ alone would destroy it and leave its picture
  // on the screen.
  EndCurrent(dc);
  building_ = Create(type);
}

void CRedlineManager::EndCurrent(CDC& dc) {
  if (edited_ != nullptr) std::exchange(edited_, nullptr)->Deselect(dc);
  // The exchanged pointer lives until the end of the statement, so the object can still remove its
  // own picture before it is destroyed.
  if (building_) std::exchange(building_, nullptr)->DrawXor(dc);
}

ResultCode CRedlineManager::SelectAt(Point point, CDC& dc) {
  // The selected object comes before older ones that overlap it.
  if (edited_ != nullptr && !edited_->HitTest(point, dc)) EndCurrent(dc);
  for (const CRedlineEntry& entry : entries_) {
    // If something is still selected here, its hit test has succeeded and prepared the drag; the
    // loop only looks up its identifier.
    if (entry.object.get() == edited_) return entry.id;
    // Without a selection the oldest object under the point wins. The order of the conditions
    // matters, because HitTest selects what it hits and would leave two objects selected.
    if (edited_ == nullptr && entry.object->HitTest(point, dc)) {
      // Only an object being built can still be current here, and it is given up only on a hit.
      // Setting edited_ before this call would deselect the new choice at once.
      EndCurrent(dc);
      edited_ = entry.object.get();
      return entry.id;
    }
  }
  return kErrorGeneral;
}

ResultCode CRedlineManager::StopSelection(CDC& dc, bool commit) {
  if (building_ && commit) {
    building_->Finish(dc);
    // The move leaves building_ null, so unlike completion by mouse this puts no new object in
    // hand.
    return Store(std::move(building_));
  }
  // Taken before EndCurrent clears building_. Discarding an unfinished object is a success; ending
  // a selection, or having nothing current, gives kErrorGeneral.
  const ResultCode result = building_ ? kSuccess : kErrorGeneral;
  EndCurrent(dc);
  return result;
}

void CRedlineManager::SetColor(ColorRef color, CDC& dc) {
  if (Current() != nullptr) Current()->SetColor(color, dc);
  color_ = color;
}

ResultCode CRedlineManager::Complete(const CRedlineObject& object) {
  // A host may have had the object stored while its dialog was open.
  if (&object != building_.get()) return kErrorGeneral;
  // The type is read and the successor created while the finished object is still in place. The
  // successor is in hand even if Store has no identifier left. An edited object never gets this
  // far, since it is not the one in building_.
  return Store(std::exchange(building_, Create(object.GetType())));
}

ResultCode CRedlineManager::OnMouseMove(Point point, bool buttonHeld, CDC& dc) {
  if (Current() == nullptr) return kErrorGeneral;
  Current()->OnMouseMove(point, buttonHeld, dc);
  return kSuccess;
}

ResultCode CRedlineManager::OnLButtonDown(Point point, CDC& dc) {
  CRedlineObject* const object = Current();
  // The error stands both for no current object and for a press that completes nothing.
  return object != nullptr && object->OnLButtonDown(point, dc) ? Complete(*object) : kErrorGeneral;
}

ResultCode CRedlineManager::OnLButtonUp(CDC& dc, CRedlinePrompts& prompts) {
  CRedlineObject* const object = Current();
  if (object == nullptr) return kErrorGeneral;
  // A release that completes nothing gives kSuccess, whereas a press or a double click gives
  // kErrorGeneral.
  return object->OnLButtonUp(dc, prompts) ? Complete(*object) : kSuccess;
}

ResultCode CRedlineManager::OnLButtonDblClk(CDC& dc, CRedlinePrompts& prompts) {
  CRedlineObject* const object = Current();
  if (object == nullptr) return kErrorGeneral;
  return object->OnLButtonDblClk(dc, prompts) ? Complete(*object) : kErrorGeneral;
}

ResultCode CRedlineManager::OnDeleteKey(CDC& dc) {
  // While an object is being built the key is accepted but deletes nothing.
  if (edited_ == nullptr) return building_ ? kSuccess : kErrorGeneral;
  // Text is painted over in the background colour; the other types vanish when their inverted
  // image is drawn again. Either way the picture must go before Remove destroys the object.
  if (edited_->GetType() == RedlineType::kText) {
    edited_->Erase(dc);
  } else {
    edited_->DrawXor(dc);
  }
  Remove(*edited_);
  return kSuccess;
}

void CRedlineManager::CancelDrag(CDC& dc) {
  if (edited_ != nullptr) return edited_->LetGo();
  if (!building_) return;
  // Read before the assignment below destroys the object that knows it.
  const RedlineType type = building_->GetType();
  building_->DrawXor(dc);
  building_ = Create(type);
}

// Where areas overlap, the oldest wins. Positions shift when an older object is deleted: of
// identifiers 0, 1 and 2 with 1 deleted, the object with identifier 2 is at position 1.
ResultCode CRedlineManager::FindLinkAt(Point point) const {
  for (ResultCode index = 0; index < GetCount(); ++index) {
    if (entries_[index].object->IsLinkAt(point)) return index;
  }
  return kErrorGeneral;
}

std::string CRedlineManager::GetLinkString(int index) const {
  // A negative code from FindLinkAt may be passed in directly and gives an empty string.
  return index >= 0 && index < GetCount() ? entries_[index].object->GetLink() : std::string();
}

// The argument types choose the Place overload: two points, two points with text, a centre with a
// radius, or a list of vertices. Create's result is used unchecked, so the type must be one that
// Create knows.
template <typename... Placement>
ResultCode CRedlineManager::Add(RedlineType type, Placement... placement) {
  std::unique_ptr<CRedlineObject> object = Create(type);
  Place(*object, placement...);
  return Store(std::move(object));
}

// The error tells why the object cannot be changed. With nextId_ at 5, identifier 7 was never
// given and yields kErrorNoSuchRedline, while a deleted 3 yields kErrorGeneral. The type must be
// compared before Place, whose casts are unchecked.
template <typename... Placement>
ResultCode CRedlineManager::Modify(int id, RedlineType type, Placement... placement) {
  if (id >= nextId_) return kErrorNoSuchRedline;
  CRedlineObject* const object = Find(id);
  if (object == nullptr) return kErrorGeneral;
  if (object->GetType() != type) return kErrorNoSuchRedline;
  Place(*object, placement...);
  return kSuccess;
}

ResultCode CRedlineManager::AddLine(Point from, Point to) {
  return Add(RedlineType::kLine, from, to);
}

ResultCode CRedlineManager::AddBox(Point corner, Point opposite) {
  return Add(RedlineType::kBox, corner, opposite);
}

ResultCode CRedlineManager::AddHighlight(Point corner, Point opposite) {
  return Add(RedlineType::kHighlight, corner, opposite);
}

ResultCode CRedlineManager::AddText(Point corner, Point opposite, std::string_view text) {
  return Add(RedlineType::kText, corner, opposite, text);
}

ResultCode CRedlineManager::AddCircle(Point center, int radius) {
  return Add(RedlineType::kCircle, center, radius);
}

ResultCode CRedlineManager::AddCloud(Point center, int radius) {
  return Add(RedlineType::kCloud, center, radius);
}

ResultCode CRedlineManager::AddPolyLine(std::span<const Point> vertices) {
  return Add(RedlineType::kPolyline, vertices);
}

ResultCode CRedlineManager::AddFreehandCloud(std::span<const Point> vertices) {
  return Add(RedlineType::kFreehandCloud, vertices);
}

ResultCode CRedlineManager::AddLeader(std::span<const Point> vertices) {
  return Add(RedlineType::kLeader, vertices);
}

ResultCode CRedlineManager::ModifyLine(int id, Point from, Point to) {
  return Modify(id, RedlineType::kLine, from, to);
}

ResultCode CRedlineManager::ModifyBox(int id, Point corner, Point opposite) {
  return Modify(id, RedlineType::kBox, corner, opposite);
}

ResultCode CRedlineManager::ModifyHighlight(int id, Point corner, Point opposite) {
  return Modify(id, RedlineType::kHighlight, corner, opposite);
}

ResultCode CRedlineManager::ModifyText(int id, Point corner, Point opposite,
                                       std::string_view text) {
  return Modify(id, RedlineType::kText, corner, opposite, text);
}

ResultCode CRedlineManager::ModifyCircle(int id, Point center, int radius) {
  return Modify(id, RedlineType::kCircle, center, radius);
}

ResultCode CRedlineManager::ModifyCloud(int id, Point center, int radius) {
  return Modify(id, RedlineType::kCloud, center, radius);
}

ResultCode CRedlineManager::ModifyPolyLine(int id, std::span<const Point> vertices) {
  // For an unknown identifier GetType returns a negative code, which matches no type; Modify then
  // reports the error.
  const bool cloud = GetType(id) == static_cast<int>(RedlineType::kFreehandCloud);
  return Modify(id, cloud ? RedlineType::kFreehandCloud : RedlineType::kPolyline, vertices);
}

ResultCode CRedlineManager::ModifyLeader(int id, std::span<const Point> vertices) {
  return Modify(id, RedlineType::kLeader, vertices);
}

ResultCode CRedlineManager::Delete(int id) {
  const CRedlineObject* const object = Find(id);
  if (object == nullptr) return kErrorNoSuchRedline;
  Remove(*object);
  return kSuccess;
}

ResultCode CRedlineManager::DeleteAll() {
  // An unfinished object is dropped even when nothing is stored and the call returns an error.
  building_.reset();
  edited_ = nullptr;
  if (entries_.empty()) return kErrorNoSuchRedline;
  // The counter is not reset: after identifiers 0 to 11 the next object gets 12, even in an empty
  // list.
  entries_.clear();
  return kSuccess;
}

ResultCode CRedlineManager::ModifyColor(int id, ColorRef color, CDC& dc) {
  CRedlineObject* const object = Find(id);
  if (object == nullptr) return kErrorNoSuchRedline;
  object->SetColor(color, dc);
  // A highlight shows no colour, and would vanish if it were drawn again.
  if (object != edited_ && object->GetType() != RedlineType::kHighlight) object->Draw(dc);
  return kSuccess;
}

ResultCode CRedlineManager::GetType(int id) const {
  const CRedlineObject* const object = Find(id);
  return object != nullptr ? static_cast<ResultCode>(object->GetType()) : kErrorNoSuchRedline;
}

ResultCode CRedlineManager::GetCount() const {
  return static_cast<ResultCode>(entries_.size());
}

void CRedlineManager::Write(ByteWriter& file) const {
  // Store's limit keeps the count within 16 bits. Identifiers are not written, so reading gives
  // the objects new ones.
  file.Text(kSectionTag).I16(GetCount());
  for (const CRedlineEntry& entry : entries_) {
    file.Write(entry.object->GetType());
    entry.object->Write(file);
  }
}

bool CRedlineManager::Read(ByteCursor& file) {
  if (AsText(file.Bytes(kSectionTag.size())) != kSectionTag) return false;
  const int count = file.I16();
  for (int index = 0; index < count; ++index) {
    std::unique_ptr<CRedlineObject> object = Create(file.Read<RedlineType>());
    // The section holds no record lengths, so a record of unknown type cannot be skipped and
    // reading ends.
    if (!object) return false;
    object->Read(file);
    // The cursor is checked before storing, so a damaged record never enters the list.
    if (!file.Ok() || Store(std::move(object)) < 0) return false;
  }
  return file.Ok();
}

// Each target behind the position of its object in the section. Areas that lead nowhere are left
// out, so a file without targets has the count 0, as files always had.
void CRedlineManager::WriteLinks(ByteWriter& file) const {
  // The count stands before the entries but is known only after the loop, so the entries are
  // collected apart. For a line, an area leading to "ab" and an area without a target, the count
  // is 1 and the entry holds position 1, length 2 and the text.
  ByteWriter links;
  std::uint16_t count = 0;
  for (std::size_t position = 0; position < entries_.size(); ++position) {
    const std::string target = entries_[position].object->GetLink();
    if (entries_[position].object->GetType() != RedlineType::kHyperlink || target.empty()) continue;
    links.U16(static_cast<std::uint16_t>(position));
    links.U16(static_cast<std::uint16_t>(target.size())).Text(target);
    ++count;
  }
  file.Text(kLinksTag).U16(count).Bytes(links.View());
}

bool CRedlineManager::ReadLinks(ByteCursor& file, int first) {
  if (AsText(file.Bytes(kLinksTag.size())) != kLinksTag) return false;
  const int count = file.U16();
  for (int index = 0; index < count; ++index) {
    // Positions in the file count from the section's start. With 3 objects stored earlier,
    // position 1 means entry 4, provided nothing has been deleted since the section was read.
    const std::size_t position = first + file.U16();
    const std::string_view target = file.FixedText(file.U16());
    // Each test guards the next: the cursor before its values are used, the range before indexing,
    // and the type before the cast below. On failure, targets already set remain.
    const bool known = file.Ok() && position < entries_.size() &&
                       entries_[position].object->GetType() == RedlineType::kHyperlink;
    if (!known) return false;
    static_cast<CRedlineHyperlink&>(*entries_[position].object).SetLink(target);
  }
  return file.Ok();
}

}  // namespace korvo
