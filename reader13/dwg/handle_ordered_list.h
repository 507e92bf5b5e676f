#pragma once

#include <list>
#include <map>

#include "reader13/converters/entity_converter.h"

namespace korvo {

// Model or paper space while the object scan builds it. Release 13 saves changes by appending them:
// a new entity has a higher handle than any before it, and a changed one comes a second time. An
// erased one is never mentioned again; only the links of its neighbours pass it by.
//
// A POLYLINE or INSERT that goes takes its sub-entities along.
class CHandleOrderedList {
 public:
  void Append(PendingEntity entity);
  // Appends a new entity, or puts a later copy in the place of the earlier. A copy of something
  // that is not in the list is dropped. A new sub-entity joins its owner, wherever that stands.
  void AddOrReplace(DwgEntity entity);

  bool Holds(Handle handle) const { return groupByHandle_.contains(handle); }
  bool IsEmpty() const { return groups_.empty(); }
  // Of the record that was appended last.
  Handle GetLastHandle() const { return lastHandle_; }

  // These drop what lies before the first entity and behind the last.
  void RemoveFrom(Handle first);
  void RemoveBack(Handle last);

  CR13BlockContents Take();

 private:
  // An entity with its sub-entities.
  using Group = std::list<PendingEntity>;
  using GroupPosition = std::list<Group>::iterator;

  static Handle HandleOf(const Group& group) { return group.front().record->handle; }

  void ReplaceWithLinks(DwgEntity entity);
  void AddToOwner(Group& owner, DwgEntity entity);
  // Handles above `after` and below `before`.
  void RemoveRange(Handle after, Handle before);
  void Remove(GroupPosition group);

  std::list<Group> groups_;
  std::map<Handle, GroupPosition> groupByHandle_;
  std::map<Handle, PendingEntity*> subEntityByHandle_;
  Handle lastHandle_ = Handle::kNone;
};

}  // namespace korvo
