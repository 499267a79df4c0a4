/*
 * Rows and slots share one helper that writes a weapon's name, icon and damage figure from the
 * weapon tables. A row is filled when Show is called and passes a press up to the shop, while a
 * slot reads its weapon from the progress on every frame. The flash stands apart: a strength that
 * fades frame by frame and drives the glow of the model's material.
 */
#include "game/ui/menus/weapon_displays.h"

#include "engine/core/number_pattern.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/texts.h"
#include "game/ui/menus/menu_weapons_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/weapons/weapon_tables.h"

namespace holdout {
namespace {

/// The children of a row.
enum RowPart { kName, kIcon, kDps, kFrame, kNotOwned };

// Any of the three targets may be null and is then skipped. The weapon must be a valid index into
// the tables.
void ShowWeapon(App& app, int weapon, Object* name, Object* icon, Object* dps) {
    const auto& tables = app.Get<WeaponTables>();
    if (name != nullptr) name->Require<Text>().Value = app.Get<Texts>().GetText(tables.Prototype(weapon).TextValNumber);
    if (icon != nullptr) icon->Require<Image>().Sprite = tables.Prototype(weapon).WeaponIcon;
    if (dps != nullptr) dps->Require<Text>().Value = FormatNumber(tables.WeaponsDps.at(weapon), "#.#");
}

}  // namespace

// Only the alpha of the object's own image changes. The object stays active, so its children are
// still shown.
void Highlight(Object& object, bool is_lit) { object.Require<Image>().Color = Color().WithAlpha(is_lit ? 1 : 0); }

void WeaponItemScr::Describe(Description<WeaponItemScr>& d) {
    d.Field("WeaponIndex", &WeaponItemScr::WeaponIndex);
    d.Method("SelectItem", &WeaponItemScr::SelectItem);
}

void WeaponItemScr::Show(int selected_weapon) {
    Object& row = Self();
    ShowWeapon(GetApp(), WeaponIndex, &row.Child(kName), &row.Child(kIcon), &row.Child(kDps));
    // Any value but 1 counts as not bought.
    row.Child(kNotOwned).SetActive(Get<Progress>().IsWeapBuyed.at(WeaponIndex) != 1);
    Highlight(row, WeaponIndex == selected_weapon);
}

void WeaponItemScr::SelectItem() {
    // Outside a weapon shop a press does nothing.
    if (auto* shop = Self().GetComponentInParent<MenuWeaponsScr>()) shop->SelectWeaponItem(WeaponIndex, false);
}

void WeaponSlotScr::Describe(Description<WeaponSlotScr>& d) {
    d.Field("SlotIndex", &WeaponSlotScr::SlotIndex);
    d.Field("WeaponTitleTxObj", &WeaponSlotScr::WeaponTitleTxObj);
    d.Field("WeaponSprObj", &WeaponSlotScr::WeaponSprObj);
    d.Field("WeaponDpsTxObj", &WeaponSlotScr::WeaponDpsTxObj);
    d.Property("WeaponIndex",
               [](const WeaponSlotScr& slot) { return slot.Get<Progress>().WeaponSlots.at(slot.SlotIndex); });
}

void WeaponSlotScr::Update() {
    const int weapon = Get<Progress>().WeaponSlots.at(SlotIndex);
    ShowWeapon(GetApp(), weapon, WeaponTitleTxObj.Get(), WeaponSprObj.Get(), WeaponDpsTxObj.Get());
}

void WeaponFlashScr::Describe(Description<WeaponFlashScr>& d) {
    d.Field("MinIntensity", &WeaponFlashScr::MinIntensity);
    d.Field("MaxIntensity", &WeaponFlashScr::MaxIntensity);
    d.Field("col", &WeaponFlashScr::col);
    d.Method("Flash", &WeaponFlashScr::Flash);
}

// Flash sets the strength to 1, and the glow fades over about 20 frames. The first of them has
// strength 0.95, which with the default range of 0 to 18 gives an intensity of 17.1.
void WeaponFlashScr::Update() {
    constexpr float kFadePerFrame = 0.05F;
    Material& material = Require<MeshRenderer>().OwnMaterial();
    // At rest the emission is switched off altogether, since a MinIntensity above zero would
    // otherwise leave a lasting glow.
    if (strength_ <= 0) return material.DisableKeyword("_EMISSION");
    strength_ -= kFadePerFrame;
    const float intensity = Lerp(MinIntensity, MaxIntensity, strength_);
    material.EnableKeyword("_EMISSION");
    material.SetColor("_EmissionColor", {col.r * intensity, col.g * intensity, col.b * intensity, col.a * intensity});
}

}  // namespace holdout
