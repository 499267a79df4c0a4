#pragma once

#include "engine/core/component.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

/// Sits beside a zombie's animator, and passes the events of its clips up to the zombie.
class GetAnimationEvents final : public Component {
public:
    void OnZombieAttack() { Self().Parent()->Require<ZombiesScr>().OnZombieAttack(); }

    static void Describe(Description<GetAnimationEvents>& d) {
        d.Method("OnZombieAttack", &GetAnimationEvents::OnZombieAttack);
    }
};

}  // namespace holdout
