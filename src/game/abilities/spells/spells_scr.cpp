/*
 * Runs the local hero's spell bar. Start fills the slots and launches one endless routine, which
 * counts down the reloads in every frame and then decides which buttons may be pressed. Timers is
 * the state they all share: above 0 a reload is running, at 0 it ends in the next countdown, and
 * kReady means that it is over. UseSpell starts a new reload and passes the cast on to SpellCasts,
 * while other methods end, save or restore reloads by changing the same timers.
 */
#include "game/abilities/spells/spells_scr.h"

#include "engine/data/description.h"
#include "game/abilities/spells/ability_button.h"
#include "game/abilities/spells/spell_casts.h"
#include "game/foundation/kit/draws.h"
#include "game/state/catalogue.h"
#include "game/state/hero_save.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {
namespace {

constexpr std::array kPublishedSlots{&Match::Spell1Index, &Match::Spell2Index, &Match::Spell3Index};
// Just the first two slots are saved. The third and the head's slot have no field here.
constexpr std::array kSavedTimers{&HeroSaveClass::SpellTime1, &HeroSaveClass::SpellTime2};

/// What the hero's head and pet leave of a reload.
float ReloadForHero(float frames, Spell spell, const HeroScr& hero) {
    constexpr float kUnicornFactor = 0.8F;
    constexpr float kHandymanFactor = 0.33F;
    constexpr float kAlarmClockFactor = 0.9F;
    constexpr float kDicePercent = 15;
    if (spell == Spell::Revive && hero.Has(Pet::Unicorn)) frames = std::trunc(frames * kUnicornFactor);
    if (spell == Spell::Repair && hero.Wears(Head::Handyman)) frames *= kHandymanFactor;
    if (hero.Wears(Head::AlarmClock)) frames *= kAlarmClockFactor;
    // The head is tested first, so no random number is drawn for a hero without the dice.
    const bool is_lucky = hero.Wears(Head::Dice) && UniScrs::RandomChance(hero.Get<Random>(), kDicePercent);
    return is_lucky ? kFramesPerSecond : frames;
}

}  // namespace

void SpellsScr::Describe(Description<SpellsScr>& d) {
    d.Field("Spell1", &SpellsScr::Spell1);
    d.Field("Spell2", &SpellsScr::Spell2);
    d.Field("Spell3", &SpellsScr::Spell3);
    d.Field("activeHeadSpell", &SpellsScr::activeHeadSpell);
    d.Field("Timers", &SpellsScr::Timers);
    d.Field("timerSpeedUp", &SpellsScr::timerSpeedUp);
    // These give the spells by getter alone, so they can be read by name but not set.
    d.Property("Spell1Index", [](const SpellsScr& bar) { return bar.spells_[0]; });
    d.Property("Spell2Index", [](const SpellsScr& bar) { return bar.spells_[1]; });
    d.Property("Spell3Index", [](const SpellsScr& bar) { return bar.spells_[2]; });
    d.Method("UseSpell", &SpellsScr::UseSpell);
}

void SpellsScr::Start() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ButtonOf(slot).SetActive(false);
        AbilityButton(ButtonOf(slot)).ShowReloading(true);
    }
    // With the gorilla, the three chosen slots stay empty and hidden, and Match isn't told of any
    // spell.
    if (Get<Progress>().PetIndex != Pet::Gorilla) FillSlots();
    FillHeadSlot();
    // Must follow both fills, since the routine takes the reload lengths from the spells in the
    // slots.
    Run(Reload());
}

void SpellsScr::FillSlots() {
    const auto& progress = Get<Progress>();
    for (int slot = 0; slot < kHeadSlot; ++slot) {
        const Spell spell = progress.SpellInSlot(progress.SelectedHeroIdx, slot);
        if (IsTreeSpell(spell)) {
            spells_.at(slot) = spell;
            AbilityButton(ButtonOf(slot)).Show(Get<Catalogue>().SpellSprites[spell]);
        }
        // Runs for an empty slot too, which then publishes the spell numbered 0.
        Get<Match>().*kPublishedSlots.at(slot) = spells_.at(slot);
    }
}

void SpellsScr::FillHeadSlot() {
    const Head head = Get<Progress>().HeadIndex;
    spells_[kHeadSlot] = SpellOfHead(head);
    // The button of a head without an active spell stays hidden, so its timer never counts down.
    if (!Get<Catalogue>().Heads[head].IsActive) return;
    // The icons follow DemonHead in the same order as the heads follow kFirstActiveHead, so the
    // head two places after the first takes the icon two after DemonHead. An earlier head gets an
    // empty sprite, and this index goes unused.
    const int icon =
        static_cast<int>(DopSprite::DemonHead) + static_cast<int>(head) - static_cast<int>(kFirstActiveHead);
    AbilityButton(*activeHeadSpell).Show(head >= kFirstActiveHead ? Get<Catalogue>().DopSprites[icon] : Sprite());
}

/// A match begins with a third of every reload still to run.
Routine SpellsScr::Reload() {
    constexpr float kOpeningShare = 3;
    co_await NextFrame();
    // A full reload of 1000 frames opens at 333. This overwrites all the timers, so a restored
    // save lasts only if RestoreFrom runs after it.
    for (int slot = 0; slot < kSlotCount; ++slot) BeginReload(slot, std::trunc(FullReload(slot) / kOpeningShare));
    for (;;) {
        for (int slot = 0; slot < kSlotCount; ++slot) CountDown(slot);
        // Comes after the countdown, so a button is freed in the same frame in which its timer
        // becomes kReady. Without a local hero the reloads still run, at the last known speed.
        if (const HeroScr* hero = LocalHero(*this)) ApplyConditions(*hero);
        co_await NextFrame();
    }
}

