/*
 * Checks the control's properties as a container sees them: that they survive saving and loading,
 * how unfit values are corrected and what a property browser is offered. The persistence tests
 * share a fixture that changes one control; most of them save it through one interface, load a
 * second control from the result and compare the two in ExpectRestored. That function also
 * activates the copy and looks at its picture, so the values must take effect and not merely read
 * back. The remaining tests make their own host.
 */
#include <gmock/gmock.h>

#include <map>

#include "tests/control/core/drawings.h"
#include "tests/support/control_host.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

// Holds text, as the PARAM tags of a web page do.
class CTextBag final : public ComObject<IPropertyBag> {
 public:
  std::map<std::wstring, std::string> values;

  STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
    const auto found = values.find(name);
    // The type asked for in the variant is ignored and text comes back whatever the property is,
    // so the control has to convert it. A missing name gives E_INVALIDARG.
    return found != values.end() ? Return(value, Variant(found->second).Detach()) : E_INVALIDARG;
  }

  STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
    // Whatever type the control writes is turned into text here; value() throws if that cannot be
    // done.
    values[name] = Variant(*value).As<std::string>().value();
    return S_OK;
  }
};

ComPtr<IStream> NewStream() {
  ComPtr<IStream> stream;
  // TRUE ties the memory to the stream, which frees it on its last release.
  CreateStreamOnHGlobal(nullptr, TRUE, stream.Put());
  return stream;
}

// Saving leaves the position at the end, and loading reads from wherever the position is. The
// pointer returned is borrowed, so the caller's ComPtr has to outlive its use.
IStream* Rewound(const ComPtr<IStream>& stream) {
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  return stream.Get();
}

class Persistence : public testing::Test {
 protected:
  Persistence() {
    for (const auto& [name, value] : changed_) {
      original.Put(name, value);
    }
    // Units is set apart from the list because it is not saved: the copy must show 0, not this 3.
    original.Put(L"Units", 3);
    SIZE extent{5000, 4000};
    original.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
    EXPECT_EQ(original.As<IPersistStreamInit>()->IsDirty(), S_OK);
  }

  void ExpectRestored() {
    EXPECT_EQ(original.As<IPersistStreamInit>()->IsDirty(), S_FALSE);
    EXPECT_EQ(copy.As<IPersistStreamInit>()->IsDirty(), S_FALSE);
    for (const auto& [name, value] : changed_) {
      // Comparing as text lets one loop serve strings, numbers and booleans alike.
      EXPECT_EQ(copy.Get<std::string>(name), value.As<std::string>()) << ToNarrow(name);
    }
    EXPECT_EQ(copy.Get<short>(L"Units"), 0);
    SIZE extent{};
    copy.As<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent);
    EXPECT_EQ(extent.cy, 4000);

    // The copy gets its window only now, after loading, so the red plate and the blue background
    // can only come from the restored DrawingName and BackColor.
    copy.Container().Activate(OLEIVERB_INPLACEACTIVATE);
    const CPicture picture = copy.Repaint();
    EXPECT_EQ(picture.At(200, 150), kRed);
    EXPECT_EQ(picture.At(350, 50), kBlue);
  }

  TempFolder folder;
  ControlHost original{{.activate = false}};
  ControlHost copy{{.activate = false}};

 private:
  // Writing the plate needs the folder, so this has to be declared below it. The list is ready
  // before the constructor's body runs, which walks through it.
  const std::vector<std::pair<const wchar_t*, Variant>> changed_ = {
      {L"DrawingName", folder.Write("plate.dxf", Plate(kRedIndex).Ascii())},
      {L"LogoName", "C:\\logo.bmp"},
      {L"EnableMenu", 0},
      {L"EnableHelp", 2},
      {L"EnableAboutBox", false},
      {L"EnableRightClickMenu", 0},
      {L"EnableMainMenu", 0},
      {L"BackColor", kBlue},
  };
};

