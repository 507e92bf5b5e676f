/*
 * Drives the control through IDispatch as a script would and checks both its answers and what it
 * paints. The type library supplies the list of methods, which are then called by id with extreme
 * numbers and with values of no use. CallWith leaves its arguments in lastVariables and
 * AnswersSoundly reads them there, so the check has to follow the call at once. Other tests cover
 * coercion, named arguments, text results, refused views and the floating-point settings of the
 * host. The last one tests ShortList directly, without a control.
 */
#include <gmock/gmock.h>
#include <xmmintrin.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>

#include "control/ole/arguments.h"
#include "drawing/result_codes.h"
#include "tests/control/core/drawings.h"
#include "tests/support/control_host.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::Optional;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Sets the tag alone. The payload stays as the constructor of Variant left it, and callers fill it
// in where the tag needs one.
Variant OfType(VARTYPE type) {
  Variant value;
  value.vt = type;
  return value;
}

// A method as the type library declares it.
struct Signature {
  DISPID id;
  std::wstring name;
  std::vector<VARTYPE> parameters;  // VT_BYREF marks a pointer
};

std::wstring NameOf(ITypeInfo& info, DISPID member) {
  Variant name = OfType(VT_BSTR);
  info.GetDocumentation(member, &name.bstrVal, nullptr, nullptr, nullptr);
  return name.bstrVal;
}

// The methods that answer a code, which are all but AboutBox.
std::vector<Signature> DeclaredMethods(ITypeInfo& info) {
  std::vector<Signature> methods;
  FUNCDESC* function = nullptr;
  // No count is asked for: the loop ends at the first index that GetFuncDesc refuses.
  for (UINT i = 0; SUCCEEDED(info.GetFuncDesc(i, &function)); ++i) {
    Signature method{function->memid, NameOf(info, function->memid), {}};
    for (const ELEMDESC& parameter : std::span(function->lprgelemdescParam, function->cParams)) {
      const TYPEDESC& type = parameter.tdesc;
      // A pointer is described by two nested types, and the inner one tells what it points to. A
      // BSTR* thus becomes VT_BSTR | VT_BYREF, while a plain short stays VT_I2.
      method.parameters.push_back(type.vt == VT_PTR ? type.lptdesc->vt | VT_BYREF : type.vt);
    }
    // The standard id of AboutBox is negative, which is what keeps it out of the list.
    if (method.id > 0) methods.push_back(method);
    // The description belongs to the type info and is given back in each round. The signature
    // holds copies, so it stays valid afterwards.
    info.ReleaseFuncDesc(function);
  }
  return methods;
}

// The value nearest to `number` that fits a parameter.
Variant Fitted(VARTYPE type, double number) {
  // For VT_I2 the range is -32768 to 32767, so 1e300 becomes 32767 and -1e300 becomes -32768.
  // Other types that are neither text nor double get the range of a long. NaN needs its own case,
  // since clamp would hand it back unchanged. Text is either empty, for 0, or 70000 characters
  // long.
  const double limit = type == VT_I2 ? 32767.0 : 2147483647.0;
  if (type == VT_BSTR) return std::string(number == 0.0 ? 0 : 70000, 'x');
  if (type == VT_R8) return number;
  return std::isnan(number) ? 0.0 : std::clamp(number, -limit - 1, limit);
}

class Dispatch : public testing::Test {
 protected:
  // SaveRedline is among the calls: its file stays with the test rather than in the folder where
  // a user's markup of the sample is kept.
  Dispatch() { WriteProfileStringA("Korvo", "RMGDIR", folder.Path().c_str()); }
  // A null value deletes the entry, so the setting does not outlive the test and point to its
  // temporary folder.
  ~Dispatch() override { WriteProfileStringA("Korvo", "RMGDIR", nullptr); }

  // The middle of the plate is at pixel (200, 150), where tests look for red to learn whether the
  // drawing is still shown.
  void OpenPlate() { ASSERT_EQ(host.Open(folder.Write("plate.dxf", Plate(kRedIndex).Ascii())), 0); }

  HRESULT StatusOf(const wchar_t* method, std::vector<Variant> arguments) {
    return host.Automation().Call(method, std::move(arguments)).status;
  }

  ComPtr<ITypeInfo> TypeInfo() {
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(host.As<IDispatch>()->GetTypeInfo(0, 0, info.Put()), S_OK);
    return info;
  }

