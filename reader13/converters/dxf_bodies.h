#pragma once

#include "reader/dxf/dxf_field.h"
#include "reader/entity_bodies.h"

// The DXF groups of the entity kinds that release 13 brought. Each function starts with the
// entity's group 0 in hand and ends with the next.
namespace korvo {

void ReadRay(DxfContext& context, RayRecord& ray);
void ReadEllipse(DxfContext& context, EllipseRecord& ellipse);
void ReadSpline(DxfContext& context, SplineRecord& spline);
void ReadMText(DxfContext& context, MTextRecord& mtext);
void ReadLeader(DxfContext& context, LeaderRecord& leader);
void ReadTolerance(DxfContext& context, ToleranceRecord& tolerance);

// Returns the handle of its style, which the file defines only behind the entities.
Handle ReadMLine(DxfContext& context, MLineRecord& mline);

// Nothing draws these, so their bulk is kept only when it is asked for.
void ReadSolidModel(DxfContext& context, SolidModelRecord& model, bool keepText);
void ReadOleFrame(DxfContext& context, OleFrameRecord& frame, bool keepData);

}  // namespace korvo
