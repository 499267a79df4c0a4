#pragma once

#include "engine/core/component.h"

namespace holdout {

class HeroScr;
class SoundClip;
class ZombiesScr;

/// A flying shot of a hero or a turret. Every device flies its own copy and shows what it hits; only the one
/// that simulates a zombie takes its health. The creator sets the fields before the bullet starts.
class BulletScr final : public Component {
public:
    float Dmg = 5;
    float Speed = 1;  ///< Times 90 is units a second.
    Vec3 MoveDir{0};

    bool IsBoom = false;
    float BoomDistance = 1000;  ///< The blast's squared radius.
    const Object* BoomObj = nullptr;
    const SoundClip* BoomSound = nullptr;
    bool NotShake = false;  ///< Its blast leaves the camera still.

    bool IsFire = false;  ///< A flame: short-lived, growing, and not stopped by zombies.
    int IceLevel = 0;
    bool IsOglush = false;  ///< Stuns.
    bool IsPoison = false;

    bool IsOwn = false;        ///< From the local player's weapon.
    Handle<HeroScr> ownerHS;   ///< The shooter, if a hero.
    Handle<HeroScr> wearerHS;  ///< The wearer of the head that shot it, for an arrow.

    void Tint(Color color);

    void OnTriggerEnter(Collider& other) override;

    static void Describe(Description<BulletScr>& d);

private:
    void Start() override;
    void Update() override;

    bool IsShotWithGorilla() const;
    void ShowSprites(bool shown);
    void Hit(ZombiesScr& zombie);
    /// What the local hero gains from a hit of its own.
    void RewardShooter(ZombiesScr& zombie) const;
    /// The damage of a hit, which the shooter's pet may raise. The shooter's head may push the zombie away.
    float ShooterBonus(ZombiesScr& zombie) const;
    void Afflict(ZombiesScr& zombie) const;
    void HitGround();
    /// Whether it reached any zombie. A blast at a zombie shakes the camera only then, one in the ground always.
    bool Blast(float damage, bool reveals);
    void ShakeForBlast() const;
    void Remove();
};

}  // namespace holdout
