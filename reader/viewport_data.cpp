/*
 * Searches a viewport's extended data for the application section that opens with MVIEW and copies
 * its items into the record. ReadViewData finds the section, TakeViewData names the fields in
 * stored order, and ItemSequence checks an item's code before it changes a field. Data of an
 * unexpected shape thus leaves the remaining view fields as they were.
 */
#include "reader/viewport_data.h"

#include "reader/extended_data.h"
#include "reader/release.h"

namespace korvo {
namespace {

constexpr std::string_view kViewDataName = "MVIEW";

// Takes items in an expected order. After the first surprise it changes no further field.
class ItemSequence {
 public:
  explicit ItemSequence(EedCursor cursor) : cursor_(cursor) {}

  std::optional<EedItem> Expect(EedCode code) {
    const std::optional<EedItem> item = cursor_.NextItem();
    if (item && item->code == code) return item;
    // An empty cursor has no items, so every later Expect fails too and no value can slip into the
    // wrong field.
    cursor_ = EedCursor(ByteSpan());
    return std::nullopt;
  }

  template <typename... Fields>
  void Take(Fields&... fields) {
    (TakeOne(fields), ...);
  }

  void TakeAngle(double& degrees) {
    if (const auto item = Expect(EedCode::kReal)) degrees = DegreesOf(item->real);
  }

 private:
  void TakeOne(std::int16_t& field) {
    if (const auto item = Expect(EedCode::kShort)) field = static_cast<std::int16_t>(item->integer);
  }

  void TakeOne(double& field) {
    if (const auto item = Expect(EedCode::kReal)) field = item->real;
  }

  // Stored as two reals, whereas a Point3D is a single point item.
  void TakeOne(Point2D& field) { Take(field.x, field.y); }

  void TakeOne(Point3D& field) {
    if (const auto item = Expect(EedCode::kPoint)) field = item->point;
  }

  EedCursor cursor_;
};

void TakeViewData(ItemSequence& items, ViewportRecord& viewport) {
  VportRecord& view = viewport.view;
  items.Expect(EedCode::kBrace);
  items.Take(viewport.dataVersion, view.viewTarget, view.viewDirection);
  items.TakeAngle(view.twistAngle);
  items.Take(view.viewHeight, view.viewCenter, view.lensLength, view.frontClip, view.backClip);
  items.Take(view.viewMode, view.circleZoom, view.fastZoom, view.ucsIcon);
  items.Take(view.snapOn, view.gridOn, view.snapStyle, view.snapIsopair);
  items.TakeAngle(view.snapAngle);
  items.Take(view.snapBase, view.snapSpacing, view.gridSpacing, viewport.hiddenInPlot);

  items.Expect(EedCode::kBrace);
  // Also runs after a mismatch, so the list is then empty rather than stale.
  viewport.frozenLayers.clear();
  while (const auto layer = items.Expect(EedCode::kLayer)) {
    viewport.frozenLayers.push_back(static_cast<TableIndex>(layer->integer));
  }
}

}  // namespace

void ReadViewData(ViewportRecord& viewport) {
  EedCursor cursor(viewport);
  while (const std::optional<TableIndex> application = cursor.FindNextApp()) {
    // Works on a copy of the cursor, so if the name does not match, the search goes on from the
    // application just found.
    ItemSequence items(cursor);
    const std::optional<EedItem> name = items.Expect(EedCode::kString);
    if (!name || !EqualsNoCase(name->text, kViewDataName)) continue;
    viewport.appIndex = *application;
    viewport.appName = name->text;
    return TakeViewData(items, viewport);
  }
}

}  // namespace korvo
