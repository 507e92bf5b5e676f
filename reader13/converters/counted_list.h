#pragma once

#include <functional>
#include <vector>

#include "reader/dxf/dxf_field.h"

namespace korvo {

// Fills a list whose length a DXF file states before its items. Items that come before that
// statement or go beyond it are passed over, and nothing is allocated for those that never come.
template <typename Item>
class CCountedList {
 public:
  CCountedList() = default;
  explicit CCountedList(std::vector<Item>& items) : items_(&items) {}

  void SetCount(int count) { count_ = count; }

  // Both give null for an item that is passed over.
  Item* Begin() {
    const bool fits = items_ != nullptr && std::ssize(*items_) < count_;
    current_ = fits ? &items_->emplace_back() : nullptr;
    return current_;
  }
  Item* Current() const { return current_; }

  void Add(const Item& item) {
    if (Begin()) *current_ = item;
  }

  // If the group in hand is a coordinate of the point `code`, stores it and gives true. An x begins
  // a new item. `pointOf` finds the point in an item.
  template <typename PointOf = std::identity>
  bool TakePoint(const CDxfGroupReader& groups, int code, PointOf pointOf = {}) {
    const int distance = groups.Code() - code;
    if (distance != 0 && distance != kDxfAxisStep && distance != 2 * kDxfAxisStep) return false;
    if (distance == 0) Begin();
    if (current_) StoreGroup(std::invoke(pointOf, *current_), groups, distance / kDxfAxisStep);
    return true;
  }

 private:
  std::vector<Item>* items_ = nullptr;
  Item* current_ = nullptr;
  int count_ = 0;
};

}  // namespace korvo
