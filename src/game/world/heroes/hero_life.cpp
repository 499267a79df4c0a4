/*
 * Runs the local hero's cycle of death and revival on two values, IsDie and Hp. A living hero
 * whose Hp is 0 or less dies; a dead one whose Hp is above 0 stands up, so a means of revival has
 * only to raise Hp. HeroScr::UpdateLocal calls Update first and UpdatePhoenix later in the same
 * frame, and frames_dead_ holds back both the panel and the revivals in SeekRevival.
 */
#include "game/world/heroes/hero_life.h"

#include "game/net/game_data.h"
#include "game/state/controller.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/world/heroes/hero_companions.h"
#include "game/world/heroes/hero_die_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/heroes/piggy_bank.h"
#include "game/world/heroes/rip_script.h"

namespace holdout {
namespace {

constexpr int kFramesBeforeRevival = FramesIn(1);
constexpr int kFramesBetweenRequests = FramesIn(1);
constexpr int kPhoenixFrames = FramesIn(60);
constexpr float kCatChance = 0.2F;
constexpr float kBombHeadDamage = 100;
constexpr float kSeaMineBlastsPerLife = 3;

/// The children of the death panel that offer to go on as a zombie.
constexpr std::array kZombieOffer{3, 4};
constexpr int kMostZombiePlayers = 6;

bool MayJoinHorde(const HeroScr& hero) {
    const Match& match = hero.Get<Match>();
    return match.IsMultiplayer && hero.Get<GameData>().GameRoomSettings.GameMode == GameModeType::ZombiesVsHumans &&
           match.ZombieHeroesCount < kMostZombiePlayers;
}

}  // namespace

HeroLife::HeroLife(HeroScr& hero) : hero_(hero) {
    if (Object* message = hero.Find("YouDieMess")) death_panel_ = message->Child(0);
}

void HeroLife::Update() {
    ShowDeathPanel();
    // The mine goes off before the test for death, so that a blast which uses up the last health
    // kills in the same frame. Likewise a revival from SeekRevival is completed by the last test
    // below, while one from UpdatePhoenix waits for the next frame.
    if (!hero_.IsDie && hero_.getCloseZombieAttack && hero_.Wears(Head::SeaMine)) SetOffSeaMine();
    if (!hero_.IsDie && hero_.Hp <= 0) Die();
    if (hero_.IsDie) ++frames_dead_;
    if (hero_.IsDie && hero_.Hp <= 0) SeekRevival();
    if (hero_.IsDie && hero_.Hp > 0) StandUp();
}

void HeroLife::UpdatePhoenix() {
    // The count starts again from 0 as soon as the hero is up or no longer wears the head.
    phoenix_frames_ = hero_.IsDie && hero_.Wears(Head::Firebird) ? phoenix_frames_ + 1 : 0;
    if (phoenix_frames_ > kPhoenixFrames) hero_.Revive();
}

bool HeroLife::HasLainAWhile() const { return frames_dead_ > kFramesBeforeRevival; }

void HeroLife::ShowDeathPanel() {
    const bool shown = hero_.IsDie && HasLainAWhile();
    // Nothing happens until the panel has to change, so whether the zombie offer is shown is
    // settled as the panel opens and is not updated while it stays open.
    if (!death_panel_ || death_panel_->IsActiveSelf() == shown) return;
    death_panel_->SetActive(shown);
    for (const int child : kZombieOffer) death_panel_->Child(child).SetActive(MayJoinHorde(hero_));
}

void HeroLife::SetOffSeaMine() {
    hero_.ExplodeSeaMine();
    hero_.Get<Outbox>().SendSeaMine();
    hero_.Hp -= hero_.MaxHp / kSeaMineBlastsPerLife;
}

void HeroLife::Die() {
    Match& match = hero_.Get<Match>();
    if (hero_.Wears(Head::PiggyBank)) match.Money.Add(Resource::Coins, PiggyBankCoins(hero_));
    hero_.IsDie = true;
    hero_.Require<HeroDieScr>().Die();
    if (match.IsMultiplayer) hero_.Get<Controller>().SendSystemMessage(TextId::PlayerDied);
    if (hero_.Wears(Head::Bomb)) hero_.ExplodeHead(kBombHeadDamage);
    // The luck is drawn once per death; drawn every frame, it would soon come up. IsDie is already
    // set by now, so the hero does not count itself among the living that HasCatsLuck looks for.
    cat_revives_ = match.IsMultiplayer && hero_.Wears(Head::Cat) && HasCatsLuck();
}

bool HeroLife::HasCatsLuck() const {
    const auto is_alive = [](const HeroScr& hero) { return !hero.IsDie; };
    return std::ranges::any_of(hero_.All<HeroScr>(), is_alive) && hero_.Get<Random>().Value() <= kCatChance;
}

void HeroLife::SeekRevival() {
    frames_to_next_request_ = std::max(frames_to_next_request_ - 1, 0);
    if (!HasLainAWhile()) return;
    // The cherub goes before the cat, and the cat before a tombstone. The cherub is used up:
    // clearing PetIndex keeps it from reviving the hero a second time.
    if (hero_.Has(Pet::Cherub)) {
        if (HeroPet* cherub = hero_.PetScript()) cherub->OnUsePetAndDestroy();
        hero_.PetIndex = Pet::None;
        hero_.Revive();
    } else if (cat_revives_) {
        hero_.Revive();
    } else if (frames_to_next_request_ == 0) {
        SeekTombstone();
    }
}

void HeroLife::SeekTombstone() {
    RIP_Script* stone = hero_.All<RIP_Script>().First();
    if (stone == nullptr) return;
    if (hero_.Get<Match>().HasAuthority()) {
        hero_.ReviveAt(stone->Position().x, stone->Position().z);
        stone->Crumble();
    } else {
        // Only a request starts the wait. While there is no tombstone the counter stays at 0, and
        // the search is repeated in the next frame.
        frames_to_next_request_ = kFramesBetweenRequests;
        hero_.Get<Outbox>().SendRIP_ResurrectRequest();
    }
}

void HeroLife::StandUp() {
    hero_.Require<HeroDieScr>().StandUp();
    hero_.IsDie = false;
    frames_dead_ = 0;
}

}  // namespace holdout
