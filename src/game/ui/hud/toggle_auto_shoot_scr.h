#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The switch between automatic aiming and the aim stick.
class ToggleAutoShootScr final : public Component {
public:
    Handle<Object> OkObj;
    Handle<Object> ImageCanShoot;  ///< Shown where the level forbids automatic aiming.

    void OnClick();

    static void Describe(Description<ToggleAutoShootScr>& d);

private:
    void Update() override;
};

}  // namespace holdout
