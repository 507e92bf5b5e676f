#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "control/ole/control_class.h"
#include "control/ole/dispatch_map.h"
#include "control/ole/prop_exchange.h"

namespace korvo {

// One entry of the list that a property browser offers for a property.
struct PredefinedString {
  const wchar_t* text;
  DWORD cookie;
};

// The base of a windowed ActiveX control. Its COM interfaces are separate objects, the facets,
// which call the virtual functions below.
//
// Every call from outside runs under Guarded, so the control outlives it. Its window and its site
// may be gone after anything that lets the host run: an event, a dialog, a menu.
class COleControl {
 public:
  class ModalScope;
  struct Facets;

  COleControl(const COleControl&) = delete;
  COleControl& operator=(const COleControl&) = delete;

  // Puts a new control under the rule of its reference count, as a part of `outer` if that is not
  // null. Returns its own IUnknown.
  ComPtr<IUnknown> Start(IUnknown* outer);

  const ControlClass& Class() const { return class_; }
  REFCLSID GetClassID() const { return class_.names.classId; }
  std::wstring UserTypeName() const { return LoadText(class_.names.userTypeNameId); }
  // The IUnknown by which the container knows the control.
  IUnknown* Identity() const { return identity_; }
  Facets& Parts() const { return *facets_; }

  // The container. Null without one.
  ComPtr<IOleClientSite> GetClientSite() const;
  bool AmbientUserMode() const;
  OleColor AmbientBackColor() const;

  // The window, which exists while the control is active in place.
  HWND Window() const;
  // Empty without a window.
  RECT ClientRect() const;
  void InvalidateControl();
  void LockInPlaceActive(bool lock);
  // Leaves the active state and enters it again, with a new window.
  void ReactivateInPlace();

  // The sum of the keys that are down: 1 Shift, 2 Ctrl, 4 Alt.
  static short GetShiftState();
  // Nothing is fired while the container has frozen events.
  void FireEvent(DISPID event, const std::vector<Variant>& arguments = {});
  // Tells the container's property browser.
  void NotifyPropertyChanged(DISPID property);

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  // The stock properties. Changing the ready state fires no event.
  OleColor GetBackColor() const { return backColor_; }
  void SetBackColor(OleColor color);
  static COLORREF TranslateColor(OleColor color);
  long GetReadyState() const { return readyState_; }
  void SetReadyState(READYSTATE state) { readyState_ = state; }

  // Whether a ModalScope exists.
  bool IsModal() const { return modalDepth_ > 0; }
  void MessageBoxOk(const std::string& text, const std::optional<std::string>& caption = {});

  virtual DispatchMap GetDispatchMap() const = 0;
  // Paints all of `bounds`, which is in pixels. The context need not be the window's.
  virtual void OnDraw(HDC dc, const RECT& bounds) = 0;
  // Loads, saves or resets. The base exchanges the extent and BackColor.
  virtual void DoPropExchange(CPropExchange& exchange);

  // A message of the window, after the framework has seen to focus and activation. None: the
  // default handling.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // A queued message while the control is UI-active; true consumes it.
  virtual bool PreTranslateMessage(MSG&) { return false; }

  virtual void OnBackColorChanged() {}
  // The last ModalScope has ended.
  virtual void OnModalEnd() {}
  // Runs the property sheet; `parent` may be null. The base answers whether it could be shown.
  virtual bool OnProperties(HWND parent);
  // The sheet for a container that has none of its own.
  virtual bool ShowPropertyFrame(HWND owner) = 0;
  virtual std::vector<CLSID> GetPropPageIDs() const = 0;

  // For property browsers. None or empty leaves the matter to the browser.
  virtual std::optional<std::wstring> OnGetDisplayString(DISPID property) const = 0;
  virtual std::span<const PredefinedString> OnGetPredefinedStrings(DISPID property) const = 0;
  virtual std::optional<Variant> OnGetPredefinedValue(DISPID property, DWORD cookie) const = 0;
  virtual std::optional<CLSID> OnMapPropertyToPage(DISPID property) const = 0;

 protected:
  explicit COleControl(const ControlClass& controlClass);
  virtual ~COleControl();

 private:
  // The IUnknown that does not delegate to an aggregating object.
  class InnerUnknown final : public IUnknown {
   public:
    explicit InnerUnknown(COleControl& control) : control_(control) {}
    STDMETHODIMP QueryInterface(REFIID id, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

   private:
    COleControl& control_;
    ULONG references_ = 0;
  };

  ModuleLock lock_;
  const ControlClass& class_;
  InnerUnknown inner_{*this};
  IUnknown* identity_ = &inner_;
  std::unique_ptr<Facets> facets_;

  OleColor backColor_;
  READYSTATE readyState_ = READYSTATE_LOADING;
  bool modified_ = false;
  int modalDepth_ = 0;
};

// Surrounds a dialog: keeps the control alive and has the container disable its modeless
// windows. Scopes nest.
class COleControl::ModalScope {
 public:
  explicit ModalScope(COleControl& control);
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

  // The window to own a dialog: the host's top-level one, which outlives the control's.
  HWND Owner() const;

 private:
  ComPtr<IUnknown> alive_;
  COleControl& control_;
  ComPtr<IOleInPlaceFrame> frame_;
};

}  // namespace korvo
