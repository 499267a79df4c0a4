#pragma once

#include "desktop/render/world_drawer.h"
#include "engine/ui/pixels.h"

namespace holdout {

struct Thumbnail;

/// A picture of a model or a template alone, in an even light, filling a square of `side` pixels. It is empty when
/// there is nothing of that name. The framebuffer in use stays bound.
Pixels DrawThumbnail(const Content& content, const Thumbnail& thumbnail, int side, WorldDrawer& drawer);

/// Readies the driver for reading back a portrait, which it would otherwise do in the middle of the first picture
/// that shows one. The framebuffer in use stays bound.
void PrepareThumbnails();

}  // namespace holdout
