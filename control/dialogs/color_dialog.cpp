#include <array>

#include "control/dialogs/dialogs.h"

namespace korvo {

std::optional<ColorRef> ShowColorDialog(HWND parent, ColorRef initial) {
  std::array<COLORREF, 16> customColors;
  customColors.fill(kWhite);

  CHOOSECOLORA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = parent;
  request.rgbResult = initial;
  request.lpCustColors = customColors.data();
  request.Flags = CC_RGBINIT;
  if (!ChooseColorA(&request)) return std::nullopt;
  return request.rgbResult;
}

}  // namespace korvo
