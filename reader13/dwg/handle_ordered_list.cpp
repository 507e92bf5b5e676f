/*
 * Keeps the entities of a space as groups, each headed by an entity with its sub-entities behind
 * it, and finds them by handle. The maps hold iterators and pointers into std::list, whose
 * elements stay put while others come and go; whatever removes a group must clear its map entries
 * too. AddOrReplace replaces, joins or appends, and the links of a replaced entity show which
 * neighbours were erased.
 */
#include "reader13/dwg/handle_ordered_list.h"

#include <algorithm>

namespace korvo {

void CHandleOrderedList::Append(PendingEntity entity) {
  // Taken before the move, and set even for a sub-entity that finds no group to join.
  lastHandle_ = entity.record->handle;
  if (!IsSubEntity(*entity.record)) {
    groupByHandle_[lastHandle_] = groups_.emplace(groups_.end());
    groups_.back().push_back(std::move(entity));
  } else if (!groups_.empty() && HasSubEntities(*groups_.back().front().record)) {
    subEntityByHandle_[lastHandle_] = &groups_.back().emplace_back(std::move(entity));
  }
}

void CHandleOrderedList::AddOrReplace(DwgEntity entity) {
  const Handle handle = entity.record->handle;
  if (IsSubEntity(*entity.record)) {
    if (const auto found = subEntityByHandle_.find(handle); found != subEntityByHandle_.end()) {
      *found->second = std::move(entity);
      return;
    }
    if (const auto owner = groupByHandle_.find(entity.links.owner); owner != groupByHandle_.end()) {
      return AddToOwner(*owner->second, std::move(entity));
    }
    if (entity.links.owner != Handle::kNone) return;
  } else if (Holds(handle)) {
    return ReplaceWithLinks(std::move(entity));
  }
  // With the last handle at 0x50, an unlisted 0x40 is taken for a copy of something dropped, and
  // 0x51 for new.
  if (handle > lastHandle_) Append(std::move(entity));
}

void CHandleOrderedList::ReplaceWithLinks(DwgEntity entity) {
  const Handle handle = entity.record->handle;
  const EntityLinks links = entity.links;
  groupByHandle_.at(handle)->front() = std::move(entity);

  // With links to 0x10 and 0x30, a copy of 0x20 removes the groups headed by 0x11 to 0x1F and by
  // 0x21 to 0x2E.
  if (links.prevHandle != Handle::kNone) RemoveRange(links.prevHandle, handle);
  // The handle just below the next entity's is left to that entity's own later copy.
  if (links.nextHandle != Handle::kNone) {
    RemoveRange(handle, Handle{static_cast<std::uint64_t>(links.nextHandle) - 1});
  }
}

// Behind the sub-entity that its link names, else before the SEQEND that closes the owner's list.
void CHandleOrderedList::AddToOwner(Group& owner, DwgEntity entity) {
  const Handle handle = entity.record->handle;
  const Handle previous = entity.links.prevHandle;
  auto place = std::find_if(owner.begin(), owner.end(), [previous](const PendingEntity& member) {
    return member.record->handle == previous;
  });
  if (place != owner.end()) {
    ++place;
  } else if (owner.back().record->kind == EntityKind::kSeqend) {
    place = std::prev(owner.end());
  }
  subEntityByHandle_[handle] = &*owner.insert(place, std::move(entity));
  // A late addition with a low handle must not lower the mark, or old copies would pass as new.
  lastHandle_ = std::max(lastHandle_, handle);
}

void CHandleOrderedList::RemoveRange(Handle after, Handle before) {
  auto next = groupByHandle_.upper_bound(after);
  while (next != groupByHandle_.end() && next->first < before) {
    // Steps on before Remove erases the map entry that the iterator stood on.
    Remove(next++->second);
  }
}

void CHandleOrderedList::RemoveFrom(Handle first) {
  while (!groups_.empty() && HandleOf(groups_.front()) < first) {
    Remove(groups_.begin());
  }
}

void CHandleOrderedList::RemoveBack(Handle last) {
  while (!groups_.empty() && HandleOf(groups_.back()) > last) {
    Remove(std::prev(groups_.end()));
  }
}

void CHandleOrderedList::Remove(GroupPosition group) {
  groupByHandle_.erase(HandleOf(*group));
  for (const PendingEntity& member : *group) {
    subEntityByHandle_.erase(member.record->handle);
  }
  groups_.erase(group);
}

CR13BlockContents CHandleOrderedList::Take() {
  CR13BlockContents contents;
  for (Group& group : groups_) {
    std::move(group.begin(), group.end(), std::back_inserter(contents));
  }
  *this = {};
  return contents;
}

}  // namespace korvo
