#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/result_codes.h"
#include "platform/byte_cursor.h"
#include "platform/byte_writer.h"
#include "platform/dc.h"
#include "redline/redline_prompts.h"
#include "redline/redline_type.h"

namespace korvo {

class CDrawingState;
class CRedlineObject;

// The markup of one drawing, and the one object that is being built or edited.
//
// Points are client pixels. A stored object has an identifier, counted from 0 and never given
// again. A result is an identifier, 0 for plain success or a negative code.
class CRedlineManager {
 public:
  // Markup is placed relative to the owner's output rectangle. The owner must outlive the manager.
  explicit CRedlineManager(const CDrawingState& owner);
  ~CRedlineManager();
  CRedlineManager(const CRedlineManager&) = delete;
  CRedlineManager& operator=(const CRedlineManager&) = delete;

  void DrawAll(CDC& dc) const;
  // The stored objects of one layer as paper shows them. The object being built is left out.
  void PrintAll(CDC& dc, PaperLayer layer);

  // Ends the current object and takes up a tool, which stays in hand from one object to the next.
  void BeginNew(RedlineType type, CDC& dc);
  // Selects the object under the point and prepares to move or reshape it.
  ResultCode SelectAt(Point point, CDC& dc);
  // Deselects a stored object. One that is being built is stored with `commit`, else discarded.
  ResultCode StopSelection(CDC& dc, bool commit);
  bool HasSelection() const { return edited_ != nullptr; }
  // For the current object and all new ones.
  void SetColor(ColorRef color, CDC& dc);

  // Input for the current object; the one that completes it gives its identifier. The manager may
  // be gone when a call that takes `prompts` returns.
  ResultCode OnMouseMove(Point point, bool buttonHeld, CDC& dc);
  ResultCode OnLButtonDown(Point point, CDC& dc);
  ResultCode OnLButtonUp(CDC& dc, CRedlinePrompts& prompts);
  ResultCode OnLButtonDblClk(CDC& dc, CRedlinePrompts& prompts);
  ResultCode OnDeleteKey(CDC& dc);
  // The mouse was taken away during a drag: an object that is being built goes, and the tool stays
  // in hand; a selected object stays where the drag has taken it.
  void CancelDrag(CDC& dc);

  // The position in the collection, not the identifier, of the hyperlink area under the point.
  ResultCode FindLinkAt(Point point) const;
  // Empty when the object at that position leads nowhere.
  std::string GetLinkString(int index) const;

  // What these add, change or delete shows at the next paint.
  ResultCode AddLine(Point from, Point to);
  ResultCode AddBox(Point corner, Point opposite);
  ResultCode AddHighlight(Point corner, Point opposite);
  ResultCode AddText(Point corner, Point opposite, std::string_view text);
  ResultCode AddCircle(Point center, int radius);
  ResultCode AddCloud(Point center, int radius);
  ResultCode AddPolyLine(std::span<const Point> vertices);
  ResultCode AddFreehandCloud(std::span<const Point> vertices);
  ResultCode AddLeader(std::span<const Point> vertices);

  ResultCode ModifyLine(int id, Point from, Point to);
  ResultCode ModifyBox(int id, Point corner, Point opposite);
  ResultCode ModifyHighlight(int id, Point corner, Point opposite);
  ResultCode ModifyText(int id, Point corner, Point opposite, std::string_view text);
  ResultCode ModifyCircle(int id, Point center, int radius);
  ResultCode ModifyCloud(int id, Point center, int radius);
  // Also for a free-hand cloud.
  ResultCode ModifyPolyLine(int id, std::span<const Point> vertices);
  ResultCode ModifyLeader(int id, std::span<const Point> vertices);

  ResultCode Delete(int id);
  ResultCode DeleteAll();

  // Shows at once.
  ResultCode ModifyColor(int id, ColorRef color, CDC& dc);

  // A RedlineType, as a number.
  ResultCode GetType(int id) const;
  ResultCode GetCount() const;

  // The markup section of the redline file. What was read before a failure stays stored.
  static constexpr std::string_view kSectionTag = "RedLine Entities";
  void Write(ByteWriter& file) const;
  bool Read(ByteCursor& file);
  // The file's trailer: where the hyperlink areas of the section lead. `first` is the number of
  // objects that were stored before the section was read.
  static constexpr std::string_view kLinksTag = "HyperLink Entities";
  void WriteLinks(ByteWriter& file) const;
  bool ReadLinks(ByteCursor& file, int first);

 private:
  struct CRedlineEntry {
    ResultCode id;
    std::unique_ptr<CRedlineObject> object;
  };

  // Null for a number that is no type.
  std::unique_ptr<CRedlineObject> Create(RedlineType type) const;
  ResultCode Store(std::unique_ptr<CRedlineObject> object);
  // Stores the object that the mouse has completed and begins the next of its kind.
  ResultCode Complete(const CRedlineObject& object);

  CRedlineObject* Current() const { return building_ ? building_.get() : edited_; }
  void EndCurrent(CDC& dc);

  // Null when no stored object has that identifier.
  CRedlineObject* Find(int id) const;
  void Remove(const CRedlineObject& object);

  // Both give the object its place, in terms that suit its type.
  template <typename... Placement>
  ResultCode Add(RedlineType type, Placement... placement);
  template <typename... Placement>
  ResultCode Modify(int id, RedlineType type, Placement... placement);

  const CDrawingState& owner_;
  std::vector<CRedlineEntry> entries_;  // oldest first, so identifiers ascend
  // At most one of the two is set.
  std::unique_ptr<CRedlineObject> building_;
  CRedlineObject* edited_ = nullptr;  // one of the entries
  ColorRef color_ = Rgb(255, 0, 0);
  ResultCode nextId_ = 0;
};

}  // namespace korvo
