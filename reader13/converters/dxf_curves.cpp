/*
 * Fills the records of rays, ellipses, splines and multilines from their DXF groups. Groups that
 * occur once go through a constant table from group code to record member. Groups that repeat go
 * to a collector, CSplineLists or CMlineLists, which fills the record's own vectors while the
 * groups come in. What depends on the whole entity, such as the weights, the elevation or the
 * usable line count, is settled after ReadEntityGroups returns.
 */
#include <algorithm>

#include "reader/dxf/dxf_entities.h"
#include "reader13/converters/counted_list.h"
#include "reader13/converters/dxf_bodies.h"

namespace korvo {
namespace {

constexpr DxfField<RayRecord> kRayGroups[] = {
    {10, &RayRecord::basePoint},
    {11, &RayRecord::direction},
};

// A code has its meaning only within a kind: 42 is the end parameter here but the knot tolerance
// of a spline, so the tables cannot be merged.
constexpr DxfField<EllipseRecord> kEllipseGroups[] = {
    {10, &EllipseRecord::center},       {11, &EllipseRecord::majorAxis},
    {40, &EllipseRecord::axisRatio},    {41, &EllipseRecord::startParameter},
    {42, &EllipseRecord::endParameter},
};

// Shares no code with CSplineLists::Take, which gets the groups that repeat (10, 11, 40, 41) and
// the counts 72 to 74.
constexpr DxfField<SplineRecord> kSplineGroups[] = {
    {12, &SplineRecord::startTangent},  {13, &SplineRecord::endTangent},
    {42, &SplineRecord::knotTolerance}, {43, &SplineRecord::controlTolerance},
    {44, &SplineRecord::fitTolerance},  {70, &SplineRecord::splineFlags},
    {71, &SplineRecord::degree},
};

constexpr DxfField<MLineRecord> kMLineGroups[] = {
    {10, &MLineRecord::startPoint},    {40, &MLineRecord::scale},
    {70, &MLineRecord::justification}, {71, &MLineRecord::mlineFlags},
    {73, &MLineRecord::lineCount},
};

constexpr DxfField<MlineVertex> kMlineVertexGroups[] = {
    {12, &MlineVertex::direction},
    {13, &MlineVertex::miter},
};

class CSplineLists {
 public:
  explicit CSplineLists(SplineRecord& spline)
      : spline_(spline),
        knots_(spline.knots),
        controlPoints_(spline.controlPoints),
        fitPoints_(spline.fitPoints) {}

  bool Take(const CDxfGroupReader& groups) {
    switch (groups.Code()) {
      case 40:
        knots_.Add(groups.Real());
        return true;
      case 41:
        // Kept twice: in file order for AssignWeights, and on the current point, which is enough
        // when each weight follows its point.
        weights_.push_back(groups.Real());
        if (controlPoints_.Current()) controlPoints_.Current()->weight = groups.Real();
        return true;
      case 72:
        knots_.SetCount(groups.Long());
        return true;
      case 73:
        controlPoints_.SetCount(groups.Long());
        return true;
      case 74:
        fitPoints_.SetCount(groups.Long());
        return true;
      default:
        return controlPoints_.TakePoint(groups, 10, &SplineControlPoint::location) ||
               fitPoints_.TakePoint(groups, 11);
    }
  }

  // A weight follows its point, except that some programs list all the weights in one run.
  void AssignWeights() {
    // Matches by index only when there is one weight for each point. Four points followed by four
    // weights are paired one to one here, though Take had put all four on the same point in turn.
    // Three weights for four points leave what Take stored.
    if (weights_.size() != spline_.controlPoints.size()) return;
    for (std::size_t i = 0; i < weights_.size(); ++i) {
      spline_.controlPoints[i].weight = weights_[i];
    }
  }

