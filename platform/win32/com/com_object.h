#pragma once

#include <atomic>
#include <utility>

#include "platform/win32/com/com_ptr.h"

namespace korvo {

// The one of `Interfaces` that `id` names, or null. Takes no reference.
template <typename... Interfaces, typename Object>
IUnknown* InterfaceOf(Object* object, REFIID id) {
  IUnknown* found = nullptr;
  ((found = id == __uuidof(Interfaces) ? static_cast<Interfaces*>(object) : found), ...);
  return found;
}

// Ends a QueryInterface that found `found`, which may be null.
inline HRESULT AnswerQuery(IUnknown* found, void** result) {
  if (result == nullptr) return E_POINTER;
  *result = ComPtr(found).Detach();
  return found != nullptr ? S_OK : E_NOINTERFACE;
}

// IUnknown for a counted object on the heap. Make one with MakeComObject.
template <typename First, typename... Others>
class ComObject : public First, public Others... {
 public:
  ComObject() = default;
  virtual ~ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  STDMETHODIMP QueryInterface(REFIID id, void** result) final {
    return AnswerQuery(id == IID_IUnknown ? static_cast<First*>(this) : FindInterface(id), result);
  }

  STDMETHODIMP_(ULONG) AddRef() final { return ++references_; }

  // Out of line, as the compiler cannot follow the count and would suspect a use after the delete.
  [[gnu::noinline]] STDMETHODIMP_(ULONG) Release() final {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  // Overridden to answer for more, such as the bases of the listed interfaces.
  virtual IUnknown* FindInterface(REFIID id) { return InterfaceOf<First, Others...>(this, id); }

 private:
  std::atomic<ULONG> references_ = 1;
};

template <typename Object, typename... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments) {
  return ComPtr<Object>::Adopt(new Object(std::forward<Arguments>(arguments)...));
}

}  // namespace korvo
