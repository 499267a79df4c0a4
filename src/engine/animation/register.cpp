/*
 * Registers the animation components, and the controllers as assets under "animators".
 */
#include "engine/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/two_bone_ik.h"
#include "engine/data/registry.h"

namespace holdout {

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator, TwoBoneIk>();
    registry.AddAssets<AnimatorController>("animators");
}

}  // namespace holdout