  // The first argument is often an index, and the others matter only when that is in range.
  DispatchResult CallWith(const Signature& method, double first, double others) {
    // The arguments point at these elements. A deque keeps its elements in place on push_back,
    // where a vector could move them and leave the earlier pointers dangling.
    std::deque<Variant>& variables = lastVariables;
    variables.clear();
    std::vector<Variant> arguments;
    for (const VARTYPE type : method.parameters) {
      // Every third argument changes sign. With others = 1e300 and five doubles the call gets
      // first, 1e300, 1e300, -1e300, 1e300.
      const double sign = arguments.size() % 3 == 0 ? -1.0 : 1.0;
      variables.push_back(Fitted(type & ~VT_BYREF, arguments.empty() ? first : sign * others));
      // Each argument goes by reference, even where the method takes a plain value, so that
      // whatever the method writes can be read from lastVariables.
      arguments.push_back(&variables.back());
    }
    return host.Automation().Invoke(method.id, DISPATCH_METHOD, arguments);
  }

  // A method that answers a code of success has neither taken nor given a number that is not
  // finite: the variables of its last call hold none.
  bool AnswersSoundly(const DispatchResult& result) const {
    if (result.status != S_OK) return false;
    const std::optional<long> code = result.value.As<long>();
    // A negative code is a refusal, and a refused call may leave the senseless numbers it was
    // given in the variables.
    if (!code || *code < 0) return true;
    return std::ranges::all_of(lastVariables, [](const Variant& variable) {
      return variable.vt != VT_R8 || std::isfinite(variable.dblVal);
    });
  }

  TempFolder folder;
  ControlHost host;
  std::deque<Variant> lastVariables;
};

TEST_F(Dispatch, TheTypeLibraryDeclaresWhatTheControlAnswersTo) {
  const ComPtr<ITypeInfo> info = TypeInfo();
  ASSERT_EQ(DeclaredMethods(*info.Get()).size(), 77u);
  // Methods and properties share the ids from 1 to 98. Each id must have a name in the library,
  // and the control must lead that name back to the same id.
  for (DISPID declared = 1; declared <= 98; ++declared) {
    std::wstring name = NameOf(*info.Get(), declared);
    LPOLESTR names[] = {name.data()};
    DISPID answered = 0;
    host.As<IDispatch>()->GetIDsOfNames(IID_NULL, names, 1, 0, &answered);
    EXPECT_EQ(answered, declared) << ToNarrow(name.c_str());
  }
  VARDESC* property = nullptr;
  // Properties are listed as variables, apart from the methods. Reading one must give exactly the
  // declared type, not merely one that converts to it.
  for (UINT i = 0; SUCCEEDED(info->GetVarDesc(i, &property)); ++i) {
    EXPECT_EQ(host.Automation().Invoke(property->memid, DISPATCH_PROPERTYGET).value.vt,
              property->elemdescVar.tdesc.vt)
        << property->memid;
    info->ReleaseVarDesc(property);
  }
}

TEST_F(Dispatch, EveryMethodSurvivesExtremeArgumentsWithAndWithoutADrawing) {
  for (const Signature& method : DeclaredMethods(*TypeInfo().Get())) {
    SCOPED_TRACE(ToNarrow(method.name.c_str()));
    for (const std::string& path : {folder.Write("empty.dxf", ""), std::string(KORVO_SAMPLE)}) {
      host.Open(path);
      // The list holds zero, a number too small for normal precision, two huge finite ones and the
      // two kinds that are not finite. The first call below uses the value as the index too; the
      // second keeps index 0, so that the other arguments get past the index check.
      for (const double extreme : {0.0, 1e-320, 1e300, -1e300, kInfinity, kNan}) {
        EXPECT_TRUE(AnswersSoundly(CallWith(method, extreme, extreme))) << extreme;
        EXPECT_TRUE(AnswersSoundly(CallWith(method, 0.0, extreme))) << extreme;
        // A number that a method took in may do its harm only in painting, so each value is
        // followed by a repaint while SCOPED_TRACE still names the method.
        host.Repaint();
      }
      // The cast gives all three items one type, without which the braced list would not compile.
      for (const VARTYPE nothing : {VT_NULL, VT_DISPATCH, VARENUM(VT_BYREF | VT_VARIANT)}) {
        const std::vector<Variant> arguments(method.parameters.size(), OfType(nothing));
        // A method without parameters has nothing to refuse and simply runs.
        EXPECT_EQ(host.Automation().Invoke(method.id, DISPATCH_METHOD, arguments).status,
                  arguments.empty() ? S_OK : DISP_E_TYPEMISMATCH);
      }
    }
  }
}

