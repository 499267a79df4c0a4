#pragma once

#include "desktop/render/world_drawer.h"
#include "engine/ui/pixels.h"

namespace holdout {

struct Thumbnail;

/// A picture of a model or a template alone, in an even light, filling a square of `side` pixels. It is empty when
/// there is nothing of that name. The framebuffer in use stays bound.
Pixels DrawThumbnail(const Content& content, const Thumbnail& thumbnail, int side, WorldDrawer& drawer);

/// Portrays a model of `content` for nothing, so that the driver is ready for portraits before the first picture
/// that shows one, in whose middle it would otherwise get ready. The framebuffer in use stays bound.
void PrepareThumbnails(const Content& content, WorldDrawer& drawer);

}  // namespace holdout
