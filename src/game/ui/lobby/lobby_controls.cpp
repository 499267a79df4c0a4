/*
 * Joins a room by number, shows the player count, switches the kind of the next room and hides
 * objects when playing alone. The controls don't call each other and meet only in shared state:
 * Match says whether the game is multiplayer, and GameData holds the room settings that
 * GameModeScr edits in place. The join button checks its field on every Update, while the player
 * count is refreshed by a timer.
 */
#include "game/ui/lobby/lobby_controls.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/state/match.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"

namespace holdout {

void ConnectPrivateBtScr::Describe(Description<ConnectPrivateBtScr>& d) {
    d.Field("ServerNumberFieldObj", &ConnectPrivateBtScr::ServerNumberFieldObj);
    d.Method("OnClick", &ConnectPrivateBtScr::OnClick);
}

bool ConnectPrivateBtScr::IsNumberComplete() const {
    constexpr size_t kRoomNumberLength = 5;
    // Counts decoded characters, not bytes: five two-byte letters give 5, not 10.
    return DecodeUtf8(ServerNumberFieldObj->Value).size() == kRoomNumberLength;
}

void ConnectPrivateBtScr::Update() {
    Require<Button>().Interactable = IsNumberComplete();
    Self().Child(0).Require<Text>().Value =
        IsNumberComplete() ? "<color=#B5BCFF>OK</color>" : "<color=#F36464>OK</color>";
}

void ConnectPrivateBtScr::OnClick() {
    // Tests the field again, because Interactable only reflects its text at the last Update.
    if (IsNumberComplete()) Get<MarveskNetwork>().ConnectToMatch(ServerNumberFieldObj->Value);
}

void PlayersNumberScript::Start() {
    constexpr float kRefreshPeriod = 0.5F;
    // Returning here also means that no timer is set up when playing alone.
    if (!Get<Match>().IsMultiplayer) return Self().SetActive(false);
    Refresh();
    Every(kRefreshPeriod, kRefreshPeriod, [this] { Refresh(); });
}

void PlayersNumberScript::Refresh() {
    Self().Child(0).Require<Text>().Value =
        fmt::format("{}: {}", Get<Texts>().GetText(TextId::Players), Get<Match>().PlayersNumber);
}

void GameModeScr::Describe(Description<GameModeScr>& d) {
    d.Field("GameModeTx", &GameModeScr::GameModeTx);
    d.Method("OnPressRight", &GameModeScr::OnPressRight);
    d.Method("OnPressLeft", &GameModeScr::OnPressLeft);
}

void GameModeScr::OnPressRight() {
    GlobalGameModeType& kind = Get<GameData>().GameRoomSettings.GlobalGameMode;
    // With two kinds, one toggle serves both arrows; a third kind would need a separate step to
    // the left.
    kind = kind == GlobalGameModeType::Farm ? GlobalGameModeType::Survival : GlobalGameModeType::Farm;
    Refresh();
    Get<Sounds>().PlaySound2(Sound::Click, Overlap::Allowed);
}

void GameModeScr::Refresh() {
    const bool is_farm = Get<GameData>().GameRoomSettings.GlobalGameMode == GlobalGameModeType::Farm;
    GameModeTx->Value = Get<Texts>().GetText(is_farm ? TextId::RoomFarm : TextId::RoomSurvival);
}

void OnlineOnly::Start() {
    if (!Get<Match>().IsMultiplayer) Self().SetActive(false);
}

}  // namespace holdout
