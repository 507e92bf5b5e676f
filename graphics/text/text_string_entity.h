#pragma once

#include <memory>
#include <optional>

#include "graphics/text/text_entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// One line of text: a TEXT, or what an attribute shows. Text too small to read is drawn as a line
// as long as the text is wide, and in quick-text mode as a box.
class CTextStringEntity final : public CTextEntity {
 public:
  // A TEXT starts at its insertion point, where its writer has justified it. The text of an ATTRIB
  // or ATTDEF record is justified here, on its alignment point.
  explicit CTextStringEntity(std::unique_ptr<TextRecord> record) : CTextEntity(std::move(record)) {}

  // Makes it a part of the insert whose attribute it shows. The insert outlives it.
  void BelongTo(const CEntity& insert) { insert_ = &insert; }
  const CEntity* Whole() const override { return insert_; }

 private:
  void Draw() override;
  void Trace(CTextOutput& output) const override;
  Point3D Origin() const override;
  double SubstituteReach() const override;

  const TextRecord& Text() const { return Body<TextRecord>(); }
  bool IsShown() const;
  bool IsVertical() const;
  bool HasFlag(std::int16_t flag) const { return (Text().generationFlags & flag) != 0; }
  TextAxes Axes() const;

  // How far along the line, from its start, the letters begin and end. The spaces before and
  // after them have no part in it; each ends without the gap behind its last letter.
  struct Span {
    double from = 0.0;
    double to = 0.0;
  };
  struct Sizes {
    double width = 0.0;           // of all the string, which is justified by it
    std::optional<Span> letters;  // none in a string of spaces
  };

  void DrawSubstitute(const Point3D& start, bool asBox);
  Sizes DrawString(const Point3D& start, CTextOutput& output) const;
  Sizes Measure() const;
  Point2D ComputeAlignment() const;

  const CEntity* insert_ = nullptr;
  mutable std::optional<Point2D> justifiedStart_;
  // Kept from the first trace, for what stands in for text too small to read.
  mutable std::optional<Sizes> sizes_;
};

}  // namespace korvo
