#pragma once

#include <cmath>

#include "platform/point3d.h"

namespace korvo {

// A rectangle along the axes, with y upwards.
struct Box2D {
  Point2D min;
  Point2D max;

  double Width() const { return max.x - min.x; }
  double Height() const { return max.y - min.y; }
  Point2D Center() const { return {min.x + Width() / 2, min.y + Height() / 2}; }
  // The edges belong to it.
  bool Contains(double x, double y) const {
    return x >= min.x && x <= max.x && y >= min.y && y <= max.y;
  }
  // Seen from above.
  bool Holds(const Box3D& box) const {
    return Contains(box.min.x, box.min.y) && Contains(box.max.x, box.max.y);
  }
  bool operator==(const Box2D&) const = default;

  static Box2D Around(const Point2D& center, double width, double height) {
    return {{center.x - width / 2, center.y - height / 2},
            {center.x + width / 2, center.y + height / 2}};
  }
};

// What a viewport looks at. The view of the paper is in paper units and always a plan.
struct View {
  double height = 0.0;
  double aspect = 1.0;  // width over height
  Point2D center;       // in eye coordinates, from the target
  Point3D direction;    // from the target towards the eye
  Point3D target;
  double lens = 50.0;
  double frontClip = 0.0;  // both are carried along; nothing is clipped at them
  double backClip = 0.0;
  double twist = 0.0;  // radians
  bool perspective = false;
  Point2D pan;  // pixels

  double Width() const { return aspect * height; }
  bool operator==(const View&) const = default;

  // Takes the size and the centre of a window that has a height.
  void Frame(const Box2D& window) {
    height = std::abs(window.Height());
    aspect = std::abs(window.Width()) / height;
    center = window.Center();
  }
};

}  // namespace korvo
