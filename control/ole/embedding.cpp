/*
 * Implements the embedding side of a control: the container sets a site, runs verbs, negotiates
 * the extent and at last closes the object. Activation is left to the in-place object, and events
 * to the event source. The extent is kept in hundredths of a millimetre, and a real change to it
 * marks the control as modified. Advise sinks are kept by OLE's own holder, which also tells them
 * of saving and closing.
 */
#include "control/ole/embedding.h"

#include "control/ole/facets.h"
#include "platform/win32/com/himetric.h"

namespace korvo {

CEmbedding::CEmbedding(COleControl& control)
    : Facet(control), extent_(PixelsToHimetric(control.Class().initialSize)) {
  if (FAILED(CreateOleAdviseHolder(sinks_.Put()))) throw std::bad_alloc();
}

DispatchResult CEmbedding::Ambient(DISPID property) const {
  // Ambient properties belong to the container, which offers them through the IDispatch of its
  // client site.
  return DispatchClient(Query<IDispatch>(site_)).Invoke(property, DISPATCH_PROPERTYGET);
}

void CEmbedding::NotifySaved() const {
  sinks_->SendOnSave();
}

STDMETHODIMP CEmbedding::SetClientSite(IOleClientSite* site) {
  return Guarded([&] {
    // Runs while the old site is still held, so that deactivation can deal with the container that
    // activated the control. Setting the same site again leaves the control active.
    if (site != site_.Get()) control_.Parts().inPlace.InPlaceDeactivate();
    site_ = site;
    return S_OK;
  });
}

STDMETHODIMP CEmbedding::Close(DWORD saveOption) {
  return Guarded([&] {
    control_.Parts().inPlace.InPlaceDeactivate();
    // SaveObject calls into the container, which may replace site_ before it returns; this copy
    // keeps the site alive until then.
    const ComPtr<IOleClientSite> site = site_;
    if (site && saveOption != OLECLOSE_NOSAVE && control_.IsModified()) site->SaveObject();
    // Comes after the save, so that sinks hear of the closing when the container has had its
    // chance to store the object.
    sinks_->SendOnClose();
    return S_OK;
  });
}

STDMETHODIMP CEmbedding::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent, const RECT*) {
  return Guarded([&] { return RunVerb(verb, parent); });
}

HRESULT CEmbedding::RunVerb(LONG verb, HWND parent) {
  CInPlaceObject& inPlace = control_.Parts().inPlace;
  switch (verb) {
    case OLEIVERB_INPLACEACTIVATE:
      return inPlace.Activate();
    case kVerbEdit:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE:
      return inPlace.UIActivate();
    case OLEIVERB_HIDE:
      return inPlace.InPlaceDeactivate();
    case OLEIVERB_DISCARDUNDOSTATE:
      return S_OK;
    case kVerbProperties:
    case OLEIVERB_PROPERTIES:
      // A success code, so a caller that tests only for failure carries on although no second
      // dialog was opened.
      if (control_.IsModal()) return OLEOBJ_S_CANNOT_DOVERB_NOW;
      if (control_.OnProperties(parent)) control_.InvalidateControl();
      return S_OK;
    default:
      if (verb < 0) return E_NOTIMPL;
      // An unknown verb from zero upwards acts as the primary one, and the answer says so: verb 7
      // activates the user interface and returns OLEOBJ_S_INVALIDVERB. The recursion ends at once,
      // since kVerbEdit has the value of OLEIVERB_PRIMARY. Unknown negative verbs are refused.
      const HRESULT status = RunVerb(OLEIVERB_PRIMARY, parent);
      return FAILED(status) ? status : OLEOBJ_S_INVALIDVERB;
  }
}

STDMETHODIMP CEmbedding::EnumVerbs(IEnumOLEVERB** verbs) {
  if (verbs == nullptr) return E_POINTER;
  // The list comes from the registry entries of the class, not from the switch in RunVerb, so the
  // two have to be kept in step.
  return OleRegEnumVerbs(control_.GetClassID(), verbs);
}

STDMETHODIMP CEmbedding::GetUserClassID(CLSID* classId) {
  return Return(classId, control_.GetClassID());
}

STDMETHODIMP CEmbedding::GetUserType(DWORD, LPOLESTR* name) {
  if (name == nullptr) return E_POINTER;
  return Guarded([&] { return Return(name, AllocateTaskText(control_.UserTypeName())); });
}

// The window follows when the container moves it with SetObjectRects, and the extent follows that.
STDMETHODIMP CEmbedding::SetExtent(DWORD aspect, SIZEL* extent) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (extent == nullptr) return E_POINTER;
  if (extent->cx < 0 || extent->cy < 0) return E_INVALIDARG;
  // A container may repeat the current extent; returning here keeps that from marking the control
  // as modified.
  if (extent->cx == extent_.cx && extent->cy == extent_.cy) return S_OK;
  return Guarded([&] {
    extent_ = *extent;
    control_.SetModifiedFlag();
    control_.InvalidateControl();
    return S_OK;
  });
}

// An extent that already comes to these pixels stays to the hundredth as the container gave it.
void CEmbedding::FollowShownSize(SIZE pixels) {
  if (pixels.cx < 0 || pixels.cy < 0) return;
  // Compared in pixels because the conversion is coarse: at 96 dpi a pixel is about 26 hundredths
  // of a millimetre. Storing the converted size each time would replace the container's exact
  // figure and mark the control as modified for nothing.
  const SIZE current = HimetricToPixels(extent_);
  if (current.cx == pixels.cx && current.cy == pixels.cy) return;
  extent_ = PixelsToHimetric(pixels);
  control_.SetModifiedFlag();
}

STDMETHODIMP CEmbedding::GetExtent(DWORD aspect, SIZEL* extent) {
  return aspect == DVASPECT_CONTENT ? Return(extent, extent_) : DV_E_DVASPECT;
}

STDMETHODIMP CEmbedding::Advise(IAdviseSink* sink, DWORD* cookie) {
  if (sink == nullptr || cookie == nullptr) return E_POINTER;
  return sinks_->Advise(sink, cookie);
}

STDMETHODIMP CEmbedding::Unadvise(DWORD cookie) {
  return Guarded([&] { return sinks_->Unadvise(cookie); });
}

STDMETHODIMP CEmbedding::EnumAdvise(IEnumSTATDATA** sinks) {
  return sinks != nullptr ? sinks_->EnumAdvise(sinks) : E_POINTER;
}

STDMETHODIMP CEmbedding::GetMiscStatus(DWORD, DWORD* status) {
  return Return(status, control_.Class().miscStatus);
}

STDMETHODIMP CEmbedding::GetControlInfo(CONTROLINFO* info) {
  return Return(info, CONTROLINFO{sizeof(CONTROLINFO), nullptr, 0, 0});
}

STDMETHODIMP CEmbedding::FreezeEvents(BOOL freeze) {
  control_.Parts().events.Freeze(freeze != FALSE);
  return S_OK;
}

}  // namespace korvo
