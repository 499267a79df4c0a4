#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/state/index/zombie_spell.h"

namespace holdout {

struct ZombSpellImg {
    ZombieSpell SpellIdx = ZombieSpell::None;
    Sprite Img;

    static void Describe(Description<ZombSpellImg>& d);
};

/// The special-attack button of a player's zombie. It is blank for a kind that has no such attack.
class ZombAttack2Scr final : public Component {
public:
    Handle<Object> TimerTxObj;
    Handle<Object> ImageObj;
    std::vector<ZombSpellImg> _ZombSpellImg;

    static void Describe(Description<ZombAttack2Scr>& d);

private:
    void Update() override;
};

}  // namespace holdout