// A download that fails leaves the drawing that is shown; a file that cannot be read, the logo.
TEST_F(Dispatch, ANameOfAnyLengthOrKindThatLeadsNowhereIsGivenUp) {
  const std::pair<std::string, bool> starts[] = {
      {"", false},
      {"C:\\", false},
      {"\\\\server\\", false},
      {"file:///", false},
      {"http://127.0.0.1:1/", true},
      {"://", true},
  };
  for (const auto& [start, isUrl] : starts) {
    for (const std::size_t length : {0, 300, 2070, 70000}) {
      // Opened anew in each round, because a file that could not be read has replaced the plate by
      // the logo.
      OpenPlate();
      EXPECT_EQ(host.Open(start + std::string(length, 'x') + ".dxf"), isUrl ? 0 : -123)
          << start << length;
      // For a URL, Open answers 0 although nothing arrives, so only the pixel shows that the plate
      // stayed.
      EXPECT_EQ(host.Repaint().At(200, 150) == kRed, isUrl) << start << length;
    }
  }
}

TEST_F(Dispatch, PaintsWithAnyLinetypeScale) {
  ASSERT_EQ(host.Open(KORVO_SAMPLE), 0);
  host.Put(L"EnableLtscale", true);
  for (const double scale : {1e-320, 1e300, kInfinity, kNan, 0.0}) {
    host.Put(L"Ltscale", scale);
    host.Repaint();
  }
  // The last scale put was 0.0, yet 1.0 is read back: zero is not kept as a scale.
  EXPECT_EQ(host.Get<double>(L"Ltscale"), 1.0);
}

