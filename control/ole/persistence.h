#pragma once

#include "control/ole/facet.h"

namespace korvo {

// Keeps a control's properties in whatever its container offers: a stream, a storage or a bag of
// named values.
class CPersistence final
    : public Facet<IPersistStreamInit, IPersistStream, IPersistStorage, IPersistPropertyBag> {
 public:
  using Facet::Facet;

  IUnknown* FindInterface(REFIID id);

  // Shared by the interfaces
  STDMETHODIMP GetClassID(CLSID* classId) override;
  STDMETHODIMP IsDirty() override;
  STDMETHODIMP InitNew() override;

  // IPersistStreamInit, IPersistStream
  STDMETHODIMP Load(IStream* stream) override;
  STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

  // IPersistStorage. The storage is not held between calls.
  STDMETHODIMP InitNew(IStorage*) override { return InitNew(); }
  STDMETHODIMP Load(IStorage* storage) override;
  STDMETHODIMP Save(IStorage* storage, BOOL sameAsLoad) override;
  STDMETHODIMP SaveCompleted(IStorage* newStorage) override;
  STDMETHODIMP HandsOffStorage() override { return S_OK; }

  // IPersistPropertyBag
  STDMETHODIMP Load(IPropertyBag* bag, IErrorLog* log) override;
  STDMETHODIMP Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

 private:
  HRESULT LoadFrom(CPropExchange&& source);
  HRESULT EndSave(HRESULT status, bool clearDirty);
};

}  // namespace korvo
