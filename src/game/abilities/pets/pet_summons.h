#pragma once

#include <vector>

#include "game/abilities/spells/charging_beast.h"

// What the abilities of pets bring into the world. Every device runs a copy.
namespace holdout {

/// The great stag that the deer calls. It tosses the zombies it tramples.
class DeerPetSpell final : public ChargingBeast {
public:
    static void Describe(Description<DeerPetSpell>& d);

private:
    void Announce() override;
    void Ram(ZombiesScr& zombie) override;
};

/// Falls straight through the ground, and burns each collider of a zombie that it passes.
/// A zombie has two, so one that it meets squarely takes the damage twice.
class DragonFireballScript final : public Component {
public:
    float speed = 0;
    float damage = 0;

    void OnTriggerEnter(Collider& other) override;

    static void Describe(Description<DragonFireballScript>& d);

private:
    void Update() override;

    std::vector<Handle<Collider>> burnt_;
};

}  // namespace holdout