void SpellsScr::BeginReload(int slot, float frames) {
    Timers.at(slot) = reload_lengths_.at(slot) = frames;
    AbilityButton(ButtonOf(slot)).ShowReloading(true);
}

void SpellsScr::CountDown(int slot) {
    Object& button = ButtonOf(slot);
    float& timer = Timers.at(slot);
    if (!button.IsActiveSelf() || timer < 0) return;
    // The overlay is taken away here and nowhere else. Whoever ends a reload early must therefore
    // set 0 and not kReady, which would return above and leave the overlay on.
    if (timer == 0) {
        timer = kReady;
        return AbilityButton(button).ShowReloading(false);
    }
    // At speed 1, a timer of 2.5 runs 1.5, 0.5, 0 and then kReady. Without the floor at 0 it would
    // drop to -0.5 and be skipped from then on, never becoming ready.
    timer = std::max(timer - timerSpeedUp, 0.0F);
    // The floor of 1 under the length keeps the share from being divided by zero.
    AbilityButton(button).ShowTimeLeft(SaturatingInt(timer) / kFramesPerSecond,
                                       timer / std::max(reload_lengths_.at(slot), 1.0F));
}

/// A curse blocks all but the ward that lifts it. The brew needs wood, and nothing else.
void SpellsScr::ApplyConditions(const HeroScr& hero) {
    // If the brew isn't on the bar, this is kSlotCount, which matches no slot.
    const auto brew_slot = std::ranges::find(spells_, Spell::BarkBrew) - spells_.begin();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const bool is_cursed = hero.IsCursed() && spells_.at(slot) != Spell::Ward;
        // The brew's test replaces the curse's, so with 100 wood it can be used even under a
        // curse.
        const bool is_allowed = slot == brew_slot ? Get<Match>().Money[Resource::Wood] >= kBarkBrewWood : !is_cursed;
        AbilityButton(ButtonOf(slot)).ShowCurse(is_cursed);
        AbilityButton(ButtonOf(slot)).Allow(is_allowed, Timers.at(slot) == kReady);
    }
    // Takes effect in the next frame's countdown.
    timerSpeedUp = hero.ReloadSpeed();
}

void SpellsScr::UseSpell(const std::string& SpellNumbStr) {
    // "1" gives slot 0 and "4" the head's slot. An empty or longer string gives -1, and the range
    // check below turns it away.
    const int slot = SpellNumbStr.size() == 1 ? SpellNumbStr.front() - '1' : -1;
    HeroScr* hero = LocalHero(*this);
    if (slot < 0 || slot >= kSlotCount || hero == nullptr || hero->IsDie) return;
    const Spell spell = spells_.at(slot);
    const int level = Get<Progress>().SpellLevel(spell);
    // The level's cuts come first, then those of head and pet. The reload starts before the cast,
    // so whatever the cast does to the timers isn't overwritten.
    BeginReload(slot, ReloadForHero(ReloadAtLevel(FullReload(slot), spell, level), spell, *hero));
    Get<SpellCasts>().Cast(*hero, spell, level);
}

void SpellsScr::EndReloads() {
    for (const int slot : RefreshableSlots()) Timers.at(slot) = 0;
}

void SpellsScr::EndRandomReload() {
    const std::vector<int> slots = RefreshableSlots();
    // With no reload to end, nothing happens and no random number is drawn.
    if (!slots.empty()) Timers.at(Get<Random>().Pick(slots)) = 0;
}

Vec3 SpellsScr::RandomPointOnCircleEdge(float radius) const {
    const Vec2 inside = Get<Random>().InsideUnitCircle();
    return Normalized({inside.x, 0, inside.y}) * radius;
}

// An empty slot keeps the counter that it opened with, since nothing counts it down, so it may be among them.
std::vector<int> SpellsScr::RefreshableSlots() const {
    std::vector<int> slots;
    for (int slot = 0; slot < kHeadSlot; ++slot) {
        // Leaves out slots that are ready, and those at 0, which are about to be.
        if (Timers.at(slot) > 0 && spells_.at(slot) != Spell::Refresh) slots.push_back(slot);
    }
    return slots;
}

void SpellsScr::SaveTo(HeroSaveClass& save) const {
    // A ready slot is saved as 0, not as kReady.
    for (size_t slot = 0; slot < kSavedTimers.size(); ++slot) save.*kSavedTimers[slot] = std::max(Timers[slot], 0.0F);
}

void SpellsScr::RestoreFrom(const HeroSaveClass& save) {
    for (int slot = 0; slot < std::ssize(kSavedTimers); ++slot) {
        const float frames = save.*kSavedTimers.at(slot);
        // What was left becomes the new full length, so a spell saved with 300 of 900 frames to go
        // shows a full overlay again. A saved 0 leaves the slot's present timer alone.
        if (frames > 0) BeginReload(slot, frames);
    }
}

Object& SpellsScr::ButtonOf(int slot) const {
    constexpr std::array kButtons{&SpellsScr::Spell1, &SpellsScr::Spell2, &SpellsScr::Spell3,
                                  &SpellsScr::activeHeadSpell};
    return *(this->*kButtons.at(slot));
}

// Gives frames for either kind of slot. The catalogue holds a head's reload in seconds, hence the
// conversion, but a tree spell's in frames already.
float SpellsScr::FullReload(int slot) const {
    const auto& catalogue = Get<Catalogue>();
    return static_cast<float>(slot == kHeadSlot
                                  ? catalogue.HeadSpellSeconds(Get<Progress>().HeadIndex) * kFramesPerSecond
                                  : catalogue.SpellTimeReload[spells_.at(slot)]);
}

}  // namespace holdout
