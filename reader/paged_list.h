#pragma once

#include <deque>
#include <memory>

namespace korvo {

// Owns what it lists. It grows page by page, so a million entries need no large block of a 32-bit
// host's address space and are never moved.
template <typename Item>
using CPagedPtrList = std::deque<std::unique_ptr<Item>>;

}  // namespace korvo
