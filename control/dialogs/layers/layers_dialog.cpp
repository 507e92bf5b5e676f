#include <functional>
#include <vector>

#include "control/dialogs/dialog.h"
#include "control/dialogs/dialogs.h"
#include "control/dialogs/layers/choosers.h"
#include "control/dialogs/layers/layer_filter.h"
#include "control/dialogs/layers/layer_list_box.h"
#include "document/drawing_doc.h"
#include "res/resource.h"

namespace korvo {
namespace {

constexpr int kActionButtons[] = {IDC_LAYER_FREEZE, IDC_LAYER_THAW, IDC_LAYER_COLOR,
                                  IDC_LAYER_LINETYPE};

// Works on copies of the drawing's layers, which OK writes back.
class CLayersDlg final : public CDialog {
 public:
  CLayersDlg(CDrawing& drawing, const HelpSetting& help)
      : CDialog(IDD_LAYERS),
        state_(drawing.State()),
        captions_(drawing.captions),
        help_(help, captions_.helpFile),
        layers_(state_.layers.begin(), state_.layers.end()),
        list_(state_.linetypes) {}

 private:
  void OnInitDialog() override {
    if (!captions_.layers.empty()) Window().SetText(captions_.layers);
    Item(IDC_HELP_BUTTON).Enable(help_.IsEnabled());
    list_.Create(Item(IDC_LAYER_LIST), Item(IDC_LAYER_HEADER));
    FillList();
  }

  void OnOK() override {
    for (int index = 0; index < std::ssize(layers_); ++index) {
      state_.layers.GetAt(index) = layers_[index];
    }
    End(IDOK);
  }

  void OnClicked(int id) override {
    switch (id) {
      case IDC_LAYER_SELECT_ALL:
      case IDC_LAYER_UNSELECT_ALL:
        list_.List().SelectAll(id == IDC_LAYER_SELECT_ALL);
        return EnableActions();
      case IDC_LAYER_FREEZE:
      case IDC_LAYER_THAW:
        if (RequireSelection()) ChangeSelectedLayers(id == IDC_LAYER_FREEZE ? Freeze : Thaw);
        return;
      case IDC_LAYER_COLOR:
        return OnColor();
      case IDC_LAYER_LINETYPE:
        return OnLineType();
      case IDC_FILTER_FROZEN:
        return Item(IDC_FILTER_THAWED).Check(false);
      case IDC_FILTER_THAWED:
        return Item(IDC_FILTER_FROZEN).Check(false);
      case IDC_SET_FILTER:
        return FillList();
      case IDC_HELP_BUTTON:
        return help_.Show(Window().Handle(), HelpTopic::kLayers);
    }
  }

  void OnNotification(int id, int code) override {
    if (id == IDC_LAYER_LIST && (code == LBN_SELCHANGE || code == LBN_SELCANCEL)) EnableActions();
  }

  void OnDrawItem(const DRAWITEMSTRUCT& item) override {
    if (item.CtlID == IDC_LAYER_LIST) list_.DrawItem(item);
    if (item.CtlID == IDC_LAYER_HEADER) list_.DrawHeader(item);
  }

  int OnVKeyToItem(int key) override { return list_.OnKey(key).value_or(kKeyDone); }

  void OnColor() {
    const std::optional<ColorIndex> color =
        ShowColorPaletteDialog(Window().Handle(), captions_.colors, help_);
    if (!color) return;
    ChangeSelectedLayers([&](LayerRecord& layer) {
      layer.color = static_cast<ColorIndex>(layer.color > 0 ? *color : -*color);
    });
  }

  void OnLineType() {
    if (!RequireSelection()) return;
    const std::optional<TableIndex> linetype =
        ShowLinetypesDialog(Window().Handle(), captions_.linetypes, state_.linetypes, help_);
    if (!linetype) return;
    ChangeSelectedLayers([&](LayerRecord& layer) {
      if (*linetype != kNoIndex) layer.linetype = *linetype;
    });
  }

  bool RequireSelection() const {
    if (!list_.SelectedLayers().empty()) return true;
    ShowMessageBox("Select a Layer before thos operation", "Korvo View", MB_ICONINFORMATION);
    return false;
  }

  void ChangeSelectedLayers(const std::function<void(LayerRecord&)>& change) {
    for (LayerRecord* const layer : list_.SelectedLayers()) {
      change(*layer);
    }
    FillList();
  }

  void FillList() {
    const LayerFilter filter{.frozenOnly = Item(IDC_FILTER_FROZEN).IsChecked(),
                             .thawedOnly = Item(IDC_FILTER_THAWED).IsChecked(),
                             .name = Item(IDC_FILTER_NAME).Text(),
                             .color = Item(IDC_FILTER_COLOR).Text(),
                             .linetype = Item(IDC_FILTER_LINETYPE).Text()};
    std::vector<LayerRecord*> listed;
    for (LayerRecord& layer : layers_) {
      if (!layer.IsDeleted() && filter.Passes(layer)) listed.push_back(&layer);
    }
    list_.Show(std::move(listed));
    EnableActions();
  }

  void EnableActions() const {
    const bool hasSelection = !list_.SelectedLayers().empty();
    for (const int id : kActionButtons) {
      Item(id).Enable(hasSelection);
    }
  }

  CDrawingState& state_;
  DialogCaptions captions_;
  CDialogHelp help_;
  std::vector<LayerRecord> layers_;
  CLayerListBox list_;
};

}  // namespace

ResultCode ShowLayersDialog(HWND parent, CDrawingDoc& document, const HelpSetting& help) {
  const std::shared_ptr<CDrawing> drawing = document.ShareDrawing();
  if (!drawing) return kErrorCancelled;
  return CLayersDlg(*drawing, help).DoModal(parent) == IDOK ? kSuccess : kErrorCancelled;
}

}  // namespace korvo
