#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text.h"
#include "reader/table_records.h"

namespace korvo {

// The entries of one symbol table in file order, indexed by name and by handle. Adding entries
// leaves the others where they are, so pointers to them last as long as the table. An entry's name
// and handle are changed only through Replace.
template <typename Record>
class CSymbolTable {
 public:
  static constexpr int kMaxCount = std::numeric_limits<TableIndex>::max();

  CSymbolTable() = default;
  CSymbolTable(const CSymbolTable&) = delete;
  CSymbolTable& operator=(const CSymbolTable&) = delete;

  int GetCount() const { return static_cast<int>(records_.size()); }
  bool IsEmpty() const { return records_.empty(); }

  // Null outside the table.
  Record* GetAt(int index) { return Holds(index) ? &records_[index] : nullptr; }
  const Record* GetAt(int index) const { return Holds(index) ? &records_[index] : nullptr; }

  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  // The first entry of exactly that name, else the first that differs only in case, else kNoIndex.
  // Deleted and nameless entries are never found.
  TableIndex FindByName(std::string_view name) const {
    const TableIndex exact = Find(byName_, name);
    return exact != kNoIndex ? exact : Find(byNameNoCase_, name);
  }

  TableIndex FindByHandle(Handle handle) const { return Find(byHandle_, handle); }

  // The new entry's index; kNoIndex when the table is full.
  TableIndex Add(Record record) {
    if (GetCount() == kMaxCount) return kNoIndex;
    const auto index = static_cast<TableIndex>(records_.size());
    records_.push_back(std::move(record));
    Index(index);
    return index;
  }

  void Replace(TableIndex index, Record record) {
    Record& entry = records_[index];
    Forget(byName_, entry.name, index);
    Forget(byNameNoCase_, entry.name, index);
    Forget(byHandle_, entry.handle, index);
    entry = std::move(record);
    Index(index);
  }

  // These two move entries and take time in proportion to the table. They are for a reader that
  // has not handed out any index or pointer yet.
  template <typename Predicate>
  void RemoveIf(Predicate shouldGo) {
    std::erase_if(records_, shouldGo);
    Reindex();
  }

  void MoveToFront(TableIndex index) {
    if (!Holds(index)) return;
    std::rotate(records_.begin(), records_.begin() + index, records_.begin() + index + 1);
    Reindex();
  }

 private:
  struct LessNoCase {
    bool operator()(std::string_view a, std::string_view b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return ToUpper(x) < ToUpper(y); });
    }
  };

  template <typename Map>
  static TableIndex Find(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? kNoIndex : found->second;
  }

  template <typename Map>
  static void Forget(Map& map, const typename Map::key_type& key, TableIndex index) {
    if (Find(map, key) == index) map.erase(key);
  }

  bool Holds(int index) const { return index >= 0 && index < GetCount(); }

  void Index(TableIndex index) {
    const Record& record = records_[index];
    if (record.handle != Handle::kNone) byHandle_.emplace(record.handle, index);
    if (record.IsDeleted() || record.name.empty()) return;
    byName_.emplace(record.name, index);
    byNameNoCase_.emplace(record.name, index);
  }

  void Reindex() {
    byName_.clear();
    byNameNoCase_.clear();
    byHandle_.clear();
    for (int index = 0; index < GetCount(); ++index) {
      Index(static_cast<TableIndex>(index));
    }
  }

  std::deque<Record> records_;
  // Trees, because a file can choose names that all have one hash. The keys view the entries'
  // names.
  std::map<std::string_view, TableIndex> byName_;
  std::map<std::string_view, TableIndex, LessNoCase> byNameNoCase_;
  std::map<Handle, TableIndex> byHandle_;
};

}  // namespace korvo
