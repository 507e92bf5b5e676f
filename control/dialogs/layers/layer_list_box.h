#pragma once

#include <vector>

#include "control/dialogs/window.h"
#include "drawing/drawing_state.h"
#include "platform/win32/gdi_object.h"

namespace korvo {

void Freeze(LayerRecord& layer);
// Also turns the layer on.
void Thaw(LayerRecord& layer);

// The list of the Layers dialog, and the header that titles its columns and scrolls with it. A
// click on a layer's frozen mark toggles it; one on its swatch presses the dialog's Color button.
class CLayerListBox final : public CSubclass {
 public:
  explicit CLayerListBox(const CLineTypeTable& linetypes);

  void Create(CWnd list, CWnd header);
  CListBox List() const { return CListBox(Window()); }

  // Lists the layers, none of them selected. They must outlive the list.
  void Show(std::vector<LayerRecord*> layers);
  std::vector<LayerRecord*> SelectedLayers() const;

  void DrawItem(const DRAWITEMSTRUCT& item) const;
  void DrawHeader(const DRAWITEMSTRUCT& item) const;

  // The row that the key leads to; none when it leads nowhere.
  std::optional<int> OnKey(int key) const;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDown(WPARAM keys, LPARAM position);
  int ScrollOffset() const;

  const CLineTypeTable& linetypes_;
  std::vector<LayerRecord*> rows_;
  CWnd header_;
  GdiObject<HBITMAP> on_;
  GdiObject<HBITMAP> off_;
  GdiObject<HBITMAP> frozen_;
  GdiObject<HBITMAP> thawed_;
};

}  // namespace korvo
