#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "game/state/index/spell.h"
#include "game/state/kept_in.h"

namespace holdout {

class HeroScr;
struct HeroSaveClass;

/// The local hero's spell bar: three chosen spells and the spell of the head. It counts their reloads, and decides
/// when each button may be pressed.
class SpellsScr final : public Component, public KeptIn<HeroSaveClass> {
public:
    static constexpr int kHeadSlot = kSpellsPerHero;
    static constexpr int kSlotCount = kHeadSlot + 1;
    /// The timer of a spell that can be cast.
    static constexpr float kReady = -1;
    static constexpr int kBarkBrewWood = 100;

    Handle<Object> Spell1;
    Handle<Object> Spell2;
    Handle<Object> Spell3;
    Handle<Object> activeHeadSpell;
    /// Frames of reload left. One that is set to 0 is ready in the next frame.
    std::array<float, kSlotCount> Timers{kReady, kReady, kReady, kReady};
    float timerSpeedUp = 1;

    /// Casts from slot "1" to "4". Only the buttons' states keep a spell from being cast too early.
    void UseSpell(const std::string& SpellNumbStr);
    // Both leave alone the head's spell and the refreshing spell itself.
    void EndReloads();
    void EndRandomReload();
    /// A random point at `radius` from the origin, level with it. No cast uses it.
    Vec3 RandomPointOnCircleEdge(float radius) const;

    void SaveTo(HeroSaveClass& save) const override;
    void RestoreFrom(const HeroSaveClass& save) override;

    static void Describe(Description<SpellsScr>& d);

private:
    void Start() override;
    void FillSlots();
    void FillHeadSlot();
    Routine Reload();
    void BeginReload(int slot, float frames);
    void CountDown(int slot);
    void ApplyConditions(const HeroScr& hero);
    std::vector<int> RefreshableSlots() const;
    Object& ButtonOf(int slot) const;
    float FullReload(int slot) const;

    /// An empty slot holds the first spell, and is never shown.
    std::array<Spell, kSlotCount> spells_{};
    /// Where each running reload began, for the overlay's sector.
    std::array<float, kSlotCount> reload_lengths_{};
};

}  // namespace holdout
