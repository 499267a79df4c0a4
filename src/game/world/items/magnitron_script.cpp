/*
 * Draws rigid bodies towards a point 4 units above the object for as long as they stay in its
 * trigger.
 */
#include "game/world/items/magnitron_script.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace holdout {

void MagnitronScript::OnTriggerStay(Collider& other) {
    constexpr Vec3 kFocus{0, 4, 0};
    Rigidbody* body = other.Body();
    if (body == nullptr) return;
    // Normalizing makes the pull equally strong at any distance, and `Acceleration` makes it
    // independent of mass.
    body->AddForce(Normalized(Position() + kFocus - body->Position()) * attractPower, ForceMode::Acceleration);
}

}  // namespace holdout
