#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dc.h"

namespace korvo {

// The values are GDI's DT_LEFT, DT_CENTER and DT_RIGHT, which is also how files store them.
enum class Justification : std::int16_t { kLeft = 0, kCenter = 1, kRight = 2 };

// What a text note shows.
struct RedlineNote {
  std::string text{};
  std::optional<LogFont> font{};  // none: the surface's own font
  Justification justification = Justification::kLeft;

  bool operator==(const RedlineNote&) const = default;
};

// What a hyperlink area shows, and where it leads.
struct RedlineLink {
  std::string text{};
  std::optional<LogFont> font{};
  std::string location{};

  bool operator==(const RedlineLink&) const = default;
};

// The modal dialogs in which markup asks the user for its text. Both give none when the user
// cancels. Anything may happen while one is open, even the end of the drawing that asked.
class CRedlinePrompts {
 public:
  virtual ~CRedlinePrompts() = default;

  virtual std::optional<RedlineNote> AskForNote(const RedlineNote& initial) = 0;
  virtual std::optional<RedlineLink> AskForLink() = 0;
};

}  // namespace korvo
