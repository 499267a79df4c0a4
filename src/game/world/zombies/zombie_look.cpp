/*
 * Maps a zombie's state onto what the player sees: body and shadow materials, a status icon, a
 * nickname, a health label and the player's health bar. Create looks up the renderers and
 * remembers their original materials, so it has to run before Refresh. Refresh then derives
 * everything anew from the current state, which means that no change needs to be undone by hand.
 */
#include "game/world/zombies/zombie_look.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/world/labels/hp_rectangle_scr.h"
#include "game/world/labels/world_label.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

constexpr int kShadowChild = 1;

// Places in a zombie's own `DopMaterials`, and in the catalogue's.
constexpr int kInvisibleBody = 0;
constexpr int kInvisibleShadow = 1;
constexpr int kPlayerMarker = 0;

void Dress(MeshRenderer& renderer, const Material* material) {
    // Refresh may run often, so the material is set only when it differs.
    if (renderer.SharedMaterial() != material) renderer.SetMaterial(material);
}

}  // namespace

void ZombieLook::Create() {
    body_ = &zombie_.ZombieModel->Require<MeshRenderer>();
    shadow_ = &zombie_.Self().Child(kShadowChild).Require<MeshRenderer>();
    // The originals are read before the first Refresh, which may already put an invisible or
    // marker material in their place.
    own_body_material_ = body_->SharedMaterial();
    own_shadow_material_ = shadow_->SharedMaterial();
    const Object* label = zombie_.Get<Catalogue>().DopObjects[Dop::ZombieStatusLabel];
    status_label_ = CreateLabel(label, LabelGroup::kZombies, zombie_.Self());
    Refresh();
}

void ZombieLook::Refresh() {
    Dress(*body_, BodyMaterial());
    Dress(*shadow_, ShadowMaterial());
    ShowStatusIcon();
    ShowHealthToHealer();
    if (zombie_.IsHero && zombie_.IsClient) ShowNickname();
    if (zombie_.IsMine()) FillOwnHealthBar();
}

void ZombieLook::RemoveLabels() {
    for (const Handle<Object>& label : {status_label_, nickname_label_, health_label_}) zombie_.Destroy(label);
}

// The red flash wins over invisibility, so a hidden zombie shows while TimeRed runs. Once the
// match has ended the flash is dropped, even if the timer is still above zero.
const Material* ZombieLook::BodyMaterial() const {
    if (zombie_.TimeRed > 0 && !zombie_.Get<Match>().HasEnded()) return zombie_.Get<Catalogue>().BloodMat;
    return zombie_.IsVisible ? own_body_material_ : zombie_.DopMaterials.at(kInvisibleBody);
}

const Material* ZombieLook::ShadowMaterial() const {
    // The marker comes before the visibility test, so a marked zombie keeps it under its feet even
    // while its body is invisible.
    if (StandsOnMarker()) return zombie_.Get<Catalogue>().DopMaterials.at(kPlayerMarker);
    return zombie_.IsVisible ? own_shadow_material_ : zombie_.DopMaterials.at(kInvisibleShadow);
}

/// A marker tells other players' zombies from the AI's. One that can turn invisible is marked only for its own side.
bool ZombieLook::StandsOnMarker() const {
    const Match& match = zombie_.Get<Match>();
    if (!match.IsMultiplayer || !zombie_.IsHero) return false;
    // With the invisibility spell, the marker depends on whether the local player has a zombie, so
    // players without one never see it. Without the spell, it depends on the zombie being a client
    // copy.
    return zombie_.IsHasInVisibleSpell ? static_cast<bool>(match.HeroZombObj) : zombie_.IsClient;
}

void ZombieLook::ShowStatusIcon() {
    if (!status_label_) return;
    const std::optional<DopSprite> icon = zombie_.StatusIcon(zombie_.IsVisible);
    if (icon) status_label_->Require<Image>().Sprite = zombie_.Get<Catalogue>().DopSprites[*icon];
    // Without an icon the label is hidden and keeps its last sprite, ready to be shown again.
    status_label_->SetActive(icon.has_value());
}

void ZombieLook::ShowNickname() {
    if (!nickname_label_) {
        const Object* label = zombie_.Get<Catalogue>().DopObjects[Dop::NicknameLabel];
        nickname_label_ = CreateLabel(label, LabelGroup::kNicknames, zombie_.Self());
    }
    // An invisible zombie's name is blanked rather than its label destroyed, so the name returns
    // with the next Refresh after it becomes visible.
    if (nickname_label_) nickname_label_->Child(0).Require<Text>().Value = zombie_.IsVisible ? zombie_.NickName : "";
}

/// The labels stay while the healer's player is between zombies, and go when that player takes another kind.
void ZombieLook::ShowHealthToHealer() {
    const Handle<Object>& own_zombie = zombie_.Get<Match>().HeroZombObj;
    // Without an own zombie nothing is decided, which is why labels already made stay until the
    // player has one again.
    if (!own_zombie) return;
    if (own_zombie->Require<ZombiesScr>().SpellIdx != ZombieSpell::Heal) {
        zombie_.Destroy(health_label_);
    } else if (!health_label_) {
        const Object* label = zombie_.Get<Catalogue>().OtherObjects[Other::ZombieHealthLabel];
        health_label_ = CreateLabel(label, LabelGroup::kZombies, zombie_.Self());
    }
}

void ZombieLook::FillOwnHealthBar() const {
    HpRectangleScr* bar = HpRectangleScr::OfPlayer(zombie_.GetWorld());
    // The world may have no health bar for the player, and then there is nothing to fill.
    if (bar == nullptr) return;
    bar->MaxHp = zombie_.MaxHp;
    bar->Hp = zombie_.Hp;
}

}  // namespace holdout
