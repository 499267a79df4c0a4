#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Keeps a hero's hands on the grips of the weapon that is shown.
class UpdateHandsScr final : public Component {
public:
    Handle<Object> WeaponObj;  ///< The weapon holder.
    Handle<Object> RigLayer;   ///< Children 0 and 1 carry the hands' `TwoBoneIk`.

    static void Describe(Description<UpdateHandsScr>& d);

private:
    void Update() override;

    Handle<Object> held_;
};

}  // namespace holdout
