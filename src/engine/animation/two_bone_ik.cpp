#include "engine/animation/two_bone_ik.h"

namespace holdout {
namespace {

/// Turns a bone about its origin so that a point it carries lies in the direction of `goal`.
void Aim(Object& bone, Vec3 carried, Vec3 goal) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(FromToRotation(carried - origin, goal - origin) * bone.Rotation());
}

}  // namespace

void TwoBoneIk::Describe(Description<TwoBoneIk>& d) {
    d.Field("Upper", &TwoBoneIk::Upper);
    d.Field("Lower", &TwoBoneIk::Lower);
    d.Field("Hand", &TwoBoneIk::Hand);
    d.Field("Target", &TwoBoneIk::Target);
    d.Field("Bend", &TwoBoneIk::Bend);
}

void TwoBoneIk::Solve() {
    if (!Upper || !Lower || !Hand || !Target) return;
    Straighten();
    const Vec3 target = Target->Position();
    Aim(*Upper, Lower->Position(), Elbow(target));
    Aim(*Lower, Hand->Position(), target);
}

void TwoBoneIk::Straighten() {
    if (!rest_) rest_.emplace(Upper->LocalRotation(), Lower->LocalRotation());
    Upper->SetLocalRotation(rest_->first);
    Lower->SetLocalRotation(rest_->second);
}

Vec3 TwoBoneIk::Elbow(Vec3 target) const {
    constexpr float kLeastReach = 0.001F;
    const Vec3 shoulder = Upper->Position();
    const float upper = glm::distance(shoulder, Lower->Position());
    const float lower = glm::distance(Lower->Position(), Hand->Position());
    const float reach = std::max(glm::distance(shoulder, target), kLeastReach);
    // By the law of cosines: how far along the line to the target the elbow is, and how far off it.
    const float along = std::clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, upper);
    const float aside = std::sqrt(std::max(upper * upper - along * along, 0.0F));

    const Vec3 ahead = Normalized(target - shoulder);
    const Vec3 bend = Upper->Parent() != nullptr ? Upper->Parent()->Rotation() * Bend : Bend;
    return shoulder + ahead * along + Normalized(bend - ahead * glm::dot(bend, ahead)) * aside;
}

}  // namespace holdout
