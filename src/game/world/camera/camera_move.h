#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace holdout {

class ObstacleFadeoutScript;

/// A level's camera. It keeps its starting position as an offset from the player's hero or zombie, and fades
/// what stands in between. While the hero is dead it watches any hero of the player's choice.
class CameraMove final : public Component {
public:
    Vec3 AddVector{0};  ///< A further offset.
    LayerMask obstacleMask;
    int HeroLookIndex = 0;  ///< The `ClientID` of the watched hero.
    std::string HeroLookName;

    /// Replaces the shake that is running. `Power` is the most that the camera is displaced along each axis.
    void Shake(int TimeFr, float Power);
    void ChoseNextPlayer() { ChoosePlayer(1); }
    void ChosePrevPlayer() { ChoosePlayer(-1); }

    static void Describe(Description<CameraMove>& d);

private:
    void Start() override;
    void LateUpdate() override;

    void Follow();
    void Spectate();
    void ChoosePlayer(int step);
    void MoveTo(Vec3 target, float speed);
    Vec3 NextShakeOffset();
    void FadeObstacleBefore(Vec3 target);

    Vec3 offset_{0};
    Vec3 steady_position_{0};
    int shake_frames_ = 0;
    float shake_power_ = 1;
    Handle<ObstacleFadeoutScript> faded_;
};

/// Shakes the level's camera, if there is one.
void ShakeCamera(const Component& cause, int frames, float power);

}  // namespace holdout
