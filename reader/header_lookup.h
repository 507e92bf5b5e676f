#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "reader/header_vars.h"
#include "reader/release.h"

// The header variables by name.
namespace korvo {

using HeaderValue = std::variant<std::int16_t, double, Point2D, Point3D, std::string, Handle>;

struct HeaderVariable {
  using Member = std::variant<std::int16_t DrawingHeaderVars::*, double DrawingHeaderVars::*,
                              Point2D DrawingHeaderVars::*, Point3D DrawingHeaderVars::*,
                              std::string DrawingHeaderVars::*, Handle DrawingHeaderVars::*>;

  // Release 13 knows every variable.
  static constexpr unsigned kKnownTo12 = 1;
  static constexpr unsigned kInDxf12 = 2;
  static constexpr unsigned kInDxf13 = 4;

  std::string_view name;  // in lower case
  Member member;
  unsigned uses = 0;

  bool IsKnownTo(Release release) const { return release == Release::k13 || (uses & kKnownTo12); }
  bool IsInDxf(Release release) const {
    return (uses & (release == Release::k12 ? kInDxf12 : kInDxf13)) != 0;
  }
  HeaderValue ValueIn(const DrawingHeaderVars& header) const;
};

// What release 12 takes for a TREEDEPTH of 0.
inline constexpr std::int16_t kDefaultTreeDepth = 3020;

std::span<const HeaderVariable> AllHeaderVariables();

// In any case; null when there is no such variable.
const HeaderVariable* FindHeaderVariable(std::string_view name);

}  // namespace korvo
