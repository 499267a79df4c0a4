/*
 * Fills the pause window and the rows of its player list. Start writes what holds for the whole
 * visit and chooses the buttons, while Update keeps the head counts current every frame. Online,
 * ShowRoom also starts a timer that runs PlayersRefresh once a second, which matches the rows to
 * the match's player dictionary and has each row redraw itself through Show.
 */
#include "game/ui/hud/pause_window_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/text.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/state/controller.h"
#include "game/state/index/other.h"
#include "game/state/match.h"
#include "game/state/player_text.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"
#include "game/state/windows.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {
namespace {

// The values of both enums are child indexes, so their order has to follow the children of the row
// and of ButtonsTr.
enum RowPiece { kKickButton, kHostMark, kNoHeroMark };
enum Choice { kGiveUp, kRestart, kPlayZombie };

void ShowValue(Object& display, std::string value) { display.Child(1).Require<Text>().Value = std::move(value); }

// The room's mode alone does not decide: an offline match has no zombie players, whatever the
// settings hold.
bool HasZombiePlayers(const Component& asker) {
    return asker.Get<Match>().IsMultiplayer &&
           asker.Get<GameData>().GameRoomSettings.GameMode == GameModeType::ZombiesVsHumans;
}

}  // namespace

void PlayerInListScr::Describe(Description<PlayerInListScr>& d) {
    d.Field("PlayerID", &PlayerInListScr::PlayerID);
    d.Field("PlayerName", &PlayerInListScr::PlayerName);
    d.Method("KickPlayer", &PlayerInListScr::KickPlayer);
}

// Runs again on every refresh, and the row may by then stand for another player. It therefore sets
// each mark on or off outright and leaves nothing over from the previous call.
void PlayerInListScr::Show(int player, const std::string& nickname) {
    PlayerID = player;
    PlayerName = nickname;
    const auto& network = Get<MarveskNetwork>();
    const bool is_me = player == network.UserID;
    // The player's own hero is found through LocalHero, those of others by their player id.
    const bool has_hero = (is_me ? LocalHero(*this) : HeroOfPlayer(GetWorld(), player)) != nullptr;
    const bool may_kick = Get<Match>().IsServer && Get<GameData>().GameRoomSettings.IsKickEnabled;
    Require<Text>().Value = is_me ? "<color=green>" + nickname + "</color>" : nickname;
    // The button needs a host whose room allows kicking, and a target who has a hero and is not
    // the host himself.
    Self().Child(kKickButton).SetActive(may_kick && has_hero && !is_me);
    Self().Child(kHostMark).SetActive(player == network.ServerUserID);
    Self().Child(kNoHeroMark).SetActive(!has_hero);
}

// Uses the id from the latest Show, so the kick goes to the player whom the row now names.
void PlayerInListScr::KickPlayer() { Get<Controller>().PlayerKick(PlayerID); }

void PauseWindowScr::Describe(Description<PauseWindowScr>& d) {
    d.Field("CurrWaveTxObj", &PauseWindowScr::CurrWaveTxObj);
    d.Field("DifficultyTx", &PauseWindowScr::DifficultyTx);
    d.Field("SettingsBt", &PauseWindowScr::SettingsBt);
    d.Field("ButtonsTr", &PauseWindowScr::ButtonsTr);
    d.Field("ServerNameTxObj", &PauseWindowScr::ServerNameTxObj);
    d.Field("PeopleCountObj", &PauseWindowScr::PeopleCountObj);
    d.Field("ZombiesCountObj", &PauseWindowScr::ZombiesCountObj);
    d.Field("PlayerListObj", &PauseWindowScr::PlayerListObj);
    d.Field("PlayerElementListToCreate", &PauseWindowScr::PlayerElementListToCreate);
    d.Method("OpenSettingsWindow", &PauseWindowScr::OpenSettingsWindow);
}

void PauseWindowScr::Start() {
    const auto& match = Get<Match>();
    ShowMatchFacts();
    ShowRoom();
    // Only an offline match can be restarted from here, and the farm has no restart at all.
    ButtonsTr->Child(kRestart).SetActive(!match.IsMultiplayer && !match.IsFarm);
    ButtonsTr->Child(kPlayZombie).SetActive(MayPlayZombie());
}

