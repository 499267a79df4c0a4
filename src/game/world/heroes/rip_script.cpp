/*
 * Gives each tombstone to one player: `FirstUnused` finds a free one, and `DeleteAfterPause` marks
 * it at once, so the next search passes it over, then has it crumble two seconds later.
 */
#include "game/world/heroes/rip_script.h"

#include "game/state/effects.h"

namespace holdout {

RIP_Script* RIP_Script::FirstUnused(World& world) {
    for (RIP_Script& stone : world.All<RIP_Script>()) {
        if (!stone.ripIsUsed) return &stone;
    }
    return nullptr;
}

void RIP_Script::DeleteAfterPause() {
    constexpr float kPauseSeconds = 2;
    ripIsUsed = true;
    After(kPauseSeconds, [this] { Crumble(); });
}

void RIP_Script::Crumble() {
    Get<Effects>().Show(Effect::ItemDestroyed, Position());
    Destroy(Self());
}

void RIP_Script::Describe(Description<RIP_Script>& d) {
    d.Field("ripIsUsed", &RIP_Script::ripIsUsed);
    d.Method("DeleteAfterPause", &RIP_Script::DeleteAfterPause);
}

}  // namespace holdout
