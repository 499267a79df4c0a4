#pragma once

#include "engine/core/component.h"

namespace holdout {

class HeroScr;
class ZombiesScr;

/// Loots the zombies around the caster: wood from each, and first coins from those that players control.
class GoblinMarauderHeadSpell final : public Component {
public:
    Handle<HeroScr> HS;  ///< The caster.

    static void Describe(Description<GoblinMarauderHeadSpell>& d);

private:
    void Start() override { Run(Raid()); }
    Routine Raid();
    Routine Loot();
    void Rob(const ZombiesScr& player_zombie) const;
    void TakeWood(int amount) const;
};

}  // namespace holdout
