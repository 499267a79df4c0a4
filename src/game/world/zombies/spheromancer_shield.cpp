/*
 * Runs a sphere that destroys what the heroes send into it and earns coins while it lasts. Showing
 * the object starts Hold, which pays after each second and finally hides the object, ready to be
 * shown again. Triggers work independently of that routine.
 */
#include "game/world/zombies/spheromancer_shield.h"

#include "engine/physics/collider.h"
#include "game/foundation/string_tools.h"
#include "game/state/effects.h"
#include "game/state/index/layer.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

// Bullets go by layer alone. On the Spells layer the name decides, and other objects there pass
// through.
bool IsSwallowed(const Object& object) {
    if (object.Layer() == Layer::HeroBullets) return true;
    return object.Layer() == Layer::Spells &&
           (Contains(object.Name(), "Spell") || Contains(object.Name(), "FlyAgaric"));
}

}  // namespace

void SpheromancerShield::Describe(Description<SpheromancerShield>& d) {
    d.Field("timer", &SpheromancerShield::timer);
    d.Field("coinsPerSecond", &SpheromancerShield::coinsPerSecond);
}

void SpheromancerShield::OnTriggerEnter(Collider& other) {
    if (!IsSwallowed(other.Self())) return;
    Get<Sounds>().PlaySound2(Sound::ToadstoolBurst, Overlap::Allowed);
    Get<Effects>().Show(Effect::ShotSwallowed, other.Position());
    Destroy(other.Self());
}

Routine SpheromancerShield::Hold() {
    constexpr float kFlashHeight = 4;
    Get<Sounds>().PlaySound2(Sound::Decoy, Overlap::Allowed);
    Get<Effects>().ShowAbove(Effect::Flash, Self(), kFlashHeight);
    // A part of a second counts as a whole one: a timer of 2.5 pays three times. If the match
    // ends, the sphere stays shown but stops paying.
    for (int second = 0; static_cast<float>(second) < timer; ++second) {
        if (Get<Match>().HasEnded()) co_return;
        co_await Seconds(1);
        Pay();
    }
    Self().SetActive(false);
}

void SpheromancerShield::Pay() {
    constexpr float kCoinHeight = 10;
    const ZombiesScr& owner = Self().Parent()->Require<ZombiesScr>();
    // The coins count on one device only; the effect and the sound play on all.
    if (!owner.IsClient) Get<Match>().Money.Add(Resource::Coins, coinsPerSecond);
    Get<Effects>().ShowAbove(Effect::Coins, owner.Self(), kCoinHeight);
    Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Never);
}

}  // namespace holdout
