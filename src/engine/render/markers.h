#pragma once

#include "engine/core/maths.h"

// Aids for someone who builds a scene. They show only with --authoring, and last for the frame in which they are
// asked for.
namespace engine {

class DrawList;

void markLine(Vec3 from, Vec3 to, Color color);
void markSphere(Vec3 centre, float radius, Color color);

void drawMarkers(DrawList& list);

}  // namespace engine
