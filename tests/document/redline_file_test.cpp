/*
 * Takes markup, views, layers and viewer settings through redline files on a real disk, and checks
 * what lies there when a file is cut short, changed by another viewer, full, or impossible to
 * write. The fixture's Show opens and paints a drawing, tests change it through Markup(), State()
 * and settings_, and the file is written by WriteRedlineFile, by Close, or by the paint in the
 * next Show. Tests then compare bytes and file names in markupFolder_, or show the drawing again
 * to see what comes back. Document, settings and environment variables carry over from step to
 * step, so the order of closing, editing a file and showing matters.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "document/drawing_doc.h"
#include "drawing/queries.h"
#include "drawing/views/named_view.h"
#include "drawing/views/zoom.h"
#include "platform/byte_writer.h"
#include "platform/path.h"
#include "tests/support/dxf_builder.h"
#include "tests/support/recording_dc.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kCream = Rgb(255, 250, 220);

// Translates no colour, so the value a test puts in color is the one it can expect in the file and
// from GetBackgroundColor.
struct PlainBackColor final : CBackColorSource {
  OleColor GetBackColor() const override { return color; }
  void SetBackColor(OleColor value) override { color = value; }
  ColorRef TranslateColor(OleColor value) const override { return value; }

  OleColor color = kWhite;
};

// Answers the prompts with values that HasTheDocumentedLayout finds again in the bytes: an empty
// note with a font and right justification, and a link without a font. The font's numbers differ
// from each other, so that two swapped fields would show.
struct FixedAnswers final : CRedlinePrompts {
  std::optional<RedlineNote> AskForNote(const RedlineNote&) override {
    const LogFont font{-13, 1, 2, 3, 700, 4, 5, 6, 7, 8, 9, 10, 11, {"Arial"}};
    return RedlineNote{"", font, Justification::kRight};
  }
  std::optional<RedlineLink> AskForLink() override { return RedlineLink{"See", {}, "there.html"}; }
};

// Gives a link with a target of the test's choosing. A note is declined, as if the user had
// cancelled.
struct LinkAnswer final : CRedlinePrompts {
  explicit LinkAnswer(std::string target) : target(std::move(target)) {}
  std::optional<RedlineNote> AskForNote(const RedlineNote&) override { return std::nullopt; }
  std::optional<RedlineLink> AskForLink() override { return RedlineLink{"See", {}, target}; }
  std::string target;
};

// The disk takes only so many bytes of any file.
class ScopedFullDisk {
 public:
  // SIGXFSZ is ignored because its default action ends the process; ignored, it lets a write past
  // the limit fail with an error that the code under test can handle. Only the soft limit is
  // lowered. The hard limit stays, or an unprivileged process could not raise the soft one again.
  explicit ScopedFullDisk(rlim_t room) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit small{room, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~ScopedFullDisk() {
    // The limit goes back first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit limit_{};
  sighandler_t handler_;
};

// The drawing that most tests start from. Its tile has a height of 10, which tests look for when a
// stored view must not be applied. Layer 0 is "0" and layer 1 is WALLS, and DASHED is linetype 1;
// tests use these indices, so new entries belong at the end.
DxfBuilder Plan() {
  DxfBuilder dxf;
  dxf.ActiveViewport({5, 4}, 10, 2).Linetype("CONTINUOUS").Linetype("DASHED", {1, -1});
  dxf.Layer("0").Layer("WALLS", 1).Line({0, 0}, {10, 8}).On("WALLS");
  return dxf;
}

// Gives each test its own folders, settings and document. Redline files go to markupFolder_, apart
// from the drawings, so a listing of that folder shows what the code under test has left behind.
class RedlineFile : public testing::Test {
 protected:
  RedlineFile() { setenv("KORVO_RMGDIR", markupFolder_.Path().c_str(), 1); }
  // Closing can still write a redline file, so it comes before the variable that names the folder
  // is taken away.
  ~RedlineFile() override {
    document_.Close();
    unsetenv("KORVO_RMGDIR");
    unsetenv("KORVOFARLOOK32_RMGSAVEDIR");
  }

  // As the control does it: the name changes first, and the old drawing closes at the next paint.
  // Without a drawing a test cannot go on, so each call is wrapped in ASSERT_NO_FATAL_FAILURE.
  void Show(const std::string& path, DrawingSource source = DrawingSource::kLocalFile) {
    // A download has its name from the address and its bytes from a local path. The two differ on
    // purpose: Kv1.tmp shown as a download carries the name plan.dxf.
    settings_.drawingName = source == DrawingSource::kDownload ? "http://host/plan.dxf" : path;
    document_.Open(path, source);
    // Strokes of earlier paints are dropped, so that dc_ holds what this Draw records.
    dc_.Clear();
    ASSERT_TRUE(document_.Draw(dc_, {0, 0, 400, 200}));
  }

  // Leaves plan.rmf with one line in it, and gives its bytes.
  std::string SaveOneLine() {
    Show(plan_);
    // A failed ASSERT in Show returns from Show alone. Without this check the next line would use
    // a drawing that is not there.
    if (HasFatalFailure()) return "";
    Markup().AddLine({0, 0}, {100, 100});
    document_.Close();
    return markupFolder_.Read("plan.rmf");
  }

  // A hyperlink area, as the user builds it.
  void AddLink(const std::string& target) {
    // The user's answer is asked for on button up, so it only has to outlive this call.
    LinkAnswer user(target);
    Markup().BeginNew(RedlineType::kHyperlink, dc_);
    Markup().OnLButtonDown({10, 10}, dc_);
    Markup().OnMouseMove({90, 40}, true, dc_);
    Markup().OnLButtonUp(dc_, user);
  }

  // Markup() and State() go through the document's present drawing, so they need one that Show has
  // painted. A reference taken from them should not be kept across a Close or another Show.
  CRedlineManager& Markup() { return document_.Drawing()->Redlines(); }
  CDrawingState& State() { return document_.Drawing()->State(); }

  // Lists one level only, and a folder inside counts as a name. The order of directory entries is
  // not specified, so a test that expects more than one name compares them unordered.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(markupFolder_.Path())) {
      names.push_back(entry.path().filename());
    }
    return names;
  }

  // The order of these members matters: plan_ is written into drawings_, and document_ is built on
  // settings_ and backColor_. Being destroyed in reverse, document_ goes before the things it
  // uses.
  TempFolder drawings_;
  TempFolder markupFolder_;
  const std::string plan_ = drawings_.Write("plan.dxf", Plan().Ascii());
  ViewerSettings settings_;
  PlainBackColor backColor_;
  CDrawingDoc document_{settings_, backColor_};
  CRecordingDC dc_;
};

// Builds the expected file by hand, byte for byte, and compares it with the written one. A change
// that fails here also changes how files already on users' disks are read.
TEST_F(RedlineFile, HasTheDocumentedLayout) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  settings_.ltscale = 2.5;
  settings_.enableLtscale = true;
  settings_.drawUcsIcon = false;
  backColor_.color = 0x80000005;
  // The numbers differ from field to field, so that a field written in the wrong place cannot pass
  // unnoticed.
  const View view{20, 1.5, {1, 2}, {3, 4, 5}, {6, 7, 8}, 35, 9, 10, 0.25, true, {11, 12}};
  State().tiles.GetAt(0).view = view;
  State().namedViews.push_back({"DOOR", view, 30, true});
  LayerRecord& walls = State().layers.GetAt(1);
  walls.color = -3;
  walls.flags = 1;
  walls.linetype = 1;

  // Show paints 400 by 200, and the file holds fractions of that size. So a becomes 0.25, 0.5 and
  // b becomes 0.75, 1.0.
  const Point a{100, 100};
  const Point b{300, 200};
  const Point chain[] = {a, b};
  Markup().AddLine(a, b);
  Markup().AddPolyLine(chain);
  // The circle and the cloud reach 200 to the right of a, to (300, 100), which is stored as 0.75,
  // 0.5. That is why these two expect 0.5 as their last number.
  Markup().AddCircle(a, 200);
  Markup().AddCloud(a, 200);
  Markup().AddBox(a, b);
  Markup().AddText(a, b, "Why?");
  Markup().AddHighlight(a, b);
  Markup().AddLeader(chain);
  Markup().AddFreehandCloud(chain);
  FixedAnswers user;
  // The nine calls above took positions 0 to 8, so the hyperlink area gets 9 and the text 10. The
  // trailer refers to position 9.
  for (const RedlineType type : {RedlineType::kHyperlink, RedlineType::kText}) {
    Markup().BeginNew(type, dc_);
    Markup().OnLButtonDown(a, dc_);
    Markup().OnMouseMove(b, true, dc_);
    Markup().OnLButtonUp(dc_, user);
  }
  ASSERT_TRUE(document_.WriteRedlineFile());

  ByteWriter file;
  const auto reals = [&file](std::initializer_list<double> values) -> ByteWriter& {
    for (const double value : values) {
      file.Double(value);
    }
    return file;
  };
  // Writes the start that the objects share: the type, a count of two points for those made from a
  // chain, and four fractions. Only the last fraction differs between objects.
  const auto object = [&](std::int16_t type, bool counted, double lastV) -> ByteWriter& {
    file.I16(type);
    if (counted) file.I16(2);
    return reals({0.25, 0.5, 0.75, lastV});
  };
  // The drawing's name stands here with neither a length before it nor a mark after it, so where
  // the settings start depends on how long the name is.
  file.Text("BRIX Korvo Ver3.0BRIX RedLine File Ver3.0plan.dxf");
  file.Double(2.5).U8(1).U8(0).U8(1).U8(0x20).U32(0x80000005);
  file.Text("VPorts").I32(1);
  reals({20, 1, 2, 3, 4, 5, 6, 7, 8, 35, 9, 10, 0.25}).U16(1);
  reals({11, 12, 1.5}).Text("NamedViews").U16(1).U16(4).Text("DOOR");
  // A named view has its width after the height where a tile has its aspect at the very end; the
  // name and its 16-bit length come first.
  reals({20, 30, 1, 2, 3, 4, 5, 6, 7, 8, 35, 9, 10, 0.25}).U16(1);
  reals({11, 12}).U8(1).Text("RedLine Entities").I16(11);
  object(101, false, 1.0).U32(kRed);
  object(102, true, 1.0).U32(kRed);
  object(103, false, 0.5).U32(kRed);
  object(104, false, 0.5).U32(kRed);
  object(105, false, 1.0).U32(kRed);
  object(106, false, 1.0).I16(4).Text("Why?").U32(kRed).U8(0).I16(0);
  object(107, false, 1.0).U32(kRed);
  object(108, true, 1.0).U32(kRed);
  object(109, true, 1.0).U32(kRed);
  object(110, false, 1.0).I16(3).Text("See").U32(kRed).U8(0).I16(0);
  // This is the note from FixedAnswers: text of length 0, a 1 for the font that follows, its five
  // numbers and eight bytes, the face name in 32 bytes, and 2 for right justification.
  object(106, false, 1.0).I16(0).U32(kRed).U8(1).I32(-13).I32(1).I32(2).I32(3).I32(700);
  file.Text("\x04\x05\x06\x07\x08\x09\x0A\x0B").FixedText("Arial", 32).I16(2);
  // Two layer records, each with colour, flags and linetype: 7, 0, 0 and then -3, 1, 1. They hold
  // no layer name, so a record belongs to a layer by its position.
  file.Text("Layers").I32(2).I16(7).U8(0).I16(0).I16(-3).U8(1).I16(1);
  // Copied before the trailer is added, since the writer goes on growing. It serves below as a
  // file without a trailer.
  const std::string upToTheTrailer(AsText(file.View()));
  // The hyperlink area's target, behind the position of its record.
  file.Text("HyperLink Entities").U16(1).U16(9).U16(10).Text("there.html");
  EXPECT_EQ(markupFolder_.Read("plan.rmf"), AsText(file.View()));

  // Everything in it is also read back.
  document_.Close();
  // With settings and background back at their defaults, the values in the second file can only
  // have come from reading the first. This follows the Close, which could still write the settings
  // as they stand.
  settings_ = {};
  backColor_.color = kWhite;
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  EXPECT_EQ(Markup().GetLinkString(9), "there.html");
  // With the file gone, the bytes compared next must be newly written.
  std::filesystem::remove(markupFolder_.PathOf("plan.rmf"));
  ASSERT_TRUE(document_.WriteRedlineFile());
  EXPECT_EQ(markupFolder_.Read("plan.rmf"), AsText(file.View()));

  // Files written before targets were kept read as they always did.
  const std::string emptyTrailer = "HyperLink Entities" + std::string(2, '\0');
  for (const std::string& earlier : {upToTheTrailer + emptyTrailer, upToTheTrailer}) {
    // The file is replaced only after closing, or the close could write over it.
    document_.Close();
    markupFolder_.Write("plan.rmf", earlier);
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    EXPECT_EQ(Markup().GetCount(), 11);
    EXPECT_EQ(Markup().GetLinkString(9), "");
  }
}

TEST_F(RedlineFile, KeepsEveryTargetThatItsSixteenBitLengthCanCount) {
  // 65535 is the largest length that 16 bits hold; 65536 would wrap to 0.
  const std::pair<std::size_t, bool> lengths[] = {{40000, true}, {65535, true}, {65536, false}};
  for (const auto& [length, kept] : lengths) {
    // The last character differs from the rest, so a target cut at its end is noticed.
    const std::string target = std::string(length - 1, 'x') + "y";
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    AddLink(target);
    // A target that is too long is dropped when the area is made, not first when it is saved, so
    // the viewer and the file agree.
    const std::string made = kept ? target : "";
    EXPECT_EQ(Markup().GetLinkString(0), made) << length;
    ASSERT_TRUE(document_.WriteRedlineFile());

    // Read and written again, by a viewer that does not know it from making it.
    const std::string written = markupFolder_.Read("plan.rmf");
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    EXPECT_EQ(Markup().GetLinkString(0), made) << length;
    std::filesystem::remove(markupFolder_.PathOf("plan.rmf"));
    ASSERT_TRUE(document_.WriteRedlineFile());
    EXPECT_EQ(markupFolder_.Read("plan.rmf"), written) << length;
    document_.Close();
    // The next length needs a drawing without stored markup, as it looks for its link at position
    // 0.
    std::filesystem::remove(markupFolder_.PathOf("plan.rmf"));
  }
}

// In Show the settings already name the new drawing when the old one is saved. The old one must
// still be written under its own name and with its own state. Names of 16 and 5 characters against
// the 8 of plan.dxf would shift the header if the wrong one were used.
TEST_F(RedlineFile, SurvivesSwitchingBetweenDrawingsWithNamesOfOtherLengths) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  Markup().AddCircle({50, 50}, 20);
  State().namedViews.push_back({"DOOR", State().tiles.GetAt(0).view, 30, false});
  State().layers.GetAt(1).flags = LayerRecord::kFrozen;
  settings_.ltscale = 2;
  settings_.drawUcsIcon = false;
  backColor_.color = kCream;

  for (const std::string other : {"second floor.dwg", "p.dxf"}) {
    ASSERT_NO_FATAL_FAILURE(Show(drawings_.Write(other, Plan().Ascii())));
    // The other drawing has no redline file yet, so nothing of plan.dxf may show through: no
    // markup, and no frozen layer.
    EXPECT_EQ(Markup().GetCount(), 0) << other;
    EXPECT_FALSE(State().layers.GetAt(1).IsFrozen()) << other;
    Markup().AddBox({0, 0}, {9, 9});
    // All three settings get values other than those stored for plan.dxf, so finding the old
    // values again proves that they were read.
    settings_.ltscale = 3;
    settings_.drawUcsIcon = true;
    backColor_.color = kBlack;

    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    EXPECT_EQ(Markup().GetType(0), 103) << other;
    // The restored circle is drawn in the same paint that reads the file, not first in a later
    // one.
    EXPECT_EQ(dc_.Strokes(Stroke::Kind::kArc).size(), 1u) << other;
    ASSERT_EQ(State().namedViews.size(), 1u) << other;
    EXPECT_EQ(State().namedViews[0].width, 30) << other;
    EXPECT_TRUE(State().layers.GetAt(1).IsFrozen()) << other;
    EXPECT_EQ(settings_.ltscale, 2) << other;
    EXPECT_FALSE(settings_.drawUcsIcon) << other;
    EXPECT_EQ(document_.GetBackgroundColor(), kCream) << other;

    ASSERT_NO_FATAL_FAILURE(Show(drawings_.PathOf(other)));
    EXPECT_EQ(Markup().GetType(0), 105) << other;
    EXPECT_EQ(settings_.ltscale, 3) << other;
    EXPECT_EQ(document_.GetBackgroundColor(), kBlack) << other;
  }
  // The last letter of the drawing's extension ends that of the redline file: dxf gives rmf, dwg
  // gives rmg.
  EXPECT_THAT(Files(), UnorderedElementsAre("plan.rmf", "second floor.rmg", "p.rmf"));
}

// UNDECLARED is missing from the layer table and becomes layer 2 because an entity names it. Its
// state can be restored only once the entities have been read.
TEST_F(RedlineFile, RestoresLayersThatOnlyTheEntitiesName) {
  const std::string path =
      drawings_.Write("loose.dxf", Plan().Line({0, 8}, {10, 0}).On("UNDECLARED").Color(3).Ascii());
  const auto green = testing::Contains(testing::Field(&Stroke::color, Rgb(0, 255, 0)));
  ASSERT_NO_FATAL_FAILURE(Show(path));
  EXPECT_THAT(dc_.Lines(), green);
  State().layers.GetAt(2).flags = LayerRecord::kFrozen;

  ASSERT_NO_FATAL_FAILURE(Show(path));
  EXPECT_TRUE(State().layers.GetAt(2).IsFrozen());
  const auto isFill = [](const Stroke& stroke) { return stroke.kind == Stroke::Kind::kFill; };
  const auto& strokes = dc_.Strokes();
  // Walks back from the last stroke to the last fill, so green recorded before that fill does not
  // count. The check for an empty list keeps a paint that drew nothing from passing.
  const std::vector shown(strokes.rbegin(), std::find_if(strokes.rbegin(), strokes.rend(), isFill));
  EXPECT_THAT(shown, testing::AllOf(testing::Not(green), testing::Not(IsEmpty())));
  Markup().AddLine({0, 0}, {9, 9});
  document_.Close();
  EXPECT_THAT(Files(), ElementsAre("loose.rmf"));
}

TEST_F(RedlineFile, ViewsThatItCannotHoldDoNotCostTheMarkup) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  // A view without a name and a tile of infinite height are left behind on saving, while the line
  // is kept. The tile then comes back with the drawing's height of 10.
  State().namedViews.push_back({"", {}, 1, false});
  State().tiles.GetAt(0).view.height = std::numeric_limits<double>::infinity();
  Markup().AddLine({0, 0}, {9, 9});
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  EXPECT_EQ(Markup().GetCount(), 1);
  EXPECT_EQ(State().tiles.GetAt(0).view.height, 10);
}

// A tile's record as the file lays it out.
std::string TileRecord(const View& view) {
  // Sixteen doubles and one 16-bit flag. The aspect comes last, although View has it second. The
  // result can be laid over a record in a file without moving what follows.
  ByteWriter record;
  record.Double(view.height).Double(view.center.x).Double(view.center.y).Point3(view.direction);
  record.Point3(view.target).Double(view.lens).Double(view.frontClip).Double(view.backClip);
  record.Double(view.twist).U16(view.perspective).Double(view.pan.x).Double(view.pan.y);
  record.Double(view.aspect);
  return std::string(AsText(record.View()));
}

// Where the record of the first tile starts.
constexpr std::size_t kTileStart =
    std::string_view("BRIX Korvo Ver3.0BRIX RedLine File Ver3.0plan.dxf").size() +
    kRedlineSettingsSize + std::string_view("VPorts").size() + 4;

// A perspective whose eye no double can place, which a tile may be left with by a drawing file,
// is written as the view the tile was loaded with, and is not applied when a file holds it.
TEST_F(RedlineFile, APerspectiveThatHasLostItsMappingIsNotApplied) {
  // The square of 1e308 is beyond the largest double, about 1.8e308, so a length taken from
  // squares is infinite for either direction.
  for (const Point3D& direction : {Point3D{1e308, 1e308, 1e308}, Point3D{1e308, 0, 0}}) {
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    CViewport& tile = State().tiles.GetAt(0);
    const View loaded = tile.view;
    View lost = loaded;
    lost.perspective = true;
    lost.direction = direction;
    tile.view = lost;
    tile.Update();
    ASSERT_TRUE(document_.WriteRedlineFile());
    std::string file = markupFolder_.Read("plan.rmf");
    EXPECT_EQ(file.substr(kTileStart, kRedlineTileRecordSize), TileRecord(loaded));

    document_.Close();
    // The same length goes out and in, so the rest of the file keeps its place and stays readable.
    file.replace(kTileStart, kRedlineTileRecordSize, TileRecord(lost));
    markupFolder_.Write("plan.rmf", file);
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    EXPECT_EQ(State().tiles.GetAt(0).view, loaded);
    // The tile must not merely look right: zooming and measuring through its mapping still have to
    // work after the record was refused.
    ASSERT_EQ(ZoomExtents(State(), 0), kSuccess);
    const Result<Measurement> measured =
        MeasureDistance(State(), 0, {0, 0}, {100, 0}, UnitMode::kDecimal);
    EXPECT_EQ(measured.code, kSuccess);
    EXPECT_GT(measured.value.distance, 0.0);
    document_.Close();
    std::filesystem::remove(markupFolder_.PathOf("plan.rmf"));
  }
}

// The longest name that a view can be made with is saved with it.
TEST_F(RedlineFile, KeepsANamedViewOfTheLongestName) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  const std::string longest(kLongestViewName, 'V');
  ASSERT_EQ(CreateNamedView(State(), 0, longest), kSuccess);
  ASSERT_TRUE(document_.WriteRedlineFile());
  document_.Close();
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  ASSERT_EQ(State().namedViews.size(), 1u);
  EXPECT_EQ(State().namedViews[0].name, longest);
}

TEST_F(RedlineFile, NeitherStoresNorRestoresAViewThatCannotMapTheWorld) {
  // Each entry spoils a view in one way. For 1e-320 the height is above zero, but dividing by it
  // overflows, so a test for a positive height alone would not catch it.
  const std::function<void(View&)> breaks[] = {
      [](View& view) { view.height = 0; },
      [](View& view) { view.height = -10; },
      [](View& view) { view.aspect = 0; },
      [](View& view) { view.height = 1e-320; },  // too small to be divided by
      [](View& view) { view.center.y = std::numeric_limits<double>::quiet_NaN(); },
      [](View& view) {
        view.perspective = true;
        view.lens = 0;
      },
  };
  for (const auto& breakView : breaks) {
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    View& tile = State().tiles.GetAt(0).view;
    const View loaded = tile;
    View broken = loaded;
    breakView(broken);
    tile = broken;
    State().tiles.GetAt(0).Update();
    State().namedViews = {{"GOOD", loaded, loaded.Width(), false},
                          {"BROKEN", broken, broken.Width(), false}};
    Markup().AddLine({0, 0}, {9, 9});
    ASSERT_TRUE(document_.WriteRedlineFile());
    std::string file = markupFolder_.Read("plan.rmf");
    // The tile keeps its place in the file with the view it was loaded with. A named view has no
    // such earlier state, so BROKEN is left out altogether.
    EXPECT_EQ(file.substr(kTileStart, kRedlineTileRecordSize), TileRecord(loaded));
    EXPECT_EQ(file.find("BROKEN"), std::string::npos);

    document_.Close();
    file.replace(kTileStart, kRedlineTileRecordSize, TileRecord(broken));
    markupFolder_.Write("plan.rmf", file);
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    EXPECT_EQ(State().tiles.GetAt(0).view, loaded);
    ASSERT_EQ(State().namedViews.size(), 1u);
    // One refused tile record does not cost the rest of the file: GOOD and the line are still
    // read.
    EXPECT_EQ(Markup().GetCount(), 1);
    document_.Close();
    std::filesystem::remove(markupFolder_.PathOf("plan.rmf"));
  }
}

TEST_F(RedlineFile, KeepsItsMarkupWhenTheDrawingGainsATile) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  // A height other than the drawing's 10 shows below whether the stored tile was applied.
  State().tiles.GetAt(0).view.height = 20;
  State().namedViews.push_back({"DOOR", State().tiles.GetAt(0).view, 30, false});
  State().layers.GetAt(1).flags = LayerRecord::kFrozen;
  Markup().AddLine({0, 0}, {9, 9});
  document_.Close();

  // The file holds one tile and the drawing now has two. Stored tiles are not applied then, so the
  // height is 10 and not 20, while markup, named views and layers are.
  ASSERT_NO_FATAL_FAILURE(
      Show(drawings_.Write("plan.dxf", Plan().ActiveViewport({0, 0}, 1).Ascii())));
  EXPECT_EQ(Markup().GetCount(), 1);
  EXPECT_EQ(State().namedViews.size(), 1u);
  EXPECT_TRUE(State().layers.GetAt(1).IsFrozen());
  EXPECT_EQ(State().tiles.GetAt(0).view.height, 10);
  document_.Close();
  EXPECT_THAT(Files(), ElementsAre("plan.rmf"));
}

TEST_F(RedlineFile, CutAtAnyLengthIsKeptWhenItIsReplaced) {
  std::string whole;
  ASSERT_NO_FATAL_FAILURE(whole = SaveOneLine());
  const std::size_t markupEnd = whole.find("Layers");
  const std::size_t trailerStart = whole.find("HyperLink");  // which a file may go without
  // Tries each possible cut in turn. The line counts as read as soon as the file reaches to the
  // start of the layers, since the markup is whole by then.
  for (std::size_t length = 1; length < whole.size(); ++length) {
    markupFolder_.Write("plan.rmf", whole.substr(0, length));
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    ASSERT_EQ(Markup().GetCount(), length >= markupEnd ? 1 : 0) << length;
    document_.Close();
    // A file that ends exactly before the trailer is complete, so it is replaced without a backup.
    // At the other lengths the cut bytes must be found in plan.rmf.bak.
    if (length == trailerStart) {
      ASSERT_THAT(Files(), ElementsAre("plan.rmf")) << length;
      continue;
    }
    ASSERT_EQ(markupFolder_.Read("plan.rmf.bak"), whole.substr(0, length));
    std::filesystem::remove(markupFolder_.PathOf("plan.rmf.bak"));
  }
}

// With openWithRedline off, the stored markup is on disk but not on the screen. Saving must then
// add to the file, not replace it with what is shown.
TEST_F(RedlineFile, ThatWasNotShownKeepsItsWorkAheadOfTheNew) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  Markup().AddLine({0, 0}, {100, 100});
  AddLink("stored.html");
  State().namedViews.push_back({"DOOR", State().tiles.GetAt(0).view, 30, false});
  settings_.ltscale = 2;
  document_.Close();
  const std::string stored = markupFolder_.Read("plan.rmf");

  // Settings and views alone are nothing new.
  settings_.openWithRedline = false;
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  EXPECT_EQ(Markup().GetCount(), 0);
  settings_.ltscale = 3;
  State().tiles.GetAt(0).view.height = 3;
  State().layers.GetAt(1).flags = LayerRecord::kFrozen;
  document_.Close();
  EXPECT_EQ(markupFolder_.Read("plan.rmf"), stored);

  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  State().namedViews.push_back({"HALL", State().tiles.GetAt(0).view, 40, false});
  Markup().AddBox({0, 0}, {9, 9});
  AddLink("new.html");
  ASSERT_TRUE(document_.WriteRedlineFile());
  // Added after a first write, so that closing has to merge again. The box and the link are
  // already in the file and must not go in twice.
  Markup().AddCircle({50, 50}, 9);
  document_.Close();
  EXPECT_THAT(Files(), ElementsAre("plan.rmf"));

  settings_.openWithRedline = true;
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  ASSERT_EQ(Markup().GetCount(), 5);
  // The stored line and link come first, then the new box, link and circle in the order they were
  // made.
  const int types[] = {101, 110, 105, 110, 103};
  for (int id = 0; id < 5; ++id) {
    EXPECT_EQ(Markup().GetType(id), types[id]) << id;
  }
  EXPECT_EQ(Markup().GetLinkString(1), "stored.html");
  // The new link was at position 1 while it was made and is at 3 behind the two stored objects.
  // Its entry in the trailer has to move with it.
  EXPECT_EQ(Markup().GetLinkString(3), "new.html");
  ASSERT_EQ(State().namedViews.size(), 2u);
  EXPECT_EQ(State().namedViews[0].name, "DOOR");
  EXPECT_EQ(State().namedViews[1].width, 40);
  // Scale, tile and layers are those of the stored file. Only markup and named views were taken
  // from the work done without it.
  EXPECT_EQ(settings_.ltscale, 2);
  EXPECT_EQ(State().tiles.GetAt(0).view.height, 10);
  EXPECT_FALSE(State().layers.GetAt(1).IsFrozen());
}

// While it holds none, the drawing shows its own named views, and they stay beside the new ones.
TEST_F(RedlineFile, ThatWasNotShownAndHoldsNoNamedViewsTakesTheDrawingsOwnWithTheNewOnes) {
  ASSERT_NO_FATAL_FAILURE(SaveOneLine());
  DxfBuilder withAView = Plan();
  // In DXF, codes 40 and 41 are the view's height and width, 10 its centre and 11 its direction.
  // The drawing replaces plan.dxf at the same path, so the stored plan.rmf belongs to it as well.
  withAView.TableEntry("VIEW", "OWN", {{40, 4.0}, {10, Point3D{3, 5, 0}}, {41, 6.0}, {11, kZAxis}});
  const std::string path = drawings_.Write("plan.dxf", withAView.Ascii());
  settings_.openWithRedline = false;
  ASSERT_NO_FATAL_FAILURE(Show(path));
  ASSERT_EQ(State().namedViews.size(), 1u);
  State().namedViews.push_back({"HALL", State().tiles.GetAt(0).view, 40, false});
  document_.Close();

  settings_.openWithRedline = true;
  ASSERT_NO_FATAL_FAILURE(Show(path));
  EXPECT_EQ(Markup().GetCount(), 1);
  std::vector<std::string> names;
  for (const CNamedView& view : State().namedViews) {
    names.push_back(view.name);
  }
  // Named views from a file take the place of the drawing's own. Had HALL been stored alone, OWN
  // would be gone the next time the file is shown.
  EXPECT_THAT(names, ElementsAre("OWN", "HALL"));
}

// The stored views come first and keep their names; of the others only those that the drawing did
// not come with are added.
TEST_F(RedlineFile, ThatWasNotShownGainsOnlyTheNamedViewsThatAreNew) {
  DxfBuilder withAView = Plan();
  withAView.TableEntry("VIEW", "OWN", {{40, 4.0}, {10, Point3D{3, 5, 0}}, {41, 6.0}, {11, kZAxis}});
  const std::string path = drawings_.Write("plan.dxf", withAView.Ascii());
  ASSERT_NO_FATAL_FAILURE(Show(path));
  const View view = State().tiles.GetAt(0).view;
  // The drawing's OWN is not in this list, so the file holds HALL and DOOR alone.
  State().namedViews = {{"HALL", view, view.Width(), false}, {"DOOR", view, view.Width(), false}};
  Markup().AddLine({0, 0}, {9, 9});
  document_.Close();
  // A stored view that cannot map the world is passed over when the file is read, but keeps its
  // name from being taken twice.
  std::string file = markupFolder_.Read("plan.rmf");
  const std::size_t door = file.find("DOOR");
  ASSERT_NE(door, std::string::npos);
  // The height follows the name directly. Its eight bytes become zero, which makes DOOR a view
  // that cannot map the world.
  file.replace(door + 4, sizeof(double), sizeof(double), '\0');
  markupFolder_.Write("plan.rmf", file);

  settings_.openWithRedline = false;
  ASSERT_NO_FATAL_FAILURE(Show(path));
  ASSERT_EQ(State().namedViews.size(), 1u);
  State().namedViews.push_back({"DOOR", view, view.Width(), false});
  State().namedViews.push_back({"DESK", view, view.Width(), false});
  document_.Close();

  file = markupFolder_.Read("plan.rmf");
  EXPECT_EQ(file.find("OWN"), std::string::npos);
  // The first and the last find agree, so the name is there just once: the new DOOR was not added
  // beside the stored one.
  EXPECT_EQ(file.find("DOOR"), file.rfind("DOOR"));
  settings_.openWithRedline = true;
  ASSERT_NO_FATAL_FAILURE(Show(path));
  std::vector<std::string> names;
  for (const CNamedView& named : State().namedViews) {
    names.push_back(named.name);
  }
  // OWN came with the drawing and was not added, and DOOR is passed over for its zero height. That
  // leaves the stored HALL and the new DESK.
  EXPECT_THAT(names, ElementsAre("HALL", "DESK"));
}

// New named views that the file cannot count are kept beside it, as new markup is.
TEST_F(RedlineFile, ThatWasNotShownAndCannotCountMoreNamedViewsHasTheNewOnesPutBesideIt) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  const View view = State().tiles.GetAt(0).view;
  // V0 to V65534 make 65535 views, as many as the 16-bit count can hold.
  for (int index = 0; index < UINT16_MAX; ++index) {
    State().namedViews.push_back({"V" + std::to_string(index), view, view.Width(), false});
  }
  document_.Close();
  const std::string full = markupFolder_.Read("plan.rmf");

  settings_.openWithRedline = false;
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  State().namedViews.push_back({"EXTRA", view, view.Width(), false});
  // The explicit write reports failure, and the close after it puts the new view into the backup
  // name. The full file is untouched by both.
  EXPECT_FALSE(document_.WriteRedlineFile());
  document_.Close();
  EXPECT_EQ(markupFolder_.Read("plan.rmf"), full);
  EXPECT_THAT(markupFolder_.Read("plan.rmf.bak"), testing::HasSubstr("EXTRA"));
}

TEST_F(RedlineFile, ThatWasNotShownAndCannotCountMoreObjectsHasTheNewOnesPutBesideIt) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  // AddLine gives a negative result once the signed 16-bit count is used up, at 32767 objects.
  while (Markup().AddLine({0, 0}, {9, 9}) >= 0) {
  }
  ASSERT_EQ(Markup().GetCount(), INT16_MAX);
  document_.Close();
  const std::string full = markupFolder_.Read("plan.rmf");

  settings_.openWithRedline = false;
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  Markup().AddBox({0, 0}, {9, 9});
  EXPECT_FALSE(document_.WriteRedlineFile());
  document_.Close();
  EXPECT_EQ(markupFolder_.Read("plan.rmf"), full);
  // The heading's 16 characters, a count of 1 and the type 0x69, which is 105, a box. The length
  // of 20 is given because the text contains zero bytes and would otherwise end at the first.
  const std::string oneBox("RedLine Entities\x01\x00\x69\x00", 20);
  EXPECT_THAT(markupFolder_.Read("plan.rmf.bak"), testing::HasSubstr(oneBox));
}

TEST_F(RedlineFile, ThatAnotherViewerSavedMeanwhileGivesWayOnlyToNewMarkup) {
  std::string oneLine;
  ASSERT_NO_FATAL_FAILURE(oneLine = SaveOneLine());
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  // Moves the line, so that the other viewer's file differs from oneLine in its contents.
  Markup().ModifyLine(0, {5, 5}, {50, 50});
  document_.Close();
  const std::string theirs = markupFolder_.Read("plan.rmf");

  // With no file or an older one at opening, the other viewer's file appears while the drawing is
  // shown. Nothing was drawn here, so closing leaves that file alone and makes no backup.
  for (const bool hadAFile : {false, true}) {
    std::filesystem::remove(markupFolder_.PathOf("plan.rmf"));
    if (hadAFile) markupFolder_.Write("plan.rmf", oneLine);
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    markupFolder_.Write("plan.rmf", theirs);
    document_.Close();
    EXPECT_EQ(markupFolder_.Read("plan.rmf"), theirs);
    EXPECT_THAT(Files(), ElementsAre("plan.rmf"));
  }

  markupFolder_.Write("plan.rmf", oneLine);
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  Markup().AddBox({0, 0}, {9, 9});
  markupFolder_.Write("plan.rmf", theirs);
  // Now there is new markup. The paint in this Show saves it over the other viewer's file, whose
  // bytes go to plan.rmf.bak, and then reads it back.
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  EXPECT_EQ(Markup().GetType(1), 105);
  EXPECT_EQ(markupFolder_.Read("plan.rmf.bak"), theirs);
}

// Goes through changes that lose nobody's work: views, a further tile or layer, and markup that
// the user deleted. After each, the folder must be free of backups.
TEST_F(RedlineFile, LeavesABackupOnlyWhenWorkWouldBeLost) {
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  settings_.openWithRedline = false;
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  State().tiles.GetAt(0).view.height = 3;
  settings_.openWithRedline = true;
  ASSERT_NO_FATAL_FAILURE(
      Show(drawings_.Write("plan.dxf", Plan().ActiveViewport({0, 0}, 1).Ascii())));
  Markup().AddLine({0, 0}, {9, 9});
  ASSERT_NO_FATAL_FAILURE(
      Show(drawings_.Write("plan.dxf", Plan().ActiveViewport({0, 0}, 1).Layer("NEW").Ascii())));
  EXPECT_EQ(Markup().GetCount(), 1);

  // A copy from an earlier day, whose markup the user has since deleted.
  setenv("KORVOFARLOOK32_RMGSAVEDIR", markupFolder_.Path().c_str(), 1);
  ASSERT_TRUE(document_.WriteRedlineCopy());
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  Markup().DeleteAll();
  // This copy has no markup and replaces one that had a line. The user deleted the line, so the
  // earlier copy is not kept.
  ASSERT_TRUE(document_.WriteRedlineCopy());
  State().namedViews.push_back({"DOOR", State().tiles.GetAt(0).view, 1, false});
  // The setting is off before the paint that closes the present drawing, and the view added to
  // that drawing must still reach its file.
  settings_.openWithRedline = false;
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  EXPECT_THAT(Files(), UnorderedElementsAre("plan.rmf", "plan.rmg"));

  document_.Close();
  EXPECT_THAT(markupFolder_.Read("plan.rmf"), testing::HasSubstr("DOOR"));
  EXPECT_THAT(Files(), UnorderedElementsAre("plan.rmf", "plan.rmg"));
}

TEST_F(RedlineFile, ThatCannotBeReplacedHasNewMarkupPutBesideIt) {
  constexpr std::uintmax_t kTooLongToRead = 100 << 20;
  std::string oneLine;
  ASSERT_NO_FATAL_FAILURE(oneLine = SaveOneLine());
  // Grows the file to 100 MiB of mostly zero bytes, which the viewer will neither read nor
  // replace.
  std::filesystem::resize_file(markupFolder_.PathOf("plan.rmf"), kTooLongToRead);
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  document_.Close();
  EXPECT_THAT(Files(), ElementsAre("plan.rmf"));

  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  Markup().AddLine({0, 0}, {100, 100});
  document_.Close();
  EXPECT_EQ(std::filesystem::file_size(markupFolder_.PathOf("plan.rmf")), kTooLongToRead);
  // The same line as in SaveOneLine was drawn, so the file put beside it has the same bytes.
  EXPECT_EQ(markupFolder_.Read("plan.rmf.bak"), oneLine);
}

// The user's temporary folder, for the length of a scope.
class ScopedTemporaryFolder {
 public:
  explicit ScopedTemporaryFolder(const std::string& folder) {
    // Copied into a string, because setenv may invalidate what getenv returned.
    if (const char* const earlier = std::getenv("TMPDIR")) earlier_ = earlier;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~ScopedTemporaryFolder() {
    // A variable that was not set is removed again; setting it to an empty string would not be the
    // same.
    if (earlier_) {
      setenv("TMPDIR", earlier_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
  ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

 private:
  std::optional<std::string> earlier_;
};

TEST_F(RedlineFile, WhoseFolderTakesNoFileHasNewMarkupPutInTheTemporaryFolderOnClosing) {
  using Place = ClosingSave::Place;
  // Declared before the scope that points TMPDIR at it, so the variable is restored before the
  // folder goes.
  const TempFolder temporary;
  const ScopedTemporaryFolder rescue(temporary.Path());
  // A file, a folder that refuses writes, and one that cannot be made.
  const std::string folders[] = {markupFolder_.Write("notes", "x"), "/sys", "/proc/korvo/red"};
  for (const std::string& folder : folders) {
    setenv("KORVO_RMGDIR", folder.c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    // With nothing to save, a folder that takes no file is no trouble, and closing reports none.
    EXPECT_EQ(document_.Close().place, Place::kWhereItBelongs) << "nothing new, " << folder;
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    Markup().AddLine({0, 0}, {100, 100});
    const ClosingSave save = document_.Close();
    EXPECT_EQ(save.place, Place::kTemporaryFolder) << folder;
    // The result names both the place where the file belongs and the one where it went, so the
    // user can be told where to look.
    EXPECT_EQ(save.redlinePath, JoinPath(folder, "plan.rmf"));
    EXPECT_EQ(save.rescuePath, temporary.PathOf("plan.rmf"));

    // The rescued file is an ordinary redline file: with the markup folder set to where it lies,
    // the drawing shows its line again.
    setenv("KORVO_RMGDIR", temporary.Path().c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    EXPECT_EQ(Markup().GetCount(), 1) << folder;
    settings_.saveRedlineOnExit = false;
    document_.Close();
    settings_.saveRedlineOnExit = true;
    std::filesystem::remove(temporary.PathOf("plan.rmf"));
  }
  EXPECT_EQ(markupFolder_.Read("notes"), "x");

  // Where the temporary folder takes no file either, the markup is lost, and closing says so.
  const ScopedTemporaryFolder refusing("/sys");
  setenv("KORVO_RMGDIR", folders[0].c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(Show(plan_));
  Markup().AddLine({0, 0}, {100, 100});
  const ClosingSave lost = document_.Close();
  EXPECT_EQ(lost.place, Place::kNowhere);
  // The path is still given when nothing could be written, as the place that was tried.
  EXPECT_EQ(lost.rescuePath, "/sys/plan.rmf");
}

// The stored name has 8 characters and this drawing's has 9. Settings read one byte off would give
// a senseless scale or colour, so both must stay as they were.
TEST_F(RedlineFile, ForANameOfAnotherLengthChangesNoSetting) {
  ASSERT_NO_FATAL_FAILURE(SaveOneLine());
  ASSERT_NO_FATAL_FAILURE(Show(drawings_.Write("plan.dxf2", Plan().Ascii())));
  EXPECT_EQ(backColor_.color, kWhite);
  EXPECT_EQ(settings_.ltscale, 1.0);
}

TEST_F(RedlineFile, StaysAsItWasWhereverAWriteFails) {
  std::string earlier;
  ASSERT_NO_FATAL_FAILURE(earlier = SaveOneLine());
  // The long text makes the new file larger than the old, so a write in place would run out of
  // room after spoiling part of it.
  const std::string text(100, 'x');
  // Closing must not write in this test, or it would replace the file that the next round has just
  // put back.
  settings_.saveRedlineOnExit = false;
  // The two rounds cover both ways of saving: replacing a file that was shown, and adding to one
  // that was not.
  for (const bool read : {true, false}) {
    markupFolder_.Write("plan.rmf", earlier);
    settings_.openWithRedline = read;
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    Markup().AddText({0, 0}, {9, 9}, text);
    rlim_t room = 0;
    // The temporary lives until the whole condition is evaluated, so the limit covers the write
    // and is lifted before the body reads the files. Room grows by one byte for each failed write.
    for (; !(ScopedFullDisk(room), document_.WriteRedlineFile()); ++room) {
      // Ends the test if writing keeps failing however much room there is.
      ASSERT_LT(room, 2 * earlier.size());
      ASSERT_EQ(markupFolder_.Read("plan.rmf"), earlier);
      ASSERT_THAT(Files(), ElementsAre("plan.rmf")) << room;
    }
    // The first write to succeed had exactly as much room as the file is long, so no shorter file
    // was reported as a success.
    EXPECT_EQ(markupFolder_.Read("plan.rmf").size(), room);
    // Also the line that was not shown.
    settings_.openWithRedline = true;
    ASSERT_NO_FATAL_FAILURE(Show(plan_));
    EXPECT_EQ(Markup().GetCount(), 2) << read;
  }
}

TEST_F(RedlineFile, IsNeverTheDrawingAndNotWrittenForAnUnreadOne) {
  const std::string drawing = Plan().Ascii();
  // A drawing without an extension, lying in the markup folder itself. The write is refused and
  // the drawing keeps its bytes.
  ASSERT_NO_FATAL_FAILURE(Show(markupFolder_.Write("map", drawing)));
  EXPECT_FALSE(document_.WriteRedlineFile());
  // Opened but not painted, so the drawing has not been read and closing has nothing to write a
  // file for.
  document_.Open(plan_);
  document_.Close();
  EXPECT_EQ(markupFolder_.Read("map"), drawing);
  EXPECT_THAT(Files(), ElementsAre("map"));
}

TEST_F(RedlineFile, GoesWithADownloadOnly) {
  const std::string path = drawings_.Write("Kv1.tmp", Plan().Ascii());
  ASSERT_NO_FATAL_FAILURE(Show(path, DrawingSource::kDownload));
  ASSERT_TRUE(document_.WriteRedlineFile());
  document_.Close();
  // The redline file of a download is deleted when the download closes.
  EXPECT_THAT(Files(), IsEmpty());

  ASSERT_NO_FATAL_FAILURE(Show(path));
  // The local drawing is closed by the paint in this Show, and the file kept for it must outlast
  // the download from the same path.
  ASSERT_NO_FATAL_FAILURE(Show(path, DrawingSource::kDownload));
  document_.Close();
  EXPECT_THAT(Files(), ElementsAre("Kv1.rmp"));
}

// What other programs write holds tiles, views and layers that no builder here makes.
TEST_F(RedlineFile, RestoresTheStateOfRealDrawingsByteForByte) {
  const char* const folder = std::getenv("KORVO_DRAWINGS");
  if (folder == nullptr) GTEST_SKIP() << "KORVO_DRAWINGS is not set";
  int drawings = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().string();
    // Notes kept among the drawings are not opened.
    if (!entry.is_regular_file() || path.ends_with(".tsv") || path.ends_with(".md")) continue;
    settings_.drawingName = path;
    document_.Open(path);
    // Show would fail the test here. A file that the viewer cannot draw is passed over instead,
    // and the count at the end makes sure that some were drawn.
    if (!document_.Draw(dc_, {0, 0, 400, 200})) continue;
    ++drawings;
    Markup().AddLeader(std::vector<Point>{{10, 10}, {60, 90}});
    for (LayerRecord& layer : State().layers) {
      // Gives a negative colour whose size differs from the loaded one, such as -8 for 7 and -4
      // for -3, so an unrestored layer shows in the bytes.
      layer.color = static_cast<ColorIndex>(-std::abs(layer.color) - 1);
    }
    ASSERT_TRUE(document_.WriteRedlineFile()) << path;
    const std::string name = std::string(SplitPath(path).baseName) + ".rm" + path.back();
    const std::string written = markupFolder_.Read(name);
    ASSERT_FALSE(written.empty()) << path;

    ASSERT_NO_FATAL_FAILURE(Show(path));
    EXPECT_EQ(Markup().GetCount(), 1) << path;
    // Without the old file, the second one can come only from the state that was read back.
    std::filesystem::remove(markupFolder_.PathOf(name));
    ASSERT_TRUE(document_.WriteRedlineFile()) << path;
    EXPECT_EQ(markupFolder_.Read(name), written) << path;
    document_.Close();
    EXPECT_THAT(Files(), ElementsAre(name)) << path;
    std::filesystem::remove(markupFolder_.PathOf(name));
  }
  EXPECT_GT(drawings, 0);
}

TEST_F(RedlineFile, HasItsCopyInAFolderOfItsOwnUnlessAFolderIsNamedForCopies) {
  // A copy ends in rmg whatever the drawing's extension, and only the last extension is replaced.
  // For hall.dwg the redline file has that name too, so the copy needs a folder of its own.
  const std::pair<const char*, const char*> names[] = {
      {"plan", "plan.rmg"},
      {"x.dw", "x.rmg"},
      {"site.v2.dxf", "site.v2.rmg"},
      {"hall.dwg", "hall.rmg"},  // the name of its redline file
  };
  for (const auto& [drawing, copy] : names) {
    ASSERT_NO_FATAL_FAILURE(Show(drawings_.Write(drawing, Plan().Ascii())));
    Markup().AddLine({0, 0}, {9, 9});
    ASSERT_TRUE(document_.WriteRedlineCopy()) << drawing;
    EXPECT_THAT(markupFolder_.Read("Saved/" + std::string(copy)),
                testing::HasSubstr("RedLine Entities"))
        << drawing;
    document_.Close();
  }
  EXPECT_THAT(markupFolder_.Read("hall.rmg"), testing::HasSubstr("RedLine Entities"));
  // The copy did not go over the redline file, so closing found nothing there to back up.
  EXPECT_EQ(markupFolder_.Read("hall.rmg.bak"), "");
}

TEST_F(RedlineFile, AndItsCopyGetTheirFoldersMade) {
  // One folder name ends in a backslash and the other is two levels deep; neither exists yet.
  setenv("KORVO_RMGDIR", markupFolder_.PathOf("own\\").c_str(), 1);
  setenv("KORVOFARLOOK32_RMGSAVEDIR", markupFolder_.PathOf("to/send").c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(
      Show(drawings_.Write("Kv1.tmp", Plan().Ascii()), DrawingSource::kDownload));
  ASSERT_TRUE(document_.WriteRedlineFile());
  ASSERT_TRUE(document_.WriteRedlineCopy());
  // The file is named after the local path, but the name in its header is the one from the
  // download's address.
  EXPECT_THAT(markupFolder_.Read("own/Kv1.rmp"), testing::HasSubstr("Ver3.0plan.dxf"));
  // The copy goes by the download's name, plan, and has the same bytes as the redline file.
  EXPECT_EQ(markupFolder_.Read("to/send/plan.rmg"), markupFolder_.Read("own/Kv1.rmp"));
}

}  // namespace
}  // namespace korvo::test
