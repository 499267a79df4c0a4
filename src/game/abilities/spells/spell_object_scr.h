#pragma once

#include <algorithm>
#include <array>

#include "engine/core/component.h"
#include "game/state/index/spell.h"
#include "game/world/ward.h"
#include "game/world/zombies/lure.h"

namespace holdout {

class HeroScr;

/// A number of a spell at each of its levels.
template <class T>
using ByLevel = std::array<T, kMaxSpellLevel>;

/// Whether row i of a table is the row of spell i.
template <class Row>
constexpr bool HasRowPerSpell(const std::array<Row, kSpellCount>& table) {
    return std::ranges::all_of(table,
                               [&](const Row& row) { return static_cast<int>(row.spell) == &row - table.data(); });
}

/// A cast spell in the world. Every device makes its own from the same record, and each of them changes only what
/// it owns. What the spell does is in `spell_effects.h`.
class SpellObjectScr final : public Component, public Ward, public Lure {
public:
    /// How fast a bolt flies and a picture keeps up with its hero, in units a second.
    static constexpr float kSpeed = 100;

    // From its template.
    Spell SpellIndex{};
    bool IsFixRotate = false;  ///< Child 0 stays as it was thrown, however the body turns.
    bool IsSelfDelete = false;
    float selfDeleteTimer = 1;
    bool IsHeroFollow = false;
    const Object* BoomObj = nullptr;
    Handle<Object> ReachObj;  ///< A ring of width 1, for a spell whose reach grows with its level.
    float ShieldTime = 15;    ///< Seconds left of a ward.
    float ShieldDistance = 450;

    // From its creator, before it starts.
    int UpgradeIndex = 1;
    Handle<Object> HeroObj;
    float ThrowPower = 0;
    float AngleThrower = 0;
    Vec3 RotV3{0};  ///< The way a bolt flies.

    /// Where a bolt heads, from wherever it is. It climbs as steeply as it was launched high.
    Vec3 TargetV3{0};

    /// Null once the caster's hero is gone.
    HeroScr* Caster() const;
    /// The caster's hero on the caster's own device; null on every other.
    HeroScr* OwnCaster() const;
    bool IsTopLevel() const { return UpgradeIndex >= kMaxSpellLevel; }
    template <class T = int>
    T AtLevel(const ByLevel<T>& values) const {
        return values[std::clamp(UpgradeIndex, 1, kMaxSpellLevel) - 1];
    }
    /// Makes the ring as wide as the spell reaches.
    void ShowReach(float radius_squared) const;

    std::optional<Vec3> WardCentre() const override;
    int LureLevel() const override { return UpgradeIndex; }
    void OnTriggerEnter(Collider& other) override;

    static void Describe(Description<SpellObjectScr>& d);

private:
    void Start() override;
    void Update() override;

    Quat start_rotation_ = kNoRotation;  ///< Child 0's, if it was thrown.
};

}  // namespace holdout
