#pragma once

#include "game/state/index/spell.h"

namespace holdout {

class App;
class HeroScr;
struct SpellMessage;

/// A cast is one record. The caster's device fills it in and sends it; every device, the caster's too, makes the
/// spell's objects from it.
class SpellCasts {
public:
    explicit SpellCasts(App& app) : app_(app) {}

    /// The local hero casts, whether or not the spell is ready.
    void Cast(HeroScr& hero, Spell spell, int level) const;
    /// Another player has cast.
    void GetSpells(const SpellMessage& cast, int sender) const;

private:
    App& app_;
};

/// What is left of a reload of so many frames at that level of one of the trees' spells.
float ReloadAtLevel(float frames, Spell spell, int level);

}  // namespace holdout
