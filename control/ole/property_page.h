#pragma once

#include <string>
#include <vector>

#include "control/ole/module.h"
#include "platform/win32/com/com_object.h"
#include "platform/win32/com/dispatch_client.h"

namespace korvo {

// The base of a property page: a dialog template (WS_CHILD, without a caption) whose controls stand
// for properties of the objects being edited. It knows those only by their IDispatch.
class COlePropertyPage : public ComObject<IPropertyPage> {
 public:
  // IPropertyPage
  STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
  STDMETHODIMP Activate(HWND parent, const RECT* position, BOOL modal) override;
  STDMETHODIMP Deactivate() override;
  STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
  STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
  STDMETHODIMP Show(UINT command) override;
  STDMETHODIMP Move(const RECT* position) override;
  STDMETHODIMP IsPageDirty() override;
  STDMETHODIMP Apply() override;
  STDMETHODIMP Help(LPCOLESTR folder) override;
  STDMETHODIMP TranslateAccelerator(MSG* message) override;

 protected:
  // Both are resources: a dialog and a string.
  COlePropertyPage(UINT templateId, UINT titleId) : templateId_(templateId), titleId_(titleId) {}
  ~COlePropertyPage() override;

  // Null unless the page is active.
  HWND Window() const { return window_; }

  // Of the first object.
  DispatchResult GetProperty(const wchar_t* name) const;
  // Of every object in which it has another value.
  void SetProperty(const wchar_t* name, const Variant& value) const;

  // A click on a check box or radio button and a change of an edit box call this by themselves.
  void SetModifiedFlag(bool modified = true);

  // From the properties to the controls.
  virtual void LoadValues() = 0;
  // And back. False when a control holds something unfit, which the user has been told.
  virtual bool SaveValues() = 0;
  // A message of the dialog; true when it was handled.
  virtual bool OnMessage(UINT, WPARAM, LPARAM) { return false; }
  // With a help file the frame offers a Help button, which calls OnHelp.
  virtual std::wstring HelpFile() const { return {}; }
  virtual bool OnHelp() { return false; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void ShowProperties();
  SIZE MeasureTemplate() const;

  ModuleLock lock_;
  UINT templateId_;
  UINT titleId_;
  ComPtr<IPropertyPageSite> site_;
  std::vector<DispatchClient> objects_;
  HWND window_ = nullptr;
  bool modified_ = false;
  bool loading_ = false;
};

}  // namespace korvo
