/*
 * Plays the container's part in the OLE dialogue with one control. The control learns its window,
 * frame and rectangle from GetWindowContext, reads ambient properties through Invoke, and reports
 * through SetActiveObject when it takes or gives up the keyboard. The object stored there is what
 * the container's message handling asks for through ActiveObject. Notifications that need no
 * action are answered with S_OK, and services that the host does not offer with a refusal.
 */
#pragma once

#include <map>

#include "platform/win32/com/com_object.h"
#include "platform/win32/com/variant.h"

namespace korvo::host {

// An IDispatch that is called by number only, as ambient properties and events are.
template <typename... Others>
class CNumberedDispatch : public ComObject<IDispatch, Others...> {
 public:
  // No type information is announced, in keeping with the refusal in GetTypeInfo. The three
  // methods are final, which leaves a derived class just Invoke to write.
  STDMETHODIMP GetTypeInfoCount(UINT* count) final { return Return(count, 0); }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) final { return Refuse(info, E_NOTIMPL); }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) final { return E_NOTIMPL; }
};

// What a container shows to one control: a place that fills a window, the frame around it, and the
// ambient properties. It has no menus, tool bars or documents to share.
class CSite
    : public CNumberedDispatch<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame, IOleControlSite> {
 public:
  // The window is borrowed: the site neither creates nor destroys it.
  explicit CSite(HWND window) : window_(window) {}

  // User mode tells the control that it is running, not being designed. Further properties can be
  // added by number; they should be there before the control asks.
  std::map<DISPID, Variant> ambients = {{DISPID_AMBIENT_USERMODE, true}};

  // The control while it is UI-active, and so has the first choice of keys.
  ComPtr<IOleInPlaceActiveObject> ActiveObject() const { return activeObject_; }

  // IDispatch
  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                      UINT*) override {
    // Neither the kind of call nor the arguments are looked at. A property that is not in the map
    // gives DISP_E_MEMBERNOTFOUND, on which a control falls back to its own default. The caller
    // gets a copy, which it has to clear.
    const auto ambient = ambients.find(member);
    if (ambient == ambients.end() || result == nullptr) return DISP_E_MEMBERNOTFOUND;
    return VariantCopy(result, &ambient->second);
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  // Without a moniker nothing can link to the embedded object.
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** name) override {
    return Refuse(name, E_NOTIMPL);
  }
  STDMETHODIMP GetContainer(IOleContainer** container) override {
    return Refuse(container, E_NOINTERFACE);
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* window) override { return Return(window, window_); }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  // Gives the control the whole client area, with a clip rectangle that cuts nothing off. The null
  // document window says that the frame is also the document window. In `info` the caller's size
  // field is kept, and the frame has no accelerator table.
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) override {
    GetClientRect(window_, position);
    *clip = *position;
    *document = nullptr;
    *info = {info->cb, FALSE, window_, nullptr, 0};
    // Site and frame are this same object; the control gets a reference of its own to release.
    return ComPtr<IOleInPlaceFrame>(this).CopyTo(frame);
  }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return S_OK; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  // A control that asks for another rectangle gets no SetObjectRects call in return, so it stays
  // where the container put it.
  STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }

  // IOleInPlaceFrame
  STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  // Toolbars of the control find no room in the frame.
  STDMETHODIMP RequestBorderSpace(const RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(const RECT*) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
    // Null arrives when the control stops being UI-active. The container then sends messages
    // straight to their windows and no longer passes the focus on to the child.
    activeObject_ = object;
    return S_OK;
  }
  STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE says that the frame has no use for the key, which leaves it to the control. The
  // overload below, for IOleControlSite, answers the same.
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

  // IOleControlSite
  STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
  STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
  STDMETHODIMP GetExtendedControl(IDispatch** control) override {
    return Refuse(control, E_NOTIMPL);
  }
  STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
  STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
  STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

 private:
  HWND window_;
  ComPtr<IOleInPlaceActiveObject> activeObject_;
};

}  // namespace korvo::host
