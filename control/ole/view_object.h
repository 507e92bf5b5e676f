#pragma once

#include "control/ole/facet.h"

namespace korvo {

// Draws a control, active or not, on a device context of its container's: a form in design, a
// printed page, a metafile.
class CViewObject final : public Facet<IViewObject2> {
 public:
  using Facet::Facet;

  IUnknown* FindInterface(REFIID id) { return InterfaceOf<IViewObject, IViewObject2>(this, id); }

  void NotifyViewChanged();

  // IViewObject2
  STDMETHODIMP Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device,
                    HDC deviceInfo, HDC dc, const RECTL* bounds, const RECTL* metafileBounds,
                    BOOL(STDMETHODCALLTYPE* keepGoing)(ULONG_PTR), ULONG_PTR context) override;
  STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colors) override {
    return Refuse(colors, S_FALSE);
  }
  STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unfreeze(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
  STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override;
  STDMETHODIMP GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* device, SIZEL* extent) override;

 private:
  ComPtr<IAdviseSink> sink_;
  DWORD adviseAspects_ = 0;
  DWORD adviseFlags_ = 0;
};

}  // namespace korvo
