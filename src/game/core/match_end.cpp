/*
 * Settles a match as a victory, a defeat or a lost connection. Each way checks is_settled_, works
 * out a Reward, pays it into the stored progress and opens a result window. Win and Lose then
 * disconnect through Leave, while LoseConnection only pauses the match. While the match runs,
 * BackUpGems keeps a stored copy of its gems, which Pay clears.
 */
#include "game/core/match_end.h"

#include "game/core/ad_rewards.h"
#include "game/core/farm_saves.h"
#include "game/net/marvesk_network.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/state/room_options.h"
#include "game/state/windows.h"
#include "game/ui/hud/defeat_wind_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {
namespace {

constexpr int kVictoryBonus = 100;
constexpr int kCrownGems = 500;
/// Announcing a wave beyond the last one ends the match for the whole room.
constexpr int kWaveAfterTheLast = 21;

}  // namespace

void MatchEnd::Win() {
    if (is_settled_) return;
    auto& match = Get<Match>();
    // The crown's gems go into the match's money before TakeReward reads it, so they are scaled
    // with the rest and counted as earned.
    if (match.HeroObj && match.HeroObj->Require<HeroScr>().Wears(Head::Crown))
        match.Money.Add(Resource::Gems, kCrownGems);
    Reward reward = TakeReward();
    reward.bonus = match.IsIamHuman ? Scaled(kVictoryBonus) : 0;
    Pay(reward);

    if (match.IsHost() && match.IsIamHuman) {
        // This has to go out before Leave, which disconnects from the room.
        Get<Outbox>().Send(WaveMessage{WaveMessage::Kind::Countdown, 1, kWaveAfterTheLast});
    }
    DefeatWindScr* window = Show(Dop::VictoryWindow, "VictoryWindObj", reward);
    if (window != nullptr) window->ShowBonus(reward.bonus);
    Leave(window);
}

void MatchEnd::Lose() {
    if (is_settled_) return;
    auto& match = Get<Match>();
    if (match.IsFarm) Get<FarmSaves>().ClearFarmSave();
    // Zeroed before TakeReward, so a player kicked in this state gets nothing for the match's
    // gems; those for waves are still counted.
    if (match.IsKicked && !match.IsWaveChecked) match.Money[Resource::Gems] = 0;
    const Reward reward = TakeReward();
    Pay(reward);

    DefeatWindScr* window = Show(Dop::DefeatWindow, "DefeatWindObj", reward);
    // Leave comes before the null check, because the player must disconnect even when no window
    // could be opened.
    Leave(window);
    if (window == nullptr) return;
    if (match.IsFarm) window->HideWaves();
    if (match.IsKicked) window->DefeatImg = Get<Catalogue>().DopSprites[DopSprite::Kicked];
    if (match.IsKicked || !match.IsIamHuman) window->ChangeImage();
}

void MatchEnd::LoseConnection() {
    if (is_settled_) return;
    auto& match = Get<Match>();
    // The farm outlasts the visit, so its gems are paid as they are and leave its save.
    const Reward reward = match.IsFarm ? Reward{.earned = std::exchange(match.Money[Resource::Gems], 0)} : TakeReward();
    Pay(reward);
    Get<FarmSaves>().SaveFarmSave();

    DefeatWindScr* window = Show(Dop::DisconnectWindow, "Disscon1WindObj", reward);
    if (window != nullptr && match.IsFarm) window->ShowTotalOnly();
    match.IsPause = true;
    // Cleared last, since the choice of reward and the window's layout above both depend on it.
    match.IsFarm = false;
}

void MatchEnd::BackUpGems() const {
    const auto& match = Get<Match>();
    const bool is_running = match.InLevel() && match.IsLoadedStartLevel && !match.HasEnded() && !is_settled_;
    if (!is_running || SceneName::IsFarm(match.Scene())) return;
    const int gems = SaturatingAdd(WaveGems(), match.Money[Resource::Gems]);
    if (gems <= 0) return;
    // Both parts are running totals for the match, so each backup replaces the previous one
    // instead of adding to it.
    Get<Progress>().LostAlmazes = gems;
    Get<Progress>().Store(&Progress::LostAlmazes);
}

int MatchEnd::WaveGems() const {
    const auto& match = Get<Match>();
    const auto* waves = All<ZombieRespawnSystemScr>().First();
    // Until the start wave is taken, a joiner would seem to have survived every earlier wave.
    if (waves == nullptr || !match.IsIamHuman || !match.IsLoadedStartLevel) return 0;
    int gems = 0;
    // A player who started at wave 3 and is now at wave 6 gets 3 + 4 + 5 = 12; the current wave is
    // not survived yet and does not count.
    for (int wave = match.StartWave; wave < waves->CurrentWave; ++wave) gems = SaturatingAdd(gems, wave);
    return gems;
}

int MatchEnd::Scaled(int gems) const {
    return Get<Match>().IsIamHuman ? SaturatingInt(RoomRewardFactor(GetApp()) * static_cast<float>(gems)) : gems;
}

MatchEnd::Reward MatchEnd::TakeReward() const {
    int& earned = Get<Match>().Money[Resource::Gems];
    // Written back through the reference, so the match's own gem count holds the scaled amount
    // too. A second call would scale it again, which the is_settled_ checks in the callers
    // prevent.
    earned = Scaled(earned);
    return {.waves = Scaled(WaveGems()), .earned = earned};
}

void MatchEnd::Pay(const Reward& reward) {
    is_settled_ = true;
    Get<Match>().AdAlmazes = reward.Total();
    auto& progress = Get<Progress>();
    progress.Almazes = SaturatingAdd(progress.Almazes, reward.Total());
    // Cleared and stored together with the payment: a backup left behind would be paid again at
    // the next start.
    progress.LostAlmazes = 0;
    progress.Store(&Progress::Almazes, &Progress::LostAlmazes);
}

DefeatWindScr* MatchEnd::Show(Dop window, std::string name, const Reward& reward) const {
    Get<Windows>().CloseAll();
    Object* object = Get<Windows>().Open(window);
    if (object == nullptr) return nullptr;
    object->SetName(std::move(name));
    auto& view = object->Require<DefeatWindScr>();
    const auto* waves = All<ZombieRespawnSystemScr>().First();
    view.ShowGems(waves != nullptr ? std::optional(waves->CurrentWave) : std::nullopt, reward.waves, reward.earned);
    view.ShowTotal(reward.Total());
    return &view;
}

void MatchEnd::Leave(DefeatWindScr* window) const {
    Get<MarveskNetwork>().FullDisconnect();
    if (window != nullptr) window->AdObj->SetActive(Get<AdRewards>().CanDoubleMatch());
}

}  // namespace holdout
