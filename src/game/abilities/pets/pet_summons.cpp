/*
 * Gives the stag its call and its shove, and moves the dragon's fireball down through the zombies.
 * The stag's run and damage come from ChargingBeast, which calls Announce once at the start and
 * Ram for the zombies it reaches.
 */
#include "game/abilities/pets/pet_summons.h"

#include "engine/data/description.h"
#include "engine/physics/collider.h"
#include "game/state/effects.h"
#include "game/state/index/tag.h"
#include "game/state/sounds.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void DeerPetSpell::Describe(Description<DeerPetSpell>& d) { d.Base<ChargingBeast>(); }

void DeerPetSpell::Announce() {
    constexpr float kEffectHeight = 10;
    if (heroT) Get<Effects>().ShowAbove(Effect::DeerCalled, *heroT, kEffectHeight);
    Get<Sounds>().PlaySound2(Sound::Deer, Overlap::Allowed);
}

void DeerPetSpell::Ram(ZombiesScr& zombie) {
    constexpr float kShoves = 3;
    zombie.Body().Push(Self().Forward(), kShoves);
}

void DragonFireballScript::Describe(Description<DragonFireballScript>& d) {
    d.Field("speed", &DragonFireballScript::speed);
    d.Field("damage", &DragonFireballScript::damage);
}

void DragonFireballScript::Update() {
    constexpr float kLowest = -30;
    // Nothing that it hits stops the fireball, so this depth is what ends it.
    if (Position().y <= kLowest) return Destroy(Self());
    Self().SetPosition(Position() - kUp * speed * kFrameTime);
}

void DragonFireballScript::OnTriggerEnter(Collider& other) {
    // The list holds colliders, not zombies: entering the same collider again does nothing, while
    // a zombie's other collider still counts.
    if (!other.Self().HasTag(Tag::Zombies) || std::find(burnt_.begin(), burnt_.end(), other) != burnt_.end()) return;
    burnt_.emplace_back(other);
    auto& zombie = other.Require<ZombiesScr>();
    // Each device has its own fireball, so the damage is left to the one that simulates the
    // zombie.
    if (zombie.IsSimulatedHere()) zombie.TakeHit(damage);
}

}  // namespace holdout
