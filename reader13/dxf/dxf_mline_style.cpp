/*
 * Reads one MLINESTYLE object group by group. Groups 71, 49, 62 and 6 are handled in the loop,
 * because they concern the list of elements or depend on whether one has begun; the rest go
 * through the table of plain fields.
 */
#include "reader13/dxf/dxf_mline_style.h"

#include "reader13/converters/counted_list.h"

namespace korvo {
namespace {

constexpr DxfField<MlineStyleRecord> kStyleGroups[] = {
    {2, &MlineStyleRecord::name},          {3, &MlineStyleRecord::description},
    {5, &MlineStyleRecord::handle},        {51, &MlineStyleRecord::startAngle},
    {52, &MlineStyleRecord::endAngle},     {70, &MlineStyleRecord::styleFlags},
    {330, &MlineStyleRecord::ownerHandle},
};

ColorIndex ColorInHand(const CDxfGroupReader& groups) {
  return groups.Short() == kColorByLayer ? kFileColorByLayer : groups.Short();
}

}  // namespace

std::optional<MlineStyleRecord> ReadDxfMlineStyle(DxfContext& context) {
  CDxfGroupReader& groups = context.groups;
  MlineStyleRecord style;
  CCountedList<MlineStyleElement> elements(style.elements);
  while (groups.NextField()) {
    // This is null until an element has begun. A colour in group 62 is therefore the fill colour
    // before the first group 49 and the colour of the latest element after it.
    MlineStyleElement* const element = elements.Current();
    switch (groups.Code()) {
      case 71:
        elements.SetCount(groups.Long());
        break;
      case 49:
        elements.Add({.offset = groups.Real()});
        break;
      case 62:
        (element ? element->color : style.fillColor) = ColorInHand(groups);
        break;
      case 6:
        // A line type name that comes before any element is ignored.
        if (element) element->linetype = context.tables.FindLinetype(groups.Text());
        break;
      default:
        ApplyGroup(context, style, kStyleGroups);
    }
  }
  if (groups.HasEnded()) return std::nullopt;
  return style;
}

}  // namespace korvo
