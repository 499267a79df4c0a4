/*
 * Fills one entry of the room list and joins its room on a click. Offer copies what the entry
 * needs from the room and its settings, Start turns those copies into text once, and OnClick joins
 * by the stored MatchID. A later Offer would change the fields but not the text already drawn.
 */
#include "game/ui/lobby/connect_list_bt_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/text.h"
#include "game/net/marvesk_network.h"
#include "game/state/index/dop.h"
#include "game/state/player_text.h"
#include "game/state/texts.h"
#include "game/state/windows.h"

namespace holdout {
namespace {

// The values are child positions, so their order must follow that of the entry's children.
enum Piece { kTitle, kLevel, kKickMark, kReward };

}  // namespace

void ConnectListBtScr::Describe(Description<ConnectListBtScr>& d) {
    d.Field("MatchID", &ConnectListBtScr::MatchID);
    d.Field("PlayersCount", &ConnectListBtScr::PlayersCount);
    d.Method("OnClick", &ConnectListBtScr::OnClick);
}

void ConnectListBtScr::Offer(const Room& room, const RoomSettings& options) {
    MatchID = room.Name;
    // The title is rich text, so the shown name goes through AsPlainText, while MatchID keeps the
    // exact name for joining.
    Label = AsPlainText(room.Name);
    GameMode = options.GameMode;
    PlayersCount = room.PlayersCount;
    MaxPlayersCount = options.MaxPlayers;
    // Index 0 leaves MapName as it was, which is empty in a new entry.
    if (options.LevelNameLangIdx != 0) MapName = Get<Texts>().GetText(options.LevelNameLangIdx);
    IsKickEnabled = options.IsKickEnabled;
    RewardKoef = options.RewardKoef;
}

void ConnectListBtScr::Start() {
    auto label = [this](Piece piece) -> std::string& { return Self().Child(piece).Require<Text>().Value; };
    label(kTitle) = fmt::format("{} <color=yellow>{}/{}{}", Label, PlayersCount, MaxPlayersCount,
                                GameMode == GameModeType::ZombiesVsHumans ? " <sprite=11>" : "");
    label(kLevel) = fmt::format("<color=yellow>{}</color=yellow>", MapName);
    label(kReward) = fmt::format("x{}<sprite=5>", FormatNumber(RewardKoef, "0.#"));
    Self().Child(kKickMark).SetActive(IsKickEnabled);
}

void ConnectListBtScr::OnClick() {
    Get<Windows>().Open(Dop::ConnectingWindow);
    Get<MarveskNetwork>().ConnectToMatch(MatchID);
}

}  // namespace holdout
