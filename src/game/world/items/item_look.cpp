/*
 * Keeps the renderers that an item shows, each with the material it had when it was recorded, so
 * that a hit can cover them with the blood material and give them back afterwards. `Begin` records
 * them, `Flash` starts the count, `UpdateFlash` spends it, and a change of damage stage replaces
 * the list.
 */
#include "game/world/items/item_look.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/foundation/uni_scrs.h"
#include "game/state/catalogue.h"
#include "game/world/items/item_scr.h"

namespace holdout {

void ItemLook::Begin() {
    surfaces_.clear();
    if (!item_.ItemDamages.empty()) return AddSurface(item_.ItemDamages.front().Get());
    if (!item_.Model) return AddSurface(&item_.Self());
    AddSurface(item_.Model.Get());
    AddSurface(item_.Model2.Get());
}

void ItemLook::UpdateFlash() {
    if (flash_frames_ == kNoFlash) return;
    if (flash_frames_ > 0) {
        --flash_frames_;
        for (const Surface& surface : surfaces_) surface.renderer->SetMaterial(item_.Get<Catalogue>().BloodMat);
        return;
    }
    // At 0 the materials go back once; the switch to `kNoFlash` then makes later frames return
    // early.
    RestoreSurfaces();
    flash_frames_ = kNoFlash;
}

void ItemLook::UpdateStage() {
    const std::vector<Handle<Object>>& stages = item_.ItemDamages;
    if (stages.empty()) return;
    const int index = UniScrs::GetGameObjectIndexByValue(static_cast<int>(stages.size()), item_.Hp, item_.MaxHp);
    Object& due = *stages[index];
    if (due.IsActiveSelf()) return;

    for (const Handle<Object>& stage : stages) stage->SetActive(stage == due);
    // This must come before the new list: a stage left in blood would have that recorded as its
    // own material when shown again.
    RestoreSurfaces();
    surfaces_.clear();
    AddSurface(&due);
    Flash();
}

void ItemLook::AddSurface(Object* model) {
    MeshRenderer* renderer = model != nullptr ? model->GetComponent<MeshRenderer>() : nullptr;
    if (renderer != nullptr) surfaces_.push_back({renderer, renderer->SharedMaterial()});
}

void ItemLook::RestoreSurfaces() {
    for (const Surface& surface : surfaces_) surface.renderer->SetMaterial(surface.own);
}

}  // namespace holdout
