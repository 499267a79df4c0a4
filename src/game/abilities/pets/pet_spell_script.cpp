/*
 * Runs the cooldown of a pet's ability and keeps its button in step. Start either disables the
 * component, when the pet class is not active, or shows the icon and begins a shortened cooldown.
 * Update counts down to kReady, and a press uses the ability and begins a full cooldown. Each of
 * these paths ends in ShowState, which works out the button afresh from the timer and the hero.
 */
#include "game/abilities/pets/pet_spell_script.h"

#include "engine/data/description.h"
#include "game/abilities/pets/helping_pets.h"
#include "game/abilities/pets/pet_abilities.h"
#include "game/abilities/spells/ability_button.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {
namespace {

/// The fox is there to lift the curse.
bool IsBlockedByCurse(const HeroScr& hero) { return hero.IsCursed() && !hero.Has(Pet::Fox); }

// Wood matters for the dino alone, and a stock of exactly kWoodPerSale is enough.
bool LacksWood(const HeroScr& hero) {
    return hero.Has(Pet::Dino) && hero.Get<Match>().Money[Resource::Wood] < DinoPetScript::kWoodPerSale;
}

}  // namespace

void PetSpellScript::Describe(Description<PetSpellScript>& d) {
    d.Field("spellButtonObjs", &PetSpellScript::spellButtonObjs);
    d.Field("currentSpellTimer", &PetSpellScript::currentSpellTimer);
    d.Method("PetSpellButton", &PetSpellScript::PetSpellButton);
}

/// A match begins with a third of the cooldown still to run.
void PetSpellScript::Start() {
    constexpr int kOpeningShare = 3;
    const PetClass& pet = Get<Catalogue>().Pets[Get<Progress>().PetIndex];
    if (!pet.IsActive) return SetEnabled(false);
    AbilityButton(*spellButtonObjs[0]).Show(pet.Image);
    // Integer division: a cooldown of 40 opens with 13. BeginCooldown takes those 13 as the whole
    // length, so the sector starts full.
    BeginCooldown(FullCooldown() / kOpeningShare);
}

void PetSpellScript::Update() {
    const HeroScr* hero = LocalHero(*this);
    currentSpellTimer -= kFrameTime * (hero != nullptr ? hero->ReloadSpeed() : 1);
    // Assigning kReady itself lets ShowState compare floats with ==. A ready timer drops below -1
    // each frame and is put back here.
    if (currentSpellTimer < 0) currentSpellTimer = kReady;
    ShowState();
}

void PetSpellScript::PetSpellButton() {
    HeroScr* hero = LocalHero(*this);
    if (hero == nullptr || hero->IsDie) return;
    Get<PetAbilities>().Use(*hero);
    BeginCooldown(FullCooldown());
}

void PetSpellScript::BeginCooldown(int seconds) {
    currentSpellTimer = cooldown_length_ = static_cast<float>(seconds);
    ShowState();
}

void PetSpellScript::ShowState() const {
    const HeroScr* hero = LocalHero(*this);
    const bool is_ready = currentSpellTimer == kReady;
    const bool is_cursed = hero != nullptr && IsBlockedByCurse(*hero);
    const AbilityButton button(*spellButtonObjs[0]);
    button.ShowReloading(!is_ready);
    // The floor of 1 prevents a division by zero when the cooldown is 0.
    button.ShowTimeLeft(SaturatingInt(currentSpellTimer), currentSpellTimer / std::max(cooldown_length_, 1.0F));
    button.ShowCurse(is_cursed);
    // Must come after ShowReloading, which sets Interactable too but ignores curse and wood.
    button.Allow(!is_cursed && (hero == nullptr || !LacksWood(*hero)), is_ready);
}

int PetSpellScript::FullCooldown() const { return Get<Catalogue>().petSpellTimers[Get<Progress>().PetIndex]; }

}  // namespace holdout
