#include "control/ole/view_object.h"

#include <algorithm>

#include "control/ole/facets.h"
#include "platform/win32/gdi_object.h"

namespace korvo {
namespace {

// Puts the origin of `dc` at the top left corner of `bounds` and makes its unit the pixel, however
// the container had mapped it. Returns the bounds in the new coordinates.
RECT MapToPixels(HDC dc, const RECTL& bounds) {
  POINT corners[] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
  if (GetObjectType(dc) == OBJ_METADC) {
    // An old-style metafile has no pixels, and its mapping belongs to whoever plays it.
    OffsetWindowOrgEx(dc, -bounds.left, -bounds.top, nullptr);
  } else {
    LPtoDP(dc, corners, 2);
    ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                     nullptr);
  }
  return {0, 0, std::abs(corners[1].x - corners[0].x), std::abs(corners[1].y - corners[0].y)};
}

}  // namespace

void CViewObject::NotifyViewChanged() {
  const ComPtr<IAdviseSink> sink = sink_;
  if ((adviseFlags_ & ADVF_ONLYONCE) != 0) sink_.Reset();
  if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

STDMETHODIMP CViewObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc,
                               const RECTL* bounds, const RECTL*,
                               BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  if (aspect != DVASPECT_CONTENT && aspect != DVASPECT_DOCPRINT) return DV_E_DVASPECT;
  if (dc == nullptr) return E_INVALIDARG;
  return Guarded([&] {
    const ScopedDCState state(dc);
    const RECT area = MapToPixels(dc, bounds != nullptr ? *bounds : RECTL{});
    if (!IsRectEmpty(&area)) IntersectClipRect(dc, 0, 0, area.right, area.bottom);
    control_.OnDraw(dc, area);

    // A draw at another size may have read the drawing that the window is still without.
    const RECT client = control_.ClientRect();
    if (control_.Window() != nullptr && !EqualRect(&client, &area)) control_.InvalidateControl();
    return S_OK;
  });
}

STDMETHODIMP CViewObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
  return Guarded([&] {
    adviseAspects_ = aspects;
    adviseFlags_ = flags;
    sink_ = sink;
    if ((flags & ADVF_PRIMEFIRST) != 0) NotifyViewChanged();
    return S_OK;
  });
}

STDMETHODIMP CViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  // The caller may leave out any of the three.
  Return(aspects, adviseAspects_);
  Return(flags, adviseFlags_);
  sink_.CopyTo(sink);
  return S_OK;
}

STDMETHODIMP CViewObject::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) {
  return control_.Parts().embedding.GetExtent(aspect, extent);
}

}  // namespace korvo
