#include "game/state/room_options.h"

#include "engine/device/preferences.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/net/room_settings_forms.h"
#include "game/state/match.h"

namespace holdout {

float RoomRewardFactor(App& app) {
    const auto& data = app.Get<GameData>();
    return CalculateSettings::TotalReward(data.GameRoomSettings, data, app.Get<Match>().IsMultiplayer);
}

void CommitRoomOptions(App& app) {
    RoomSettings& options = app.Get<GameData>().GameRoomSettings;
    options.RewardKoef = RoomRewardFactor(app);
    auto& preferences = app.Get<Preferences>();
    preferences.SetString(kRoomOptionsKey, JsonHelper::Serialize(options));
    preferences.Save();
    if (app.Get<Match>().IsMultiplayer) app.Get<MarveskNetwork>().ChangeRoomSettings();
}

}  // namespace holdout
