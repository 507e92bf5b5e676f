#pragma once

#include "control/dialogs/window.h"
#include "control/ole/property_page.h"

// The pages of the control's property sheet.
namespace korvo {

// A page that offers help unless the control's EnableHelp is 0.
class CKorvoPage : public COlePropertyPage {
 protected:
  CKorvoPage(UINT templateId, UINT titleId, DWORD helpContext)
      : COlePropertyPage(templateId, titleId), helpContext_(helpContext) {}

  CWnd Item(int id) const { return CWnd(Window()).Item(id); }

  // Between a check box and a property.
  void LoadCheck(int id, const wchar_t* property) const;
  void SaveCheck(int id, const wchar_t* property) const;

 private:
  std::wstring HelpFile() const override;
  bool OnHelp() override;

  DWORD helpContext_;
};

// The drawing's name and when its markup is read and saved.
class CGeneralPage final : public CKorvoPage {
 public:
  CGeneralPage();

 private:
  void LoadValues() override;
  bool SaveValues() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// "Configure": what is drawn, of which space, and the units of distances.
class CMyPropertyPage2 final : public CKorvoPage {
 public:
  CMyPropertyPage2();

 private:
  void LoadValues() override;
  bool SaveValues() override;
};

// "LTScale": the line-type scale that stands in for the drawing's own.
class CConfigure final : public CKorvoPage {
 public:
  CConfigure();

 private:
  void LoadValues() override;
  bool SaveValues() override;
};

}  // namespace korvo