void PauseWindowScr::ShowMatchFacts() {
    const auto& texts = Get<Texts>();
    const auto* waves = All<ZombieRespawnSystemScr>().First();
    CurrWaveTxObj->Self().SetActive(waves != nullptr);
    // A scene without a wave system hides the line, and its text is then left unwritten.
    if (waves != nullptr) CurrWaveTxObj->Value = fmt::format("{} {}", texts.GetText(TextId::Wave), waves->CurrentWave);

    const auto& game_data = Get<GameData>();
    // The difficulty is shown as the factor on the reward: 1.5 reads as 1.5x before the gem
    // sprite.
    const float factor =
        CalculateSettings::TotalReward(game_data.GameRoomSettings, game_data, Get<Match>().IsMultiplayer);
    DifficultyTx->Value =
        fmt::format("{} {}x<sprite=5>", texts.GetText(TextId::Difficulty), FormatNumber(factor, "0.#"));
    // The farm has neither a difficulty nor room options, so both pieces go together.
    const bool has_options = !SceneName::IsFarm(Get<Match>().Scene());
    DifficultyTx->Self().SetActive(has_options);
    SettingsBt->SetActive(has_options);
}

void PauseWindowScr::ShowRoom() {
    constexpr float kRefreshPeriod = 1;
    const bool is_online = Get<Match>().IsMultiplayer;
    for (const Handle<Object>& piece : {ServerNameTxObj, PeopleCountObj, PlayerListObj}) piece->SetActive(is_online);
    ZombiesCountObj->SetActive(HasZombiePlayers(*this));
    // Offline the room's pieces are already hidden, and no timer is started.
    if (!is_online) return;
    ShowValue(*ServerNameTxObj, AsPlainText(Get<MarveskNetwork>().RoomName));
    // The list is filled once directly, so that it does not stay empty until the timer first
    // fires.
    PlayersRefresh();
    Every(kRefreshPeriod, kRefreshPeriod, [this] { PlayersRefresh(); });
}

/// The last hero may not desert, and the horde has its limit.
bool PauseWindowScr::MayPlayZombie() const {
    constexpr int kMostZombiePlayers = 5;
    const auto& match = Get<Match>();
    // With two heroes one may still go over, with one the answer is no.
    return HasZombiePlayers(*this) && match.IsIamHuman && match.HeroesCount > 1 &&
           match.ZombieHeroesCount <= kMostZombiePlayers;
}

// Writes both counts even while their pieces are hidden, which does no harm and saves a check.
void PauseWindowScr::Update() {
    ShowValue(*PeopleCountObj, std::to_string(Get<Match>().HeroesCount));
    ShowValue(*ZombiesCountObj, std::to_string(Get<Match>().ZombieHeroesCount));
}

/// A player's row stays the same object, or a refresh would swallow a tap on its kick button.
void PauseWindowScr::PlayersRefresh() {
    // This path follows the nesting of the list's template and has to change along with it.
    Object& rows = PlayerListObj->Child(1).Child(0).Child(0).Child(0).Child(0);
    const auto& players = Get<Match>().PlayersDict;
    for (PlayerInListScr* row : rows.GetComponentsInChildren<PlayerInListScr>()) {
        // Rows of players who left go first, so that no row is left over below.
        if (!players.contains(row->PlayerID)) Destroy(row->Self());
    }
    int place = 0;
    for (const auto& [player, nickname] : players) {
        // Rows are filled by position, and one is made only when they run out. With two rows and
        // three players, places 0 and 1 are reused, and at place 2 a new row is added, which has
        // to become child 2 for the next line to find it.
        if (place == rows.ChildCount()) Instantiate(PlayerElementListToCreate, &rows);
        rows.Child(place++).Require<PlayerInListScr>().Show(player, nickname);
    }
}

void PauseWindowScr::OpenSettingsWindow() {
    Get<Sounds>().Click();
    Get<Windows>().Open(Other::RoomOptionsWindow);
}

}  // namespace holdout
