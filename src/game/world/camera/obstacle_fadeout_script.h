#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Tall scenery, beside its collider and renderer: it turns see-through while it hides the player.
class ObstacleFadeoutScript final : public Component {
public:
    bool onCameraRay = false;

    void StartFadeOut();
    void StartFadeIn();

    static void Describe(Description<ObstacleFadeoutScript>& d);

private:
    Routine FadeOut();
    Routine FadeIn();

    TaskId fade_ = TaskId::None;
};

}  // namespace holdout
