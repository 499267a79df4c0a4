#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/net/room_settings.h"

namespace holdout {

struct Room;

/// One entry of the room list. Its children: 0 the title, 1 the level, 2 the kick mark, 3 the reward.
class ConnectListBtScr final : public Component {
public:
    std::string MatchID;
    std::string Label;
    GameModeType GameMode = GameModeType::Survival;
    int PlayersCount = 0;
    int MaxPlayersCount = 0;
    std::string MapName;
    bool IsKickEnabled = false;
    float RewardKoef = 1;

    static void Describe(Description<ConnectListBtScr>& d);

    /// Fills in the fields; before the entry starts.
    void Offer(const Room& room, const RoomSettings& options);
    void OnClick();

private:
    void Start() override;
};

}  // namespace holdout
