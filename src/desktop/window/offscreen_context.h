#pragma once

#include "desktop/window/gl_window.h"

namespace holdout {

/// While it lives, this thread can draw into framebuffers of its own, with or without a display.
class OffscreenContext {
private:
    GlWindow window_{Display::Offscreen, {64, 64}};
};

}  // namespace holdout
