#pragma once

#include "platform/dc.h"
#include "tests/support/dxf_builder.h"

namespace korvo::test {

inline constexpr int kRedIndex = 1;
inline constexpr int kBlueIndex = 5;
inline constexpr ColorRef kRed = Rgb(255, 0, 0);
inline constexpr ColorRef kBlue = Rgb(0, 0, 255);

// A filled square on the layer PLATE. In a window of 400 by 300 a unit is a pixel, and the square
// covers 100 by 100 of them in the middle.
inline DxfBuilder Plate(int color) {
  DxfBuilder dxf;
  dxf.Linetype("CONTINUOUS").Layer("0").Layer("PLATE", color);
  dxf.ActiveViewport({200, 150}, 300, 4.0 / 3.0);
  dxf.Entity("SOLID", {{10, Point3D{150, 100}},
                       {11, Point3D{250, 100}},
                       {12, Point3D{150, 200}},
                       {13, Point3D{250, 200}}})
      .On("PLATE");
  return dxf;
}

}  // namespace korvo::test
