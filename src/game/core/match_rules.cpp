/*
 * Runs the rules of a level on each update: it trims cocoons, counts the players, pays income and
 * decides whether the match is over. Judge turns the state of heroes and waves into the victory or
 * defeat flag and hands the result to MatchEnd, which settles it. Counting has to come before
 * income, because the pay period grows with the number of heroes.
 */
#include "game/core/match_rules.h"

#include "game/core/event_rules.h"
#include "game/core/general_scr.h"
#include "game/core/match_end.h"
#include "game/core/zombie_player.h"
#include "game/net/marvesk_network.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {

void MatchRules::Update() {
    auto& match = Get<Match>();
    match.Money[Resource::Coins] = std::max(match.Money[Resource::Coins], 0);
    Get<EventRules>().Update();
    if (match.HasAuthority()) LimitCocoons();
    if (match.IsZombieTest) Get<ZombiePlayer>().ShowControls(/*forced=*/true);
    Get<ZombiePlayer>().UpdateMines();
    CountPlayers();
    PayIncome();
    if (!Get<MatchEnd>().IsSettled()) Judge();
}

void MatchRules::LimitCocoons() const {
    constexpr int kMostCocoons = 3;
    const Found<Object> cocoons = WithTag(Tag::Cocons);
    // At most one cocoon goes per update, so a surplus of two takes two updates to clear.
    if (cocoons.Count() > kMostCocoons) GetWorld().Destroy(*cocoons.First());
}

void MatchRules::CountPlayers() const {
    auto& match = Get<Match>();
    match.HeroesCount = WithTag(Tag::Heroes).Count();
    if (match.IsMultiplayer) match.ZombieHeroesCount = match.PlayersNumber - match.HeroesCount;
}

void MatchRules::PayIncome() {
    auto& match = Get<Match>();
    // The period is counted in updates, not seconds: with MaxTimer1 at 60 and two heroes, a coin
    // comes every 120 updates.
    const float period = Get<GeneralScr>().MaxTimer1 * static_cast<float>(match.HeroesCount);
    if (static_cast<float>(++income_frames_) < period) return;
    income_frames_ = 0;
    if (match.IsIamHuman && !SceneName::IsFarm(match.Scene())) match.Money.Add(Resource::Coins, 1);
}

void MatchRules::Judge() const {
    auto& match = Get<Match>();
    // The flags are relative to the local player: when the heroes are beaten, a human has lost and
    // a zombie player has won.
    bool& heroes_lost = match.IsIamHuman ? match.IsDefeat : match.IsVictory;
    bool& heroes_won = match.IsIamHuman ? match.IsVictory : match.IsDefeat;
    // A player who has just joined does not see the other heroes yet.
    const bool sees_everyone = !match.IsMultiplayer || match.IsLoadedStartLevel;
    const auto* waves = All<ZombieRespawnSystemScr>().First();

    if (!match.HasEnded() && sees_everyone && AreHeroesBeaten()) heroes_lost = true;
    if (!match.HasEnded() && waves != nullptr && waves->IsWavesEnd) heroes_won = true;

    if (match.IsDefeat) {
        Get<MatchEnd>().Lose();
    } else if (match.IsVictory) {
        Get<MatchEnd>().Win();
    }
}

bool MatchRules::AreHeroesBeaten() const {
    for (const Object& object : WithTag(Tag::Heroes)) {
        const auto& hero = object.Require<HeroScr>();
        // A dead hero with this pet can still get up, so the match goes on.
        if (!hero.IsDie || hero.Has(Pet::Cherub)) return false;
    }
    for (const Object& item : WithTag(Tag::Items)) {
        // A RIP_Obj still in the level also keeps the heroes from counting as beaten, even when no
        // hero object is left.
        if (Contains(item.Name(), "RIP_Obj")) return false;
    }
    return true;
}

void MatchRules::DefeatDefence() const {
    const auto& match = Get<Match>();
    if (!match.InLevel()) return;
    if (match.IsHost()) {
        for (const auto& [player, nickname] : match.PlayersDict) {
            if (player != Get<MarveskNetwork>().UserID) Get<Controller>().PlayerKick(player);
        }
    }
    if (match.HeroObj) match.HeroObj->Require<HeroScr>().Hp = 0;
}

}  // namespace holdout
