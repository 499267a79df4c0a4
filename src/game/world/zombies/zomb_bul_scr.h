#pragma once

#include "engine/core/component.h"

namespace holdout {

class HeroScr;
class ItemScr;
class SoundClip;
class ZombiesScr;

/// A zombie's projectile or falling rocket. Every device makes its own, and each hurts only what it owns.
class ZombBulScr final : public Component {
public:
    enum class Type { Plain = 0, Poisonous = 1 };

    // From its creator.
    float Dmg = 5;
    Vec3 MoveDir{0};
    Handle<Object> Parent;      ///< The shooter.
    float TimeToDestroy = -1;   ///< Above 0, the seconds after which it bursts in flight.
    bool bomberRocket = false;  ///< Passes through heroes and items on its way down.

    // From its template.
    float Speed = 1;
    Type BulletType = Type::Plain;
    bool IsAcidBoom = false;  ///< Splashes everything around it when it ends.
    float BoomDistance = 300;
    const Object* EffectOnDestroy = nullptr;
    const SoundClip* SoundCreate = nullptr;
    const SoundClip* SoundDestroy = nullptr;    ///< When it hits a hero or an item.
    const SoundClip* SoundOnDestroy = nullptr;  ///< However it ends.

    static void Describe(Description<ZombBulScr>& d);

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Hit(ItemScr& item);
    void Hit(HeroScr& hero);
    void Wound(HeroScr& hero);
    void Mend(HeroScr& hero);
    void Burst();
    void End();
    /// The shooter, when it is the local player's zombie and so earns from its hits.
    ZombiesScr* OwnShooter() const;

    bool has_flight_timer_ = false;
};

}  // namespace holdout
