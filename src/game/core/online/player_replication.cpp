/*
 * Sends the state of the own hero and zombie, and applies the snapshots of other players to copies
 * found by the sender's id. SendHero reports the hero and then the zombie, and the kinds that
 * stand for none tell receivers to end their copy. On arrival GetHero sorts by kind: the first
 * snapshot creates a copy and later ones update it. A death is noticed as a change against the
 * copy's last state, and that change sets off the reward, the head's blast and the infection rule.
 */
#include "game/core/online/player_replication.h"

#include "engine/animation/animator.h"
#include "game/core/online/infection.h"
#include "game/core/online/replicas.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_die_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

using Kind = PlayerSnapshot::Kind;

// These animator parameters are read from the own hero in StateOf and set on its copies in
// FollowHero, so both ends must use the same names.
constexpr std::string_view kIsRun = "IsRun";
constexpr std::string_view kRunSpeed = "RunSpeed";
/// The bomb head hurts far less here than on its wearer's device.
constexpr float kSeenHeadBlast = 10;

PlayerSnapshot::Hero StateOf(const HeroScr& hero, const std::string& nickname) {
    return {.position = hero.Position(),
            .yaw = hero.Self().EulerAngles().y,
            .is_running = hero.GetAnimator().GetBool(kIsRun),
            .run_speed = hero.GetAnimator().GetFloat(kRunSpeed),
            .weapon = hero.WeaponIndex,
            .max_hp = hero.MaxHp,
            .hp = hero.Hp,
            .is_dead = hero.IsDie,
            .model = hero.HeroModelIndex,
            .status = hero.StatusByte,
            .head = hero.HeadIndex,
            .nickname = nickname,
            .pet = hero.PetIndex};
}

void Equip(HeroScr& hero, const PlayerSnapshot::Hero& state) {
    hero.NickName = ShownNickname(state.nickname);
    hero.WeaponIndex = state.weapon;
    hero.HeadIndex = state.head;
    hero.PetIndex = state.pet;
    if (state.pet == Pet::None) hero.Destroy(hero.pet);
}

}  // namespace

void PlayerReplication::SendHero() const {
    if (const HeroScr* hero = LocalHero(GetApp())) {
        Get<Outbox>().Send(PlayerSnapshot{.kind = Kind::Hero, .hero = StateOf(*hero, Get<Progress>().NickName)});
    } else {
        // Absence has to be reported, as receivers keep the last copy until they are told that
        // there is no hero.
        Get<Outbox>().Send(PlayerSnapshot{.kind = Kind::NoHero});
    }
    if (Get<Match>().HeroZombObj) {
        SendOwnZombie();
    } else if (!Get<Match>().IsIamHuman) {
        // Only a player on the zombies' side reports having no zombie; a human without one says
        // nothing about it.
        Get<Outbox>().Send(PlayerSnapshot{.kind = Kind::NoZombie});
    }
}

// Needs a HeroZombObj, which SendHero has checked.
void PlayerReplication::SendOwnZombie() const {
    const auto& zombie = Get<Match>().HeroZombObj->Require<ZombiesScr>();
    const std::optional<Dop> kind = Get<Catalogue>().ZombieKindOf(zombie.Self());
    // The receiver picks its template by this kind, so a zombie without one cannot be described
    // and is left out.
    if (!kind) return;
    Get<Outbox>().Send(PlayerSnapshot{.kind = Kind::Zombie,
                                      .zombie = {*kind, PoseOf(zombie), Get<Progress>().NickName, zombie.IsVisible,
                                                 zombie.MaxHpFake, zombie.HpFake}});
}

void PlayerReplication::GetHero(const PlayerSnapshot& snapshot, int sender) const {
    switch (snapshot.kind) {
        case Kind::Hero:
            return FollowHero(snapshot.hero, sender);
        case Kind::Zombie:
            return FollowZombie(snapshot.zombie, sender);
        case Kind::NoHero:
            if (HeroScr* hero = HeroOfPlayer(GetWorld(), sender)) GetWorld().Destroy(hero->Self());
            return;
        case Kind::NoZombie:
            // The hero's copy above is destroyed at once, while the zombie's stays in the world
            // with no health left.
            if (ZombiesScr* zombie = ZombieOfPlayer(GetWorld(), sender)) zombie->Hp = 0;
            return;
    }
}

