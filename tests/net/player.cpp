#include "tests/net/player.h"

#include "engine/core/scenes.h"

namespace holdout {

Player::Player(std::unique_ptr<Transport> link, uint64_t seed, int port)
    : transport(std::move(link)), app(content, seed, [this](LogLevel level, std::string_view line) {
          // Runs whenever the app logs, so errors has to be declared before app.
          if (level == LogLevel::Error) errors.emplace_back(line);
      }) {
    // Services come before the components that may ask for them. The app only borrows the
    // transport, which is declared first and so outlives it.
    app.Provide<Transport>(*transport);
    app.Provide<Http>(http);
    app.Get<Settings>().server_port = port;
    Object& home = app.GetWorld().Create("GeneralObj");
    home.AddComponent<NetworkCore>();
    home.AddComponent<MarveskNetwork>();
    Listen();
    app.Step();
}

void Player::Listen() {
    MarveskNetwork& network = Network();
    network.OnConnected.Subscribe([this] { events_.emplace_back("connected"); });
    network.OnConnectFailed.Subscribe([this] { events_.emplace_back("failed"); });
    network.OnPhoDisconnected.Subscribe([this] { events_.emplace_back("lost"); });
    network.OnMatchConnected.Subscribe([this] { events_.emplace_back("entered"); });
    network.OnChangeServerToMe.Subscribe([this] { events_.emplace_back("hosting"); });
    network.OnUserJoin.Subscribe([this](int id) { events_.push_back(fmt::format("joined {}", id)); });
    network.OnUserLeft.Subscribe([this](int id) { events_.push_back(fmt::format("left {}", id)); });
    // Replaces the previous list and adds no event.
    network.OnMatchFound.Subscribe([this](const std::vector<Room>& found) { rooms = found; });
    network.OnMessage.Subscribe([this](int case_number, ByteView payload, int sender) {
        events_.push_back(fmt::format("case {} from {}", case_number, sender));
        // The payload is only a view, so its bytes are copied out.
        last_payload.assign(payload.begin(), payload.end());
    });
}

}  // namespace holdout
