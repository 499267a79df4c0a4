/*
 * Shows the chosen hero's spell slots and lets callers fill, empty and search them. The panel
 * keeps no copy of the slots: its methods reach them through Places(), a window onto the progress,
 * and Update redraws from there each frame. The second component only prices the button for the
 * third slot, and removes its own object once that slot is unlocked.
 */
#include "game/ui/menus/menu_skills_scr.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/progress.h"

namespace holdout {
namespace {

constexpr int kEmptySlot = static_cast<int>(Spell::None);

// The hero steps aside to make room for the tree.
constexpr Vec3 kCameraPosition{-5.53F, 38.52F, -22.96F};
constexpr Vec3 kTurntableAngles{15.68F, 200, -3.18F};

}  // namespace

void MenuSkillsScr::Describe(Description<MenuSkillsScr>& d) {
    d.Base<MenuPanel>();
    d.Field("CameraObj", &MenuSkillsScr::CameraObj);
    d.Field("Heroes", &MenuSkillsScr::Heroes);
    d.Field("BuySpellTx", &MenuSkillsScr::BuySpellTx);
    d.Field("currSpellImages", &MenuSkillsScr::currSpellImages);
    d.Field("slotSprites", &MenuSkillsScr::slotSprites);
    d.Method("DropSpell", &MenuSkillsScr::DropSpell);
}

void MenuSkillsScr::Update() {
    // MenuMainScr pulls its camera home in its own Update, so two panels given the same camera
    // would tug against each other if both were active.
    BackdropPose{kCameraPosition, Euler(kTurntableAngles)}.Approach(*CameraObj, *Heroes);
    BuySpellTx->SetActive(!Get<Progress>().IsSpell3Unlocked);
    for (int slot = 0; slot < kSlots; ++slot) {
        const int spell = Places()[slot];
        Object& display = *currSpellImages.at(slot);
        display.Require<Image>().Sprite = slotSprites.at(spell == kEmptySlot ? 0 : 1);
        display.Child(1).SetActive(spell != kEmptySlot);
        display.Child(1).Require<Image>().Sprite = Get<Catalogue>().SpellSprites[spell];
    }
}

void MenuSkillsScr::DropSpell(int number) {
    // The buttons count from 1 and the places from 0, so number 3 empties place 2. Other numbers
    // are ignored and nothing is stored.
    if (number < 1 || number > kSlots) return;
    Places()[number - 1] = kEmptySlot;
    Get<Progress>().Store(&Progress::SelectedSpells);
}

void MenuSkillsScr::GiveSlot(Spell spell) {
    // This looks at every place of the hero, not just the usable slots, so a spell is never
    // entered twice.
    if (std::ranges::count(Places(), static_cast<int>(spell)) > 0) return;
    // While the third slot is locked only places 0 and 1 are searched. If both are taken, the
    // search reaches the end and nothing changes.
    const std::span<int> usable = Places().first(Get<Progress>().IsSpell3Unlocked ? kSlots : kSlots - 1);
    if (const auto free = std::ranges::find(usable, kEmptySlot); free != usable.end()) *free = static_cast<int>(spell);
}

std::optional<int> MenuSkillsScr::SlotOf(Spell spell) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Places()[slot] == static_cast<int>(spell)) return slot;
    }
    return std::nullopt;
}

std::span<int> MenuSkillsScr::Places() const {
    auto& progress = Get<Progress>();
    const auto hero = static_cast<size_t>(progress.SelectedHeroIdx);
    // The heroes' places lie end to end in one list, so hero 2 starts at twice
    // kSpellPlacesPerHero. Writing through the span changes the progress itself, but storing it is
    // a separate step.
    return std::span(progress.SelectedSpells)
        .subspan(hero * Progress::kSpellPlacesPerHero, Progress::kSpellPlacesPerHero);
}

void BuySpell3WindowScr::Update() {
    constexpr Color kAffordable = Color::Hex(0xD9DDFF);
    constexpr Color kTooDear = Color::Hex(0xFF8883);
    const auto& progress = Get<Progress>();
    if (progress.IsSpell3Unlocked) return Destroy(Self());
    const bool can_pay = progress.Almazes >= Progress::kThirdSlotPrice;
    Buy1Bt->Require<Button>().Interactable = can_pay;
    auto& label = Buy1Bt->Child(0).Require<Text>();
    label.Value = fmt::format("{}<sprite=5>", Progress::kThirdSlotPrice);
    label.Color = can_pay ? kAffordable : kTooDear;
}

}  // namespace holdout
