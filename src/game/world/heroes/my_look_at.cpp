/*
 * Turns the object to its target in `LateUpdate` and only then adds the offset, since `LookAt`
 * sets the whole rotation anew.
 */
#include "game/world/heroes/my_look_at.h"

namespace holdout {

void MyLookAt::LateUpdate() {
    if (!IsLook || !TargetLook) return;
    Self().LookAt(TargetLook->Position());
    Self().Rotate(OffsetLook);
}

void MyLookAt::Describe(Description<MyLookAt>& d) {
    d.Field("TargetLook", &MyLookAt::TargetLook);
    d.Field("OffsetLook", &MyLookAt::OffsetLook);
    d.Field("IsLook", &MyLookAt::IsLook);
}

}  // namespace holdout
