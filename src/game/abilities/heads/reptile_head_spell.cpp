/*
 * Leaves a frozen likeness of the caster behind. Shed notes the place and the facing, waits 0.4
 * seconds, and then creates the decoy item where this device has authority, or looks for one that
 * has arrived. CreateChuchelo swaps the item's children for stripped copies of the hero's figure
 * and shadow, which also removes the placeholder child and so marks the decoy as dressed. The
 * spell's own object is destroyed at the end.
 */
#include "game/abilities/heads/reptile_head_spell.h"

#include "engine/data/description.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/net_object_id.h"

namespace holdout {
namespace {

constexpr std::string_view kPlaceholder = "Chuchelo";
// The first number past the decoys' ids: FindUndressedDecoy accepts ids from kFirstDecoyId up to
// one below this.
constexpr int kDecoyIdEnd = NetObjectID::kFirstDecoyId + 100000;
constexpr float kPlantingDepth = 1.7F;

/// Takes away everything but the renderers, and whatever the hero's state had done to those.
void Petrify(Object& part) {
    part.SetLayer(0);
    // The list is copied first, so that destroying components cannot disturb the walk.
    for (Component* component : std::vector(part.Components())) {
        auto* renderer = dynamic_cast<MeshRenderer*>(component);
        if (renderer == nullptr) {
            component->Destroy(*component);
        } else if (renderer->SharedMaterial() == renderer->Get<Catalogue>().BloodMat) {
            renderer->SetMaterial(nullptr);
        }
    }
    for (Object* child : part.Children()) Petrify(*child);
}

/// Only the looks are copied, so the hero's labels and pet never learn of it. The decoy has the hero's scale.
Object& CopyOnto(Object& decoy, const Object& part) {
    Object& copy = decoy.GetWorld()->Instantiate(part, &decoy);
    Petrify(copy);
    return copy;
}

/// In the units of the hero's scale.
void FitColliders(const Object& decoy) {
    constexpr Vec3 kCentre{0, 0.21F, 0.02F};
    constexpr Vec3 kSize{0.13F, 0.3F, 0.13F};
    for (BoxCollider* box : decoy.GetComponentsInChildren<BoxCollider>()) {
        box->Center = kCentre;
        box->Size = kSize;
        box->Reshape();
    }
}

}  // namespace

void ReptileHeadSpell::Describe(Description<ReptileHeadSpell>& d) { d.Field("heroObj", &ReptileHeadSpell::heroObj); }

Routine ReptileHeadSpell::Shed() {
    constexpr float kSheddingSeconds = 0.4F;
    constexpr float kFadingSeconds = 2.5F;
    Get<Sounds>().PlaySound2(Sound::Decoy, Overlap::Allowed);
    // Place and facing are taken before the wait, so the decoy marks the spot of the cast and not
    // where the caster has walked since.
    place_ = Flat(Position()) - kUp * kPlantingDepth;
    if (heroObj) facing_ = heroObj->Rotation();
    co_await Seconds(kSheddingSeconds);

    // Without a decoy, continue still passes through NextFrame, so the search runs once a frame.
    // If the caster disappears meanwhile the loop ends, as there is nobody left to copy.
    for (; heroObj; co_await NextFrame()) {
        ItemScr* decoy = Get<Match>().HasAuthority() ? &CreateDecoy() : FindUndressedDecoy();
        if (decoy == nullptr) continue;
        CreateChuchelo(*decoy);
        co_await Seconds(kFadingSeconds);
        break;
    }
    Destroy(Self());
}

ItemScr& ReptileHeadSpell::CreateDecoy() const {
    constexpr float kHealth = 300;
    auto& decoy = Instantiate(Get<Catalogue>().ItemsToPlace[Item::Decoy], place_, facing_).Require<ItemScr>();
    decoy.Hp = kHealth;
    decoy.Require<NetObjectID>().ObjectID = Get<Random>().Range(NetObjectID::kFirstDecoyId, kDecoyIdEnd);
    return decoy;
}

// A dressed decoy has lost its placeholder child, so a later spell passes over it.
ItemScr* ReptileHeadSpell::FindUndressedDecoy() const {
    for (ItemScr& item : All<ItemScr>()) {
        const int id = item.Require<NetObjectID>().ObjectID;
        const bool is_decoy = id >= NetObjectID::kFirstDecoyId && id < kDecoyIdEnd;
        if (is_decoy && item.Self().FindChild(kPlaceholder) != nullptr) return &item;
    }
    return nullptr;
}

void ReptileHeadSpell::CreateChuchelo(ItemScr& decoy) const {
    constexpr float kMaxHealth = 100;
    constexpr int kLifeFrames = 1200;
    decoy.MaxHp = kMaxHealth;
    decoy.TimeToDie = kLifeFrames;
    decoy.StartPosition = place_;

    const auto& hero = heroObj->Require<HeroScr>();
    Object& root = decoy.Self();
    root.SetPose(place_, facing_);
    root.SetLocalScale(heroObj->LocalScale());
    FitColliders(root);
    // This has to precede the copies, which become children of the same root and would be
    // destroyed with the rest.
    root.DestroyChildren();

    Object& figure = CopyOnto(root, *hero.HeroRoot);
    CopyOnto(root, *hero.ShadowObj).SetPosition(Flat(place_));
    // The figure is a copy, so its parts are found again by the names of the hero's. The worn skin
    // is matched by position: sibling index 2 on the hero means Child(2) here. A bare head gives
    // null.
    Object* skins = figure.FindDescendant(hero.HeadScinsTr->Name());
    const Object* skin = hero.HeadSkin();
    decoy.SetModels(figure.FindDescendant(hero.HeroModel->Name()),
                    skin != nullptr ? &skins->Child(skin->SiblingIndex()) : nullptr);
}

}  // namespace holdout
