#pragma once

#include <cstdint>

namespace korvo {

// What the automation methods answer: negative on failure, else 0, a count or an index.
using ResultCode = std::int16_t;

inline constexpr ResultCode kLargestResult = INT16_MAX;
inline constexpr ResultCode kSuccess = 0;
inline constexpr ResultCode kErrorNoSuchView = -1;
inline constexpr ResultCode kErrorViewExists = -2;
inline constexpr ResultCode kErrorNoSuchRedline = -11;
inline constexpr ResultCode kErrorGeneral = -123;
inline constexpr ResultCode kErrorBadLayer = -211;
inline constexpr ResultCode kErrorBadViewport = -212;
inline constexpr ResultCode kErrorCancelled = -213;
inline constexpr ResultCode kErrorNoPreviousView = -214;
inline constexpr ResultCode kErrorBadLinetype = -215;
inline constexpr ResultCode kErrorBadStyle = -216;

// A code, and a value that means something when the code is no failure.
template <typename Value>
struct Result {
  ResultCode code = kSuccess;
  Value value{};

  bool Ok() const { return code >= 0; }
};

}  // namespace korvo
