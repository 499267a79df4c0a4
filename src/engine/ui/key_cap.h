#pragma once

#include "engine/core/math.h"
#include "engine/device/key.h"

namespace holdout {

class Component;
class DrawList;
struct ScreenPose;

/// Names a key of `control` on a small cap, centred on a point of its `pose`. A device without keys shows none.
void DrawKeyCap(const Component& control, Key key, Vec2 centre, DrawList& list, const ScreenPose& pose);

}  // namespace holdout
