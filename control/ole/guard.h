#pragma once

#include <xmmintrin.h>

#include <cstdint>
#include <new>

#include "platform/win32/com/com_ptr.h"

namespace korvo {

// Default arithmetic for the length of a scope: exceptions masked, rounding to nearest. Hosts
// written in Basic or Pascal run with other settings, and get them back.
class ScopedFloatingPoint {
 public:
  ScopedFloatingPoint() : sse_(_mm_getcsr()) {
    __asm__ volatile("fnstcw %0" : "=m"(x87_));
    Set(kDefaultSse, kDefaultX87);
  }
  ~ScopedFloatingPoint() { Set(sse_, x87_); }
  ScopedFloatingPoint(const ScopedFloatingPoint&) = delete;
  ScopedFloatingPoint& operator=(const ScopedFloatingPoint&) = delete;

 private:
  static constexpr unsigned kDefaultSse = 0x1F80;
  static constexpr std::uint16_t kDefaultX87 = 0x037F;

  static void Set(unsigned sse, std::uint16_t x87) {
    _mm_setcsr(sse);
    // A flag left raised would trap as soon as it is unmasked.
    __asm__ volatile("fnclex; fldcw %0" : : "m"(x87) : "memory");
  }

  unsigned sse_;
  std::uint16_t x87_ = 0;
};

// Runs a call that came from outside the module: `self` (which may be null) outlives it whatever
// the host releases meanwhile, arithmetic is the default, and an exception becomes a result.
template <typename Body>
HRESULT Guarded(IUnknown* self, Body&& body) noexcept {
  const ScopedFloatingPoint arithmetic;
  const ComPtr<IUnknown> alive(self);
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace korvo
