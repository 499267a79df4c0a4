/*
 * Lets the local player change from hero to zombie and then attack as one. BeZombie clears away
 * the hero's side of the interface and, where the level has a respawn system, the hero too. From
 * then on the player's zombie is looked up through the match's HeroZombObj at each use, and the
 * attacks pass through Attacker, which refuses when there is no zombie or it is blocked.
 */
#include "game/core/zombie_player.h"

#include "engine/graphics/mesh_renderer.h"
#include "game/state/match.h"
#include "game/ui/hud/canvas_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zomb_respawn.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombiePlayer::Describe(Description<ZombiePlayer>& d) {
    d.Method("BeZombie", &ZombiePlayer::BeZombie);
    d.Method("ZombAttack", &ZombiePlayer::ZombAttack);
    d.Method("ZombAttack2", &ZombiePlayer::ZombAttack2);
}

void ZombiePlayer::BeZombie() const {
    auto& match = Get<Match>();
    if (!match.InLevel()) return;
    HideHeroInterface();
    match.Money[Resource::Coins] = 0;
    match.IsIamHuman = false;
    // Without a respawn system the hero stays and no zombie window opens, though the coins are
    // gone and the prey is labelled in either case.
    if (Find(kZombieRespawnSystem) != nullptr) {
        if (match.HeroObj) GetWorld().Destroy(*match.HeroObj);
        // Cleared at once, because UpdateMines and others take a set handle to mean that the
        // player still has a hero.
        match.HeroObj = nullptr;
        HideIfPresent("Canvas/PetSpells");
        ShowControls(/*forced=*/false);
    }
    LabelPrey();
}

void ZombiePlayer::ShowControls(bool forced) const {
    auto* canvas = FindOn<CanvasScr>("Canvas");
    if (canvas == nullptr) return;
    canvas->ShowZombieWindow();
    canvas->CheckGui(forced);
}

void ZombiePlayer::HideHeroInterface() const {
    HideIfPresent("YouDieMess");
    Object* panel = Find("Resources");
    if (panel == nullptr) return;
    // The value of each Resource is used as a child index, so the panel's children must stand in
    // the order of the enum.
    for (const Resource material : {Resource::Wood, Resource::Stone, Resource::Steel, Resource::Titan}) {
        panel->Child(static_cast<int>(material)).SetActive(false);
    }
}

void ZombiePlayer::LabelPrey() const {
    for (HeroScr& hero : All<HeroScr>()) hero.CreatedItemHeadMethod();
    for (ItemScr& item : All<ItemScr>()) item.CreateHpHead();
}

void ZombiePlayer::UpdateMines() const {
    const auto& match = Get<Match>();
    const ZombiesScr* zombie = OwnZombie();
    // Past this check there is a hero or a zombie, so the next line may use the zombie whenever
    // the hero is absent.
    if (!match.IsMultiplayer || (zombie == nullptr && !match.HeroObj)) return;
    const bool sees_mines = match.HeroObj || zombie->SpellIdx == ZombieSpell::Curse;
    for (const ItemScr& item : All<ItemScr>()) {
        if (!item.IsMine || item.IsPrimanka) continue;
        for (const Handle<Object>& model : {item.Model, item.Model2}) {
            // Only the renderer is switched, so a hidden mine stays an active object.
            if (auto* renderer = model ? model->GetComponent<MeshRenderer>() : nullptr)
                renderer->SetEnabled(sees_mines);
        }
    }
}

void ZombiePlayer::ZombAttack() const {
    if (ZombiesScr* zombie = Attacker()) zombie->AttackControl();
}

void ZombiePlayer::ZombAttack2() const {
    ZombiesScr* zombie = Attacker();
    if (zombie == nullptr) return;
    // Set only once Attacker has agreed, so a press by a blocked zombie leaves the spell's time as
    // it was.
    zombie->SpellCurTime = zombie->SpellTime;
    zombie->AttackControl2();
}

ZombiesScr* ZombiePlayer::OwnZombie() const {
    const Handle<Object>& own = Get<Match>().HeroZombObj;
    return own ? own->GetComponent<ZombiesScr>() : nullptr;
}

ZombiesScr* ZombiePlayer::Attacker() const {
    ZombiesScr* zombie = OwnZombie();
    return zombie != nullptr && !zombie->IsAttackBlocked() ? zombie : nullptr;
}

}  // namespace holdout
