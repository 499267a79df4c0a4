#pragma once

// What heroes and bullets need of the abilities, which are built on top of them.

namespace holdout {

class HeroScr;

/// A component on the root of every pet.
class HeroPet {
public:
    virtual ~HeroPet() = default;

    /// Called right after the pet is created, before it starts.
    virtual void SetOwner(HeroScr& owner) = 0;
    /// A vanished hero's pet is hidden from zombie players too.
    virtual void ShowModel(bool shown) = 0;
    /// The pet has done its one deed: the player loses it for good.
    virtual void OnUsePetAndDestroy() = 0;
    /// One of the owner's bullets has hit a zombie.
    virtual void OnOwnersBulletHit() {}
};

/// A component on the skin of the sea-mine head.
class SeaMine {
public:
    virtual ~SeaMine() = default;

    virtual void MineBoom() = 0;
};

}  // namespace holdout