TEST_F(Dispatch, ArgumentsAreCoercedOrRefusedWithTheStandardCodes) {
  OpenPlate();
  Variant missing = OfType(VT_ERROR);
  // This pair of tag and code is how Automation marks an argument that the caller left out.
  missing.scode = DISP_E_PARAMNOTFOUND;
  double wrongType = 0.0;

  // Names are matched without regard to case, 0.4 is rounded to index 0, and the text is read as a
  // number.
  EXPECT_EQ(StatusOf(L"zoomscale", {0.4, "2.5"}), S_OK);
  EXPECT_EQ(StatusOf(L"Explode", {}), DISP_E_UNKNOWNNAME);
  // Units exists, but as a property, so calling it as a method gives another code than an unknown
  // name does.
  EXPECT_EQ(StatusOf(L"Units", {}), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(StatusOf(L"ZoomScale", {0}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(StatusOf(L"ZoomScale", {0, "twice"}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(StatusOf(L"ZoomScale", {0, missing}), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(StatusOf(L"ZoomScale", {kNan, 2}), DISP_E_OVERFLOW);
  // One more than the largest short.
  EXPECT_EQ(StatusOf(L"SetTileMode", {32768}), DISP_E_OVERFLOW);
  EXPECT_EQ(StatusOf(L"GoodTimes", {0, "never"}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(StatusOf(L"GetDrawingVersion", {&wrongType}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(StatusOf(L"GetDrawingVersion", {static_cast<BSTR*>(nullptr)}), DISP_E_TYPEMISMATCH);
}

TEST_F(Dispatch, ArgumentsMayBeNamedAndTheUnfitOneIsPointedOut) {
  OpenPlate();
  const auto dispatch = host.As<IDispatch>();
  // The member comes first and its parameters after it. GetIDsOfNames fills ids in the same order.
  const wchar_t* names[] = {L"ZoomScale", L"lVPortNo", L"dScale"};
  std::array<DISPID, 3> ids{};
  ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names), 3, 0, ids.data()),
            S_OK);

  std::array<Variant, 2> arguments = {0, 2.0};
  // Both arguments are named, so arguments[0] belongs to ids[1] and arguments[1] to ids[2].
  // Arguments without names would have to stand in reverse order.
  DISPPARAMS parameters{arguments.data(), &ids[1], 2, 2};
  Variant result;
  // No argument has index 9, so the 1 expected below must have been written by Invoke.
  UINT unfit = 9;
  const auto invoke = [&] {
    return dispatch->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr,
                            &unfit);
  };
  EXPECT_EQ(invoke(), S_OK);
  EXPECT_EQ(result.As<short>(), 0);
  arguments[1] = "twice";
  EXPECT_EQ(invoke(), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(unfit, 1u);
}

TEST_F(Dispatch, TextGoesToATypedPointerAsBytesAndToAVariantAsUtf16) {
  OpenPlate();
  Variant typed("before");
  Variant variable("before");
  long color = 0;
  short linetype = 0;
  short frozen = 0;
  const auto getLayer = [&](int index, Variant name) {
    return host.Call(L"GetLayerInfo", {index, name, &color, &linetype, &frozen});
  };
  // The drawing has layer 0 at index 0 and PLATE at index 1. Index 2 is past the end, and the name
  // must then stay as it was.
  EXPECT_EQ(getLayer(2, &typed.bstrVal), -211);
  EXPECT_EQ(typed.As<std::string>(), "before");

  EXPECT_EQ(getLayer(1, &typed.bstrVal), 0);
  // The BSTR holds one byte per character, so PLATE takes 5 bytes. SysStringLen would count 2 wide
  // characters, hence the length in bytes.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(typed.bstrVal), SysStringByteLen(typed.bstrVal)),
            "PLATE");
  EXPECT_EQ(getLayer(1, &variable), 0);
  EXPECT_STREQ(variable.bstrVal, L"PLATE");
  EXPECT_EQ(color, kRedIndex);
}

TEST_F(Dispatch, BlocksAreToldApartByKind) {
  DxfBuilder dxf;
  dxf.BeginBlock("DOOR").EndBlock().BeginBlock("*U1").EndBlock().BeginBlock("*D2").EndBlock();
  ASSERT_EQ(host.Open(folder.Write("blocks.dxf", dxf.Ascii())), 0);
  std::map<std::string, long> kinds;
  const long count = host.Call(L"GetBlockCount");
  Variant name;
  for (long index = 0; index < count; ++index) {
    const long kind = host.Call(L"GetBlockName", {index, &name});
    kinds[name.As<std::string>().value()] = kind;
  }
  // GetBlockName answers the kind as its code. The star alone does not decide it: *U1 gives 1, but
  // *D2 gives 0 like DOOR.
  EXPECT_EQ(kinds, (std::map<std::string, long>{{"DOOR", 0}, {"*U1", 1}, {"*D2", 0}}));
  EXPECT_EQ(host.Call(L"GetBlockName", {count, &name}), -123);
  EXPECT_EQ(host.Call(L"ShowBlock", {0, false}), 1);
  EXPECT_EQ(host.Call(L"ShowBlock", {0, true}), 0);
}

// A script is refused a view that world and screen could not follow, in perspective too, and the
// view it had stays.
TEST_F(Dispatch, AViewThatWouldLoseTheMappingIsRefused) {
  OpenPlate();
  double distance = 0.0;
  Variant text;
  const auto measured = [&] {
    return host.Call(L"MeasureDistance", {0, 0, 0, 50, 0, &distance, &text});
  };
  EXPECT_EQ(host.Call(L"Pan", {0, 1e300, 1e300}), kErrorGeneral);
  // Nothing overflows at 1e15, so a check for finite results alone would not refuse this one.
  EXPECT_EQ(host.Call(L"Pan", {0, 1e15, 1e15}), kErrorGeneral);
  ASSERT_EQ(host.Call(L"SetPerspectiveMode", {0, 1}), 0);
  // Each coordinate is finite, but the square of 1e308 is not, so a length computed the plain way
  // would be infinite.
  const std::array<double, 3> kLost[] = {
      {1e308, 1e308, 1e308}, {-1e308, 1e308, 1e308}, {1e308, 0, 0}};
  for (const auto& [x, y, z] : kLost) {
    EXPECT_EQ(host.Call(L"SetViewPoint", {0, x, y, z}), kErrorGeneral) << x << " " << y;
  }
  EXPECT_EQ(host.Call(L"ZoomExtents", {0}), 0);
  // Measuring and painting after the refusals show that the mapping still works, first in
  // perspective and then without it.
  EXPECT_EQ(measured(), 0);
  EXPECT_GT(distance, 0.0);
  EXPECT_EQ(host.Call(L"SetPerspectiveMode", {0, 0}), 0);
  EXPECT_EQ(host.Repaint().At(200, 150), kRed);
}

// Automation makes True of any number but 0, but one that is not finite is no value at all.
TEST_F(Dispatch, ANumberThatIsNotFiniteIsNoTruthValue) {
  DxfBuilder dxf;
  dxf.BeginBlock("DOOR").EndBlock();
  ASSERT_EQ(host.Open(folder.Write("door.dxf", dxf.Ascii())), 0);
  EXPECT_EQ(host.Call(L"ShowBlock", {0, false}), 1);
  for (const double senseless : {kNan, kInfinity, -kInfinity}) {
    SCOPED_TRACE(senseless);
    EXPECT_EQ(host.Call(L"ShowBlock", {0, senseless}), kErrorGeneral);
    for (const wchar_t* property : {L"SaveRedlineOnExit", L"QtextMode", L"EnableLtscale"}) {
      // False is put first as the value that must survive. NaN compares unequal to 0, so a bare
      // test against zero would turn the property True.
      host.Put(property, false);
      host.Put(property, senseless);
      EXPECT_FALSE(host.Get<bool>(property)) << ToNarrow(property);
    }
  }
  // 0.5 answers 0, as True does. Rounded to a whole number first, it might have counted as False.
  EXPECT_EQ(host.Call(L"ShowBlock", {0, 0.5}), 0);
  EXPECT_EQ(host.Call(L"ShowBlock", {0, false}), 1);
}

TEST_F(Dispatch, AHostThatTrapsFloatingPointExceptionsGetsNoneAndKeepsItsSettings) {
  OpenPlate();
  const unsigned usual = _mm_getcsr();
  // A cleared mask bit makes the processor trap. The sticky exception flags are cleared too, so
  // that no earlier one is left over.
  const unsigned trapping =
      usual & ~(_MM_MASK_INVALID | _MM_MASK_DIV_ZERO | _MM_MASK_OVERFLOW | _MM_EXCEPT_MASK);
  _mm_setcsr(trapping);
  host.Call(L"ZoomScale", {0, kNan});
  host.Call(L"SetViewPoint", {0, 1e300, 1e300, 1e300});
  RedrawWindow(host.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const unsigned afterwards = _mm_getcsr();
  // The usual settings return before the check, so that the test framework does not run with traps
  // on.
  _mm_setcsr(usual);
  // Sticky flags may have been set meanwhile and are left out; the masks must be just those the
  // host chose.
  EXPECT_EQ(afterwards & ~_MM_EXCEPT_MASK, trapping);
}

TEST(ShortList, TrustsATypedPointerAndMeasuresWhatAScriptGives) {
  const auto first = [](const Variant& argument, short count) {
    ShortList list;
    EXPECT_EQ(list.Bind(argument, LOCALE_INVARIANT), S_OK);
    return list.First(count);
  };
  short typed[] = {4, 5, 6};
  // A bare pointer does not tell how many elements follow, so the count is believed. Only a
  // negative count or a null pointer gives none.
  EXPECT_THAT(first(typed, 3), Optional(ElementsAre(4, 5, 6)));
  EXPECT_FALSE(first(typed, -1));
  EXPECT_FALSE(first(static_cast<short*>(nullptr), 1));

  Variant single(short{7});
  // A variable that holds one number counts as a list of one, and asking for two gives none.
  EXPECT_THAT(first(&single, 1), Optional(ElementsAre(7)));
  EXPECT_FALSE(first(&single, 2));

  Variant array = OfType(VT_ARRAY | VT_VARIANT);
  // The lower bound is 1, so the elements must be found by position and not by an index from 0.
  // Both are converted on the way: 8.0 to 8 and the text to 9.
  array.parray = SafeArrayCreateVector(VT_VARIANT, 1, 2);
  static_cast<Variant*>(array.parray->pvData)[0] = 8.0;
  static_cast<Variant*>(array.parray->pvData)[1] = "9";
  EXPECT_THAT(first(&array, 2), Optional(ElementsAre(8, 9)));
  EXPECT_FALSE(first(&array, 3));
}

}  // namespace
}  // namespace korvo::test
