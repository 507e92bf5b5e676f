#pragma once

#include "redline/two_point.h"

namespace korvo {

// Markup whose two points are opposite corners. The mouse always leaves the first one at the top
// left; scripts and files may give them either way round.
class CRedlineRectangle : public CRedlineTwoPoint {
 public:
  using CRedlineTwoPoint::CRedlineTwoPoint;

  void Finish(CDC& dc) override;

 protected:
  // Anywhere inside.
  bool IsHit(Point point) const override;
  bool HitGrip(Point point) override;
  void EndDrag() override;

  void OrderCorners();
  // In order, whichever way round the corners are.
  Rect Bounds() const;
  void DrawCornerGrips(CDC& dc) const;
};

class CRedlineBox final : public CRedlineRectangle {
 public:
  using CRedlineRectangle::CRedlineRectangle;

  RedlineType GetType() const override { return RedlineType::kBox; }

 private:
  void Paint(CDC& dc, ColorRef color) const override;
  bool IsHit(Point point) const override;
};

// Inverts what lies beneath it, in any colour and mix mode; drawing it again takes it away.
class CRedlineHighlight final : public CRedlineRectangle {
 public:
  using CRedlineRectangle::CRedlineRectangle;

  RedlineType GetType() const override { return RedlineType::kHighlight; }
  void Finish(CDC& dc) override;
  void Deselect(CDC& dc) override;
  void Erase(CDC&) const override {}
  PaperLayer Layer() const override { return PaperLayer::kBeneathDrawing; }

 private:
  void Paint(CDC& dc, ColorRef color) const override;
  // Ink that the drawing's lines show through, as a highlighter pen leaves it.
  void PaintOnPaper(CDC& dc) const override;
};

}  // namespace korvo
