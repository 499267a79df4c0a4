#include "game/abilities/spells/spell_effects.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spell_targets.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout::SpellEffects {
namespace {

/// Whose timer a buff starts.
enum class Receiver {
    Caster,         ///< On the caster's device. The copies learn of it from the status word.
    CasterAtOnce,   ///< On every device, without waiting for the status word.
    EveryoneAtTop,  ///< As for the caster, but the highest level reaches each player's own hero.
};

struct Buff {
    int HeroStatus::*timer;
    int HeroStatus::*level;
    ByLevel<int> frames;
    Receiver receiver = Receiver::Caster;
};

// The caster's copy takes the level on every device, the highest one included, since the device that keeps a
// zombie's health counts the caster's shots by it.
void Grant(const SpellObjectScr& spell, const Buff& buff) {
    HeroScr* caster = spell.Caster();
    if (caster != nullptr) caster->*buff.level = spell.UpgradeIndex;
    const bool is_for_everyone = buff.receiver == Receiver::EveryoneAtTop && spell.IsTopLevel();
    HeroScr* hero = is_for_everyone ? LocalHero(spell) : caster;
    if (hero == nullptr) return;
    hero->*buff.level = spell.UpgradeIndex;
    if (!hero->IsClient || buff.receiver == Receiver::CasterAtOnce) hero->*buff.timer = spell.AtLevel(buff.frames);
}

}  // namespace

void Sprint(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeRun, &HeroScr::RunUpgrade, {600, 600, 1200, 1200, 1200}});
    HeroScr* hero = spell.OwnCaster();
    if (hero != nullptr && spell.IsTopLevel()) hero->TimePoison = std::min(hero->TimePoison, 1);
}

void Thorns(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeShip, &HeroScr::ShipUpgrade, {700, 700, 700, 700, 700}});
}

void Vest(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeJilet, &HeroScr::JiletUpgrade, {700, 1200, 1200, 1200, 1200}});
}

void KeenSight(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeOchki, &HeroScr::OchkiUpgrade, {700, 700, 1200, 1200, 1200}, Receiver::EveryoneAtTop});
}

void HeavyRounds(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeHeavyShoot, &HeroScr::HeavyUpgrade, {200, 200, 300, 300, 500}});
}

void FrostRounds(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeIceShoot, &HeroScr::IceUpgrade, {600, 600, 600, 600, 600}});
}

void Frenzy(SpellObjectScr& spell) {
    Grant(spell,
          {&HeroScr::TimeScream, &HeroScr::ScreamUpgrade, {1000, 1000, 1000, 1000, 800}, Receiver::EveryoneAtTop});
}

void ForceField(SpellObjectScr& spell) {
    Grant(spell,
          {&HeroScr::TimeShield, &HeroScr::ShieldUpgrade, {800, 800, 1200, 1200, 1200}, Receiver::EveryoneAtTop});
}

void LifeSteal(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeVampire, &HeroScr::VampireUpgrade, {800, 800, 800, 800, 800}, Receiver::CasterAtOnce});
}

void Vanish(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeImYours, &HeroScr::ImYoursUpgrade, {300, 300, 300, 800, 1200}, Receiver::CasterAtOnce});
    if (const HeroScr* hero = spell.Caster()) ShowOver(*hero, Effect::Vanish);
}

void BlastRounds(SpellObjectScr& spell) {
    Grant(spell, {&HeroScr::TimeExplodeBuls, &HeroScr::ExplodeBulsUpgrade, {800, 800, 800, 800, 800}});
}

}  // namespace holdout::SpellEffects
