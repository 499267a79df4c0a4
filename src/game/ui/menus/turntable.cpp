/*
 * The progress is the only state that the hero picker, the head and the pet stand share. The
 * picker writes the chosen hero there, stores it and redraws at once. The head and the pet are
 * compared with the progress on every frame, so a change made elsewhere appears without a call.
 */
#include "game/ui/menus/turntable.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/progress.h"
#include "game/state/text_ranges.h"
#include "game/state/texts.h"

namespace holdout {

void SelectHeroScr::Describe(Description<SelectHeroScr>& d) {
    d.Field("HeroesTr", &SelectHeroScr::HeroesTr);
    d.Field("TitleTxObj", &SelectHeroScr::TitleTxObj);
    d.Field("RoleTxObj", &SelectHeroScr::RoleTxObj);
    d.Property("SelectIndex", [](const SelectHeroScr& picker) { return picker.Get<Progress>().SelectedHeroIdx; });
    d.Method("RightArrow", &SelectHeroScr::RightArrow);
    d.Method("LeftArrow", &SelectHeroScr::LeftArrow);
    d.Method("UpdateSelect", &SelectHeroScr::UpdateSelect);
}

void SelectHeroScr::UpdateSelect() {
    const HeroKind hero = Get<Progress>().SelectedHeroIdx;
    HeroesTr->ShowOnlyChild(static_cast<int>(hero));
    TitleTxObj->Require<Text>().Value = Get<Texts>().GetText(NameText(hero));
    RoleTxObj->Require<Text>().Value = Get<Texts>().GetText(DescriptionText(hero));
}

void SelectHeroScr::Step(int by) {
    auto& progress = Get<Progress>();
    // Adding the count first keeps the remainder from going negative: a step of -1 from hero 0
    // gives kHeroKindCount - 1, the last hero.
    const int next = (static_cast<int>(progress.SelectedHeroIdx) + by + kHeroKindCount) % kHeroKindCount;
    progress.SelectedHeroIdx = static_cast<HeroKind>(next);
    progress.Store(&Progress::SelectedHeroIdx);
    UpdateSelect();
}

void HeadMenuChangeScr::Describe(Description<HeadMenuChangeScr>& d) {
    d.Field("HeadTr", &HeadMenuChangeScr::HeadTr);
    d.Field("ScinHeadsTr", &HeadMenuChangeScr::ScinHeadsTr);
}

void HeadMenuChangeScr::Update() {
    constexpr Vec3 kShrunk{0.0001F};
    const Head head = Get<Progress>().HeadIndex;
    // The model's own head is shrunk to almost nothing rather than switched off. The scale that
    // Start remembered brings it back once no other head is equipped.
    HeadTr->SetLocalScale(head == Head::None ? start_head_scale_ : kShrunk);
    ScinHeadsTr->ShowOnlyChild(static_cast<int>(head));
}

void PetStand::Update() {
    const Pet pet = Get<Progress>().PetIndex;
    // The exchange records the new pet while comparing it with the old one, so the copy is rebuilt
    // only on a change.
    if (pet == std::exchange(shown_, pet)) return;
    Self().DestroyChildren();
    const Object* prefab = Get<Catalogue>().petsPrefabs[pet];
    // A pet without a template, or without an animator in it, leaves the stand empty. Animators on
    // hidden children count too.
    const auto* animator = prefab != nullptr ? prefab->GetComponentInChildren<Animator>(Hidden::Include) : nullptr;
    if (animator != nullptr) Instantiate(animator->Self(), &Self());
}

}  // namespace holdout
