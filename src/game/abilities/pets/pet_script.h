#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/state/index/effect.h"
#include "game/state/index/sound.h"
#include "game/world/heroes/hero_companions.h"

namespace holdout {

class Animator;

/// An animal that trots to its place beside a hero. Pets do not travel in messages: every device walks its own copy
/// after its own copy of the owner. A pet whose gift is all in the rules of others carries this class as it is.
class PetScript : public Component, public HeroPet {
public:
    enum class State { idle, moving };

    State state = State::idle;
    float rotationSpeed = 720;  ///< Degrees a second.
    Handle<HeroScr> ownerHS;
    Vec3 offsetPos{0};  ///< Its place, from the owner.
    float currentSpeed = 0;
    int borderCollisionCounter = 0;  ///< Steps spent against a wall since it last set off.
    Handle<Animator> anim;           ///< On the child that holds all there is to see.

    void SetOwner(HeroScr& owner) override;
    void ShowModel(bool shown) override;
    void OnUsePetAndDestroy() override;

    void OnCollisionStay(const Collision& collision) override;

    static void Describe(Description<PetScript>& d);

protected:
    // The usual heights of effects.
    static constexpr float kOverPet = 5;
    static constexpr float kOverHero = 10;

    /// How far from it, or from its owner, a pet finds its prey; squared.
    static constexpr float kReachSquared = 3025;

    void Start() override;
    void Update() override;

    // Show an effect so high above the pet or its owner, and so many times as large as it is made.
    void Show(Effect effect, float height, Vec3 scale = Vec3(1)) const;
    void ShowOverOwner(Effect effect, float height, Vec3 scale = Vec3(1)) const;
    /// A ring of that size spreads from the owner.
    void ShowRing(float scale) const;
    /// Plays a sound, even while it can still be heard.
    void Utter(Sound sound) const;

private:
    void ChoosePlace();
    void SetOff();
    void Stop();
    void WalkTowards(Vec3 goal);
    void SeekDetour();
    Vec3 NextGoal(Vec3 place);

    std::vector<Vec3> detour_;  ///< What is left of the way round an obstacle, the next point last.
    int64_t last_blocked_frame_ = -1;
};

}  // namespace holdout
