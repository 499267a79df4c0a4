#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/device/memory_device.h"
#include "game/net/marvesk_network.h"
#include "game/net/network_core.h"

namespace holdout {

/// A game that consists of nothing but the network client, and the story of what the facade told it.
class Player {
public:
    explicit Player(std::unique_ptr<Transport> link, uint64_t seed = 1, int port = 0);

    void LogIn(const std::string& game_id = Settings().game_id) { Network().Authenticate(game_id, "h", "Ann", "d"); }
    MarveskNetwork& Network() { return app.Get<MarveskNetwork>(); }
    /// The events since the last call, as words such as "left 2".
    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

    std::unique_ptr<Transport> transport;
    ScriptedHttp http;
    Content content{Registry(), {}};
    std::vector<std::string> errors;
    App app;
    std::vector<Room> rooms;
    Bytes last_payload;

private:
    void Listen();

    std::vector<std::string> events_;
};

}  // namespace holdout
