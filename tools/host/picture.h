#pragma once

#include <span>
#include <string>

#include "platform/dc.h"
#include "platform/win32/gdi_object.h"

namespace korvo::host {

// A true-colour bitmap in memory, to draw on, look at and save.
class CPicture {
 public:
  // Throws std::bad_alloc when there is no room for it.
  explicit CPicture(SIZE size);

  SIZE Size() const { return size_; }
  HDC DC() const { return dc_.get(); }

  ColorRef At(int x, int y) const { return GetPixel(DC(), x, y); }
  // How many pixels have that colour.
  int Count(ColorRef color) const;
  bool operator==(const CPicture& other) const;

  bool SavePng(const std::string& path) const;

 private:
  std::span<const RGBQUAD> Pixels() const;

  SIZE size_;
  void* bits_ = nullptr;
  GdiObject<HBITMAP> bitmap_;
  OwnedDC dc_;  // goes first, which frees the bitmap selected into it for deletion
};

}  // namespace korvo::host
