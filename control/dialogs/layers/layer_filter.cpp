#include "control/dialogs/layers/layer_filter.h"

#include "platform/text.h"

namespace korvo {
namespace {

bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool PassesNumber(std::string_view filter, int value) {
  return !IsNumber(filter) || ParseInteger(filter) == value;
}

}  // namespace

bool MatchWildcard(std::string_view pattern, std::string_view text) {
  const std::string upperText = ToUpper(text);
  std::size_t inPattern = 0;
  for (std::size_t inText = 0; inText < upperText.size(); ++inText, ++inPattern) {
    if (inPattern == pattern.size()) return false;
    const char wanted = ToUpper(pattern[inPattern]);
    if (wanted == upperText[inText] || wanted == '?') continue;
    if (wanted != '*') return false;

    inPattern = pattern.find_first_not_of('*', inPattern);
    if (inPattern == std::string_view::npos) return true;
    inText = upperText.find(ToUpper(pattern[inPattern]), inText);
    if (inText == std::string::npos) return false;
  }
  return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

bool LayerFilter::Passes(const LayerRecord& layer) const {
  if (layer.IsFrozen() ? thawedOnly : frozenOnly) return false;
  return PassesNumber(color, layer.color) && PassesNumber(linetype, layer.linetype) &&
         (name.empty() || MatchWildcard(name, layer.name));
}

}  // namespace korvo