void PlayerReplication::FollowHero(const PlayerSnapshot::Hero& state, int owner) const {
    HeroScr* hero = HeroOfPlayer(GetWorld(), owner);
    // The first snapshot only makes the copy; health, yaw and death wait for the next one, a quick
    // beat of 0.2 s later.
    if (hero == nullptr) return CreateHero(state, owner);
    FollowDeath(*hero, state.is_dead);
    if (state.is_dead) {
        hero->PlaceAt(hero->Self(), state.position);
    } else {
        hero->Accept(hero->Self(), state.position);
    }
    hero->TargetDir = state.yaw;
    hero->MaxHp = state.max_hp;
    hero->Hp = state.hp;
    hero->StatusByte = state.status;
    hero->GetAnimator().SetBool(kIsRun, state.is_running);
    hero->GetAnimator().SetFloat(kRunSpeed, state.run_speed);
    Equip(*hero, state);
}

/// It appears where heroes begin, and reaches its owner's place with the next snapshot.
void PlayerReplication::CreateHero(const PlayerSnapshot::Hero& state, int owner) const {
    const Original original = Get<Catalogue>().HeroesToCreate[state.model];
    auto& hero = GetWorld().Instantiate(original, (*original).Position(), kNoRotation).Require<HeroScr>();
    hero.IsClient = true;
    // InfectionCheck looks the player up by this id and sends the order to it.
    hero.ClientID = owner;
    Equip(hero, state);
}

void PlayerReplication::FollowDeath(HeroScr& hero, bool is_dead) const {
    // The new state is stored and compared in one step, so the rest runs only on a change: alive,
    // dead, dead gives one death, and a later alive gives one revival.
    if (std::exchange(hero.IsDie, is_dead) == is_dead) return;
    if (!is_dead) return hero.Require<HeroDieScr>().StandUp();
    hero.Require<HeroDieScr>().Die();
    // Pays only a player on the zombies' side who has hit this hero. Taking the mark off with the
    // payment means that a revived hero must be hit again before its next death pays.
    if (!Get<Match>().IsIamHuman && std::exchange(hero.IsMeHit, false)) PayForKill(hero);
    if (hero.Wears(Head::Bomb)) hero.ExplodeHead(kSeenHeadBlast);
    Get<Infection>().OnHeroDied(hero.ClientID);
}

void PlayerReplication::PayForKill(const HeroScr& hero) const {
    constexpr int kKillReward = 20;
    constexpr float kCoinsHeight = 10;
    Get<Match>().Money.Add(Resource::Coins, kKillReward);
    Get<Sounds>().PlaySound2(Sound::Coin, Overlap::Allowed);
    Get<Effects>().ShowAbove(Effect::Coins, hero.Self(), kCoinsHeight);
}

void PlayerReplication::FollowZombie(const PlayerSnapshot::Zombie& state, int owner) const {
    ZombiesScr* zombie = ZombieOfPlayer(GetWorld(), owner);
    if (zombie == nullptr) {
        // The kind is used only here: a copy that already exists keeps its template, even if a
        // later snapshot names another kind.
        zombie = &CreateZombieCopy(GetWorld(), Get<Catalogue>().DopObjects[state.kind], state.pose.position);
        // IsHero keeps the copy out of a RollCall, which would otherwise count it among the host's
        // zombies and give it up as unclaimed.
        zombie->IsHero = zombie->IsClient = true;
        zombie->ClientID = owner;
    } else {
        FollowPose(*zombie, state.pose);
        zombie->IsVisible = state.is_visible;
        zombie->MaxHpFake = state.max_hp;
        zombie->HpFake = state.hp;
    }
    zombie->NickName = ShownNickname(state.nickname);
}

}  // namespace holdout