 private:
  SplineRecord& spline_;
  CCountedList<double> knots_;
  CCountedList<SplineControlPoint> controlPoints_;
  CCountedList<Point3D> fitPoints_;
  std::vector<double> weights_;
};

// Vertices, in each the elements, and in each of those two lists of parameters.
class CMlineLists {
 public:
  explicit CMlineLists(MLineRecord& mline) : mline_(mline), vertices_(mline.vertices) {}

  bool Take(DxfContext& context) {
    const CDxfGroupReader& groups = context.groups;
    if (vertices_.TakePoint(groups, 11, &MlineVertex::location)) {
      // TakePoint also accepts the point's other coordinates. Only 11 itself opens a vertex;
      // otherwise each coordinate would start the element list afresh.
      if (groups.Code() == 11) BeginVertex();
      return true;
    }
    switch (groups.Code()) {
      case 41:
        segmentParams_.Add(groups.Real());
        return true;
      case 42:
        fillParams_.Add(groups.Real());
        return true;
      case 72:
        vertices_.SetCount(groups.Long());
        return true;
      case 74:
        BeginElement();
        segmentParams_.SetCount(groups.Long());
        return true;
      case 75:
        fillParams_.SetCount(groups.Long());
        return true;
      default:
        // Before the first vertex nothing can hold a direction or miter, so the group is not
        // taken.
        return vertices_.Current() && ApplyGroup(context, *vertices_.Current(), kMlineVertexGroups);
    }
  }

 private:
  template <typename Owner, typename Item>
  static CCountedList<Item> ListIn(Owner* owner, std::vector<Item> Owner::*items) {
    return owner ? CCountedList<Item>(owner->*items) : CCountedList<Item>();
  }

  void BeginVertex() {
    elements_ = ListIn(vertices_.Current(), &MlineVertex::elements);
    // Uses the line count as it stands now, so group 73 has to come before the vertices.
    elements_.SetCount(mline_.lineCount);
    // Parameters that come before this vertex's first 74 must not land in the last element of the
    // vertex before.
    segmentParams_ = fillParams_ = {};
  }

  void BeginElement() {
    MlineElement* const element = elements_.Begin();
    segmentParams_ = ListIn(element, &MlineElement::segmentParams);
    fillParams_ = ListIn(element, &MlineElement::fillParams);
  }

  MLineRecord& mline_;
  CCountedList<MlineVertex> vertices_;
  CCountedList<MlineElement> elements_;
  CCountedList<double> segmentParams_;
  CCountedList<double> fillParams_;
};

}  // namespace

void ReadRay(DxfContext& context, RayRecord& ray) {
  ReadEntityGroups(context, ray, kRayGroups);
  // Set last, so that it replaces any extrusion the groups gave.
  ray.extrusion = kZAxis;
}

void ReadEllipse(DxfContext& context, EllipseRecord& ellipse) {
  ReadEntityGroups(context, ellipse, kEllipseGroups);
  ellipse.elevation = ellipse.center.z;
}

void ReadSpline(DxfContext& context, SplineRecord& spline) {
  CSplineLists lists(spline);
  ReadEntityGroups(context, spline, kSplineGroups, [&] { return lists.Take(context.groups); });
  lists.AssignWeights();
}

Handle ReadMLine(DxfContext& context, MLineRecord& mline) {
  constexpr int kStyleGroup = 340;
  Handle style = Handle::kNone;
  CMlineLists lists(mline);
  ReadEntityGroups(context, mline, kMLineGroups, [&] {
    if (context.groups.Code() == kStyleGroup) StoreGroup(style, context.groups);
    return lists.Take(context);
  });
  // Lowers the count to the shortest vertex: a count of 3 with vertices of 3, 2 and 3 elements
  // becomes 2, so a line index below it finds an element in each vertex. Without vertices the
  // count stays as read.
  for (const MlineVertex& vertex : mline.vertices) {
    mline.lineCount = std::min(mline.lineCount, static_cast<std::int16_t>(vertex.elements.size()));
  }
  return style;
}

}  // namespace korvo
