#pragma once

#include "engine/core/component.h"
#include "game/world/items/item_look.h"
#include "game/world/items/item_traits.h"

namespace holdout {

/// Anything that stands on the field: a barricade, a turret, a mine, a station, a factory, a plot.
/// The host or the lone player decides its health; everyone else is told once a second, and sees it fall then.
class ItemScr final : public Component, public ItemTraits {
public:
    static constexpr int kNoLifetime = -1;
    /// A new item drops into its place from this high.
    static constexpr float kDropHeight = 6;

    float Hp = 0;                 ///< Full at its start unless the creator has set it.
    float SetHp = 0;              ///< The health of a restored item, unless 0.
    int TimeToDie = kNoLifetime;  ///< Frames of life left.
    float MineSleepTime = 3;      ///< Seconds until a mine is armed.
    float KolodecCurTime = 0;     ///< Seconds until a well is full.
    bool IsMeHit = false;         ///< The local player's zombie has struck it.
    Vec3 StartPosition{0};        ///< Where it was placed, and drops to.

    bool IsDamaged() const { return Hp < MaxHp; }
    /// Adds health, up to `MaxHp`.
    void Mend(float amount) { Hp = std::min(Hp + amount, MaxHp); }
    /// Flashes. The attacker takes the health.
    void ZombieHit() { look_.Flash(); }
    /// Puts the health label over it, unless it has one.
    void CreateHpHead();
    /// Names what flashes from now on, for an item that has been given another look.
    void SetModels(Object* model, Object* second_model);

    static void Describe(Description<ItemScr>& d);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CountLifeDown();
    void Drop();
    void Die();
    void PayForFall();

    ItemLook look_{*this};
    Handle<Object> health_label_;
    int drop_frames_ = kFramesPerSecond;
};

}  // namespace holdout