TEST_F(Persistence, ThroughAStream) {
  const ComPtr<IStream> stream = NewStream();
  // TRUE asks the control to clear its modified flag, which ExpectRestored then checks.
  ASSERT_EQ(original.As<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
  ASSERT_EQ(copy.As<IPersistStreamInit>()->Load(Rewound(stream)), S_OK);
  ExpectRestored();
}

TEST_F(Persistence, ThroughAStorage) {
  ComPtr<IStorage> storage;
  StgCreateDocfile(ToWide(folder.PathOf("form.stg")).c_str(),
                   STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, storage.Put());
  ASSERT_EQ(OleSave(original.As<IPersistStorage>().Get(), storage.Get(), TRUE), S_OK);
  ASSERT_EQ(copy.As<IPersistStorage>()->Load(storage.Get()), S_OK);
  ExpectRestored();
}

TEST_F(Persistence, ThroughAPropertyBag) {
  const auto bag = MakeComObject<CTextBag>();
  ASSERT_EQ(original.As<IPersistPropertyBag>()->Save(bag.Get(), TRUE, TRUE), S_OK);
  // The name in the bag is EnableAbout although the property is EnableAboutBox, and false is
  // stored as the text 0.
  EXPECT_EQ(bag->values.at(L"EnableAbout"), "0");
  ASSERT_EQ(copy.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
  ExpectRestored();
}

TEST_F(Persistence, WhatAPageLeavesOutOrMisspellsGetsItsDefault) {
  const auto bag = MakeComObject<CTextBag>();
  // Text that is no number gives EnableMenu its default of 1, while "0" is converted. LogoName is
  // missing, so loading must reset it to empty and not keep the path that the fixture put there.
  bag->values = {{L"EnableMenu", "no thanks"}, {L"EnableMainMenu", "0"}};
  ASSERT_EQ(original.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
  EXPECT_EQ(original.Get<short>(L"EnableMenu"), 1);
  EXPECT_EQ(original.Get<short>(L"EnableMainMenu"), 0);
  EXPECT_EQ(original.Get<std::string>(L"LogoName"), "");
}

TEST_F(Persistence, AStreamCutAnywhereIsRefused) {
  const ComPtr<IStream> stream = NewStream();
  original.As<IPersistStreamInit>()->Save(stream.Get(), TRUE);
  ULARGE_INTEGER size{};
  original.As<IPersistStreamInit>()->GetSizeMax(&size);
  ASSERT_GT(size.QuadPart, 0u);
  // The size is compared first and lowered afterwards, so the lengths tried run from one byte
  // short of the whole down to zero. This relies on GetSizeMax giving the exact length: with a
  // larger figure the first cuts would remove nothing and the load would succeed.
  while (size.QuadPart-- > 0) {
    stream->SetSize(size);
    EXPECT_EQ(copy.As<IPersistStreamInit>()->Load(Rewound(stream)), STG_E_READFAULT);
  }
}

TEST(Properties, ADeviceNamedAsADrawingIsNeitherReadNorFetched) {
  const TempFolder folder;
  const std::string plate = folder.Write("plate.dxf", Plate(kRedIndex).Ascii());
  const char* const devices[] = {
      "C:\\temp\\com1.dwg", "AUX", "COM1:", "\\\\.\\COM1", "file:///C:/temp/lpt1.dxf", "nul.dxf",
  };
  for (const bool windowed : {true, false}) {
    ControlHost host({.activate = windowed});
    for (const char* const name : devices) {
      // A good drawing is opened before each name, so that the errors below come from that name
      // and are not left over from the one before.
      ASSERT_EQ(host.Open(plate), 0);
      host.Put(L"DrawingName", name);
      EXPECT_EQ(host.Call(L"ReDraw"), -123) << name;
      EXPECT_EQ(host.Call(L"GetLayerCount"), -123) << name;
      EXPECT_EQ(host.Get<long>(L"ReadyState"), READYSTATE_LOADED) << name;
    }
  }
}

TEST(Properties, ReadyStateFollowsLoadingAndCannotBeSet) {
  // The empty load function leaves the control neither loaded nor initialised, which is the only
  // way to see state 1 here.
  ControlHost host({.activate = false, .load = [](IOleObject&) {}});
  EXPECT_EQ(host.Get<long>(L"ReadyState"), 1);
  host.As<IPersistStreamInit>()->InitNew();
  EXPECT_EQ(host.Get<long>(L"ReadyState"), 2);
  EXPECT_EQ(host.Automation().Put(L"ReadyState", 4), CTL_E_SETNOTSUPPORTED);
}

TEST(Properties, UnfitValuesAreCorrected) {
  const TempFolder folder;
  ControlHost host;
  // The sign is dropped and the value is not refused.
  host.Put(L"Ltscale", -2.5);
  EXPECT_EQ(host.Get<double>(L"Ltscale"), 2.5);
  // With no drawing open, 5 is kept as it is, and opening one turns it into 1. Once a drawing is
  // open the same 5 is ignored, so the -1 set just before it stays.
  host.Put(L"DrawingMode", 5);
  EXPECT_EQ(host.Get<short>(L"DrawingMode"), 5);

  ASSERT_EQ(host.Open(folder.Write("plate.dxf", Plate(kRedIndex).Ascii())), 0);
  EXPECT_EQ(host.Get<short>(L"DrawingMode"), 1);
  host.Put(L"DrawingMode", -1);
  host.Put(L"DrawingMode", 5);
  EXPECT_EQ(host.Get<short>(L"DrawingMode"), -1);
  EXPECT_EQ(host.Call(L"GetTileMode"), -1);
}

// Its model would be empty, and the property says where it is shown instead.
TEST(Properties, ADrawingAllOnThePaperOpensThereAndSaysSo) {
  const TempFolder folder;
  ControlHost host;
  DxfBuilder sheet = Plate(kRedIndex);
  sheet.InPaperSpace();
  ASSERT_EQ(host.Open(folder.Write("sheet.dxf", sheet.Ascii())), 0);
  EXPECT_EQ(host.Get<short>(L"DrawingMode"), -1);
  EXPECT_EQ(host.Call(L"GetTileMode"), -1);
  EXPECT_EQ(host.Call(L"ZoomExtents", {0}), 0);
  EXPECT_EQ(host.Repaint().At(200, 150), kRed);
}

TEST(Properties, SomeChangesLeaveTheControlUnmodified) {
  // The container reports design mode, and even there these three changes must not call for a
  // save.
  ControlHost host({.userMode = false, .activate = false});
  host.Put(L"EnableHelp", 0);
  host.Put(L"LayerUICaption", "Levels");
  host.Put(L"DrawingMode", 0);
  EXPECT_EQ(host.As<IPersistStreamInit>()->IsDirty(), S_FALSE);
}

TEST(Properties, ABrowserIsOfferedChoicesAndPages) {
  ControlHost host({.activate = false});
  const auto browsing = host.As<IPerPropertyBrowsing>();
  // Sets a value and asks for the text of what the property then holds, so corrections show: 9 for
  // Units reads as 0, and -1 for EnableHelp as 2.
  const auto shown = [&](const wchar_t* name, DISPID id, short value) {
    host.Put(name, value);
    Variant text("");
    // GetDisplayString overwrites the pointer without freeing what it held, so the first string
    // has to go beforehand.
    SysFreeString(text.bstrVal);
    browsing->GetDisplayString(id, &text.bstrVal);
    return text.As<std::string>();
  };
  EXPECT_EQ(shown(L"Units", 14, 4), "4 - Architecturl");
  EXPECT_EQ(shown(L"Units", 14, 9), "0 - Fractional");
  EXPECT_EQ(shown(L"EnableHelp", 20, -1), "2 - Enable User defined");

  CALPOLESTR texts{};
  CADWORD cookies{};
  ASSERT_EQ(browsing->GetPredefinedStrings(20, &texts, &cookies), S_OK);
  ASSERT_EQ(texts.cElems, 3u);
  EXPECT_STREQ(texts.pElems[1], L"1 Enable Standard");
  Variant value;
  // A cookie belongs to the text at the same index, so cookie 1 must give the value that text 1
  // names, as a short.
  browsing->GetPredefinedValue(20, cookies.pElems[1], &value);
  EXPECT_EQ(value.vt, VT_I2);
  EXPECT_EQ(value.iVal, 1);

  CAUUID pages{};
  ASSERT_EQ(host.As<ISpecifyPropertyPages>()->GetPages(&pages), S_OK);
  ASSERT_EQ(pages.cElems, 4u);
  CLSID page{};
  browsing->MapPropertyToPage(14, &page);
  EXPECT_TRUE(page == pages.pElems[1]);
  EXPECT_EQ(browsing->MapPropertyToPage(3, &page), PERPROP_E_NOPAGEAVAILABLE);
}

}  // namespace
}  // namespace korvo::test
