/*
 * Fills multiline text, leader and tolerance records from the groups of a DXF file. Each kind has
 * a table that ties a group code to a member or to a function for values that need more than
 * storing, such as a name to be looked up. A reader sets its defaults, runs ReadEntityGroups over
 * the table and then sets what depends on the finished record.
 */
#include "reader/dxf/dxf_entities.h"
#include "reader13/converters/counted_list.h"
#include "reader13/converters/dxf_bodies.h"

namespace korvo {
namespace {

// Groups 1 and 3 both append, so pieces join in file order: "AB" and "CD" in group 3 and "EF" in
// group 1 give "ABCDEF".
void AppendTextPiece(MTextRecord& mtext, DxfContext& context) {
  mtext.text += context.groups.Text();
}

void SetTextStyle(MTextRecord& mtext, DxfContext& context) {
  mtext.styleIndex = context.tables.styles.FindByName(context.groups.Text());
}

template <typename Record>
void SetDimStyle(Record& record, DxfContext& context) {
  record.dimStyleIndex = context.tables.dimStyles.FindByName(context.groups.Text());
}

constexpr DxfField<MTextRecord> kMTextGroups[] = {
    {1, &AppendTextPiece},
    {3, &AppendTextPiece},
    {7, &SetTextStyle},
    {10, &MTextRecord::insertionPoint},
    {11, &MTextRecord::xDirection},
    {12, &MTextRecord::normal},
    {40, &MTextRecord::textHeight},
    {41, &MTextRecord::rectangleWidth},
    {71, &MTextRecord::attachment},
    {72, &MTextRecord::drawingDirection},
};

// Groups 10 and 76 are absent because ReadLeader takes the points and their count itself.
constexpr DxfField<LeaderRecord> kLeaderGroups[] = {
    {3, &SetDimStyle<LeaderRecord>},
    {11, &LeaderRecord::xDirection},
    {12, &LeaderRecord::normal},
    {40, &LeaderRecord::textHeight},
    {41, &LeaderRecord::textWidth},
    {71, &LeaderRecord::arrowheadFlag},
    {72, &LeaderRecord::pathType},
    {73, &LeaderRecord::annotationType},
    {74, &LeaderRecord::hooklineDirection},
    {75, &LeaderRecord::hooklineFlag},
    {77, &LeaderRecord::leaderColor},
};

constexpr DxfField<ToleranceRecord> kToleranceGroups[] = {
    {1, &ToleranceRecord::text},
    {3, &SetDimStyle<ToleranceRecord>},
    {10, &ToleranceRecord::insertionPoint},
    {11, &ToleranceRecord::xDirection},
    {12, &ToleranceRecord::normal},
};

}  // namespace

void ReadMText(DxfContext& context, MTextRecord& mtext) {
  // Set before the groups are read, so that it holds unless a group 7 names another style.
  mtext.styleIndex = context.tables.styles.FindByName(kStandardName);
  ReadEntityGroups(context, mtext, kMTextGroups);
  mtext.elevation = mtext.insertionPoint.z;
}

// The points of a leader and of a tolerance are world coordinates whatever their normal.
void ReadLeader(DxfContext& context, LeaderRecord& leader) {
  constexpr int kPointGroup = 10;
  constexpr int kPointCountGroup = 76;
  leader.dimStyleIndex = context.tables.dimStyles.FindByName(kStandardName);
  leader.arrowheadFlag = leader.hooklineFlag = 1;
  CCountedList<Point3D> points(leader.points);
  ReadEntityGroups(context, leader, kLeaderGroups, [&] {
    // The count must come before the points. With a count of 2, a third group 10 starts no item,
    // and its y and z are passed over with it.
    if (context.groups.Code() == kPointCountGroup) points.SetCount(context.groups.Long());
    return points.TakePoint(context.groups, kPointGroup);
  });
  // Set last, so that it prevails over an extrusion from the groups, while the plane of the leader
  // stays in normal.
  leader.extrusion = kZAxis;
}

void ReadTolerance(DxfContext& context, ToleranceRecord& tolerance) {
  tolerance.dimStyleIndex = context.tables.dimStyles.FindByName(kStandardName);
  ReadEntityGroups(context, tolerance, kToleranceGroups);
  tolerance.extrusion = kZAxis;
}

}  // namespace korvo
