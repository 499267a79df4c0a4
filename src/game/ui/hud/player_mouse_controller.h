#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace holdout {

class HeroScr;
class OpenShopScr;

/// Plays the local hero with the mouse: it faces the pointer, the left button shoots or builds, the right one
/// gives the building back, and Q opens the build shop. It removes itself unless its template says to stay.
class PlayerMouseController final : public Component {
public:
    bool Stays = false;
    Handle<Object> playerBody;  ///< What is turned; its own object unless set.
    LayerMask groundMask;

    static void Describe(Description<PlayerMouseController>& d);

private:
    void Start() override;
    void Update() override;

    /// Whether the left button went down in this frame.
    bool TrackButton();
    void FacePointer(HeroScr& hero);
    void UseButtons(HeroScr& hero, bool pressed);

    Handle<OpenShopScr> shop_button_;
    bool held_ = false;
};

}  // namespace holdout
