/*
 * Works out the reward factor of the current room options and keeps the options as JSON in the
 * preference store. Committing updates the factor, stores the options and, in multiplayer, passes
 * the change to the network.
 */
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

void StoreRoomOptions(App& app) {
    auto& preferences = app.Get<Preferences>();
    preferences.SetString(kRoomOptionsKey, JsonHelper::Serialize(app.Get<GameData>().GameRoomSettings));
    preferences.Save();
}

void CommitRoomOptions(App& app) {
    // Has to come first, so that the stored options carry the new factor.
    app.Get<GameData>().GameRoomSettings.RewardKoef = RoomRewardFactor(app);
    StoreRoomOptions(app);
    if (app.Get<Match>().IsMultiplayer) app.Get<MarveskNetwork>().ChangeRoomSettings();
}

}  // namespace holdout
