#pragma once

#include <memory>
#include <optional>

#include "graphics/text/mtext_layout.h"

namespace korvo {

// A block of text with format codes. It is laid out once, when it is first needed.
class CMTextEntity final : public CTextEntity {
 public:
  explicit CMTextEntity(std::unique_ptr<MTextRecord> record) : CTextEntity(std::move(record)) {}

 private:
  void Trace(CTextOutput& output) const override;
  Point3D Origin() const override { return WcsToOcs(Body<MTextRecord>().insertionPoint); }
  double SubstituteReach() const override;

  MTextBaseFormat BaseFormat() const;

  mutable std::optional<MTextLayout> layout_;
};

}  // namespace korvo
