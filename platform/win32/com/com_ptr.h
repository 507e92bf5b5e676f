#pragma once

#include <utility>

#include "platform/win32/windows.h"

#include <ole2.h>
#include <olectl.h>

namespace korvo {

// Holds one reference to a COM object.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(Interface* object) : object_(object) {
    if (object_ != nullptr) object_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}
  ~ComPtr() { Reset(); }

  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference that the caller holds.
  static ComPtr Adopt(Interface* object) {
    ComPtr owner;
    owner.object_ = object;
    return owner;
  }

  Interface* Get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  // Null before the object hears of it, as a release may call back.
  void Reset() {
    if (Interface* const object = Detach()) object->Release();
  }

  Interface* Detach() { return std::exchange(object_, nullptr); }

  // The address for a function to store a new reference at.
  Interface** Put() {
    Reset();
    return &object_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  // Gives a caller a reference of its own.
  HRESULT CopyTo(Interface** result) const {
    if (result == nullptr) return E_POINTER;
    *result = ComPtr(*this).Detach();
    return S_OK;
  }

 private:
  Interface* object_ = nullptr;
};

// Null when there is no object or it lacks the interface.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object) {
  ComPtr<Interface> result;
  if (object != nullptr) object->QueryInterface(__uuidof(Interface), result.PutVoid());
  return result;
}

template <typename Interface, typename Source>
ComPtr<Interface> Query(const ComPtr<Source>& object) {
  return Query<Interface>(object.Get());
}

// Stores a method's result where its caller asked for it.
template <typename Target, typename Value>
HRESULT Return(Target* target, Value value) {
  if (target == nullptr) return E_POINTER;
  *target = value;
  return S_OK;
}

// Fails a method that hands out a pointer, which COM wants null then.
template <typename Target>
HRESULT Refuse(Target** target, HRESULT reason) {
  if (target != nullptr) *target = nullptr;
  return reason;
}

}  // namespace korvo
