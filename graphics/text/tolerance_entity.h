#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drawing/drawing_state.h"
#include "graphics/text/text_entity.h"
#include "reader/entity_bodies.h"

namespace korvo {

// The dimension variables of a tolerance. Its dimension style has no say in them.
struct ToleranceFormat {
  std::optional<ColorIndex> frameColor;  // none: the entity's
  std::optional<ColorIndex> textColor;
  double textHeight = 0.18;
  double gap = 0.09;  // between a cell's text and its frame
  Handle textStyle = Handle::kNone;
};

// A geometric tolerance: rows of framed cells of symbols and text, along its x direction.
// In its text "%%v" ends a cell, "^J" or a line feed a row, and "{\Ffont;c}" is the character c of
// that font.
class CToleranceEntity final : public CTextEntity {
 public:
  CToleranceEntity(std::unique_ptr<ToleranceRecord> record, const ToleranceFormat& format,
                   const CTextStyleTable& textStyles);

 private:
  void Trace(CTextOutput& output) const override;
  // The upper left corner of the first row's text.
  Point3D Origin() const override { return WcsToOcs(Body<ToleranceRecord>().insertionPoint); }

  void ApplyTextStyle(const CTextStyleTable& textStyles);
  // By its name without the extension; null when there is none.
  const CShapeFont* FindFont(std::string_view name) const;
  void DrawFrameBox(CTextOutput& output, const TextAxes& axes, const Point3D& textEnd,
                    double textWidth) const;

  ToleranceFormat format_;
  std::string fontName_;  // of the plain characters; empty for the default font
  double widthFactor_ = 1.0;
  double obliqueAngle_ = 0.0;
};

}  // namespace korvo
