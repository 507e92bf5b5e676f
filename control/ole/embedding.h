#pragma once

#include "control/ole/facet.h"
#include "platform/win32/com/dispatch_client.h"

namespace korvo {

// A control as an object embedded in a container: its site, its extent and its verbs.
class CEmbedding final : public Facet<IOleObject, IOleControl> {
 public:
  explicit CEmbedding(COleControl& control);

  ComPtr<IOleClientSite> Site() const { return site_; }
  DispatchResult Ambient(DISPID property) const;
  // In hundredths of a millimetre.
  SIZE& Extent() { return extent_; }
  // Takes the size in pixels that the control is now shown at as its extent.
  void FollowShownSize(SIZE pixels);
  void NotifySaved() const;

  // IOleObject
  STDMETHODIMP SetClientSite(IOleClientSite* site) override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) override { return site_.CopyTo(site); }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP Close(DWORD saveOption) override;
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** name) override {
    return Refuse(name, E_NOTIMPL);
  }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override {
    return Refuse(data, E_NOTIMPL);
  }
  STDMETHODIMP DoVerb(LONG verb, MSG* message, IOleClientSite* activeSite, LONG index, HWND parent,
                      const RECT* position) override;
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP GetUserClassID(CLSID* classId) override;
  STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
  STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override;
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) override;
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** sinks) override;
  STDMETHODIMP GetMiscStatus(DWORD aspect, DWORD* status) override;
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleControl. The control has no mnemonics, and asks for an ambient property when it needs it.
  STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
  STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
  STDMETHODIMP OnAmbientPropertyChange(DISPID) override { return S_OK; }
  STDMETHODIMP FreezeEvents(BOOL freeze) override;

 private:
  HRESULT RunVerb(LONG verb, HWND parent);

  ComPtr<IOleClientSite> site_;
  ComPtr<IOleAdviseHolder> sinks_;
  SIZE extent_;
};

}  // namespace korvo
