/*
 * Keeps the materials and the head scale that a hero normally has, so that a flash or a head skin
 * can be undone. ShowHead swaps skins, UpdateHitFlash advances the flash by a frame per call, and
 * SetHidden reads the same flash counter.
 */
#include "game/world/heroes/hero_appearance.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/state/catalogue.h"
#include "game/world/heroes/hero_companions.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {
namespace {

/// The hero's own head is shrunk out of sight under a skin.
constexpr Vec3 kShrunk{0.001F};

}  // namespace

HeroAppearance::Surface HeroAppearance::Surface::Of(Object* object) {
    MeshRenderer* renderer = object != nullptr ? object->GetComponent<MeshRenderer>() : nullptr;
    return {renderer, renderer != nullptr ? renderer->SharedMaterial() : nullptr};
}

void HeroAppearance::Surface::Paint(const Material* paint) const {
    if (renderer) renderer->SetMaterial(paint);
}

HeroAppearance::HeroAppearance(HeroScr& hero)
    : hero_(hero), head_scale_(hero.HeroHead->LocalScale()), body_(Surface::Of(hero.HeroModel.Get())) {
    // The head's own scale has been stored by now; ShowHead may shrink the head.
    ShowHead();
}

void HeroAppearance::ShowHead() {
    Object* skin = hero_.HeadSkin();
    // Without this return, a repeated call during a flash would record the blood material as the
    // skin's own.
    if (skin == skin_.Get()) return;
    // The old skin gets its material back before it is forgotten, or it would still be red when
    // next worn.
    skin_surface_.Restore();
    if (skin_) skin_->SetActive(false);
    if (skin != nullptr) skin->SetActive(true);
    hero_.HeroHead->SetLocalScale(skin != nullptr ? kShrunk : head_scale_);
    skin_ = skin;
    skin_surface_ = Surface::Of(skin);
}

// A TimeRed of 2 paints for two calls and restores on the third. The value then rests at -1, so
// later calls leave the materials and MoveForce alone.
void HeroAppearance::UpdateHitFlash() {
    if (hero_.TimeRed > 0) {
        hero_.TimeRed = std::max(hero_.TimeRed - 1, 0.0F);
        for (const Surface& surface : {body_, skin_surface_}) surface.Paint(hero_.Get<Catalogue>().BloodMat);
    } else if (hero_.TimeRed == 0) {
        for (const Surface& surface : {body_, skin_surface_}) surface.Restore();
        hero_.MoveForce = Vec3(0);
        hero_.TimeRed = -1;
    }
}

void HeroAppearance::SetHidden(bool hidden) {
    // The flash reveals only body and head; shadow, weapon and pet stay hidden.
    const bool shows_body = !hidden || hero_.TimeRed > 0;
    body_.renderer->SetEnabled(shows_body);
    hero_.HeadScinsTr->SetActive(shows_body);
    hero_.ShadowObj->SetActive(!hidden);
    if (WeaponScr* weapon = hero_.CurrentWeapon()) weapon->Self().Child(WeaponScr::kModel).SetActive(!hidden);
    if (HeroPet* pet = hero_.PetScript()) pet->ShowModel(!hidden);
}

}  // namespace holdout
