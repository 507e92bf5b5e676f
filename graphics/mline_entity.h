#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "drawing/entity/entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// A row of parallel lines, the elements, along a path. The record says where each element runs,
// and a multi-line style what it looks like, what is filled and how the ends are capped.
class CMLineEntity final : public CEntity {
 public:
  explicit CMLineEntity(std::unique_ptr<MLineRecord> record);

 private:
  using Style = MlineStyleRecord;
  enum class End { kStart, kFinish };

  void Draw() override;
  std::optional<Reach> OwnReach() const override { return reach_; }

  void DrawCaps(const Style& style, End end);
  void DrawCapArc(const Style& style, const MlineVertex& vertex, std::size_t from, std::size_t to,
                  bool filled);
  void DrawSegment(const Style& style, std::size_t index);
  void FillSegment(const Style& style, const MlineVertex& from, const MlineVertex& to);
  void DrawMiter(const Style& style, const MlineVertex& vertex);
  void DrawElement(const Style& style, std::size_t index, std::size_t element);

  std::size_t LastElement() const;
  bool IsFilled(const Style& style) const;
  void SelectStyleColor(ColorIndex color) const;
  CDashPattern PatternOf(const MlineStyleElement& element) const;

  std::optional<Reach> reach_;
};

}  // namespace korvo
