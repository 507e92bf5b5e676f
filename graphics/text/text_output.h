#pragma once

#include "platform/point3d.h"
#include "reader/table_records.h"

namespace korvo {

// Where the strokes of a text go. As it stands it drops them, which serves to measure.
class CTextOutput {
 public:
  virtual ~CTextOutput() = default;

  virtual void Segment(const Point3D& /*from*/, const Point3D& /*to*/) {}

  // The colour may be BYLAYER, as a record or as a file writes it, or BYBLOCK.
  virtual void SetColor(ColorIndex /*color*/) {}

  // Whether text of that height at that place shows lower than `pixels`.
  virtual bool IsLowerThan(double /*pixels*/, const Point3D& /*place*/, double /*height*/) const {
    return false;
  }
};

}  // namespace korvo
