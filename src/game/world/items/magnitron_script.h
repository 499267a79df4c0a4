#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Pulls every body within its trigger to a point above itself.
class MagnitronScript final : public Component {
public:
    float attractPower = 0;  ///< An acceleration.

    void OnTriggerStay(Collider& other) override;

    static void Describe(Description<MagnitronScript>& d) { d.Field("attractPower", &MagnitronScript::attractPower); }
};

}  // namespace holdout
