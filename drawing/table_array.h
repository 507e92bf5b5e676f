#pragma once

#include <deque>
#include <utility>

namespace korvo {

// A table of a drawing. Entries keep their addresses while it grows, and no look-up can fail, for
// indices come from files and scripts.
template <typename Entry>
class CTableArray {
 public:
  // The arguments make the blank entry that an empty table answers with.
  template <typename... Arguments>
  explicit CTableArray(Arguments&... arguments) : blank_(arguments...) {}

  int Count() const { return count_; }
  bool Contains(int index) const { return index >= 0 && index < count_; }

  // The last entry for an index out of range.
  Entry& GetAt(int index) { return Contains(index) ? entries_[index] : Last(); }
  const Entry& GetAt(int index) const { return const_cast<CTableArray*>(this)->GetAt(index); }

  // Null for an index out of range.
  Entry* Find(int index) { return Contains(index) ? &entries_[index] : nullptr; }
  const Entry* Find(int index) const { return Contains(index) ? &entries_[index] : nullptr; }

  template <typename... Arguments>
  Entry& Add(Arguments&&... arguments) {
    Entry& entry = entries_.emplace_back(std::forward<Arguments>(arguments)...);
    ++count_;
    return entry;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  Entry& Last() { return count_ > 0 ? entries_.back() : blank_; }

  std::deque<Entry> entries_;
  int count_ = 0;  // a deque takes long to count, and every entity that is drawn asks
  Entry blank_;
};

}  // namespace korvo
