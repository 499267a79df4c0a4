// The game's frame reader: whatever the game server says, the game carries on without an error.

#include "game/net/marvesk_network.h"
#include "game/state/scene_names.h"
#include "tools/fuzz/feed_transport.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

constexpr std::uint8_t kConnectionLost = 0xFF;

/// The connection outlives the game, which uses it to its end.
struct ClientUnderTest {
    FeedTransport transport;
    GameInMemory player;

    ClientUnderTest() {
        Device parts = player.device.AsDevice();
        parts.transport = &transport;
        player.StartOn(parts, SceneName::kTitle);
    }

    void Connect() {
        if (!transport.IsOpen()) {
            player.game.Get<MarveskNetwork>().Authenticate(Settings().game_id, "", "P1", "device");
        }
    }
};

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    static ClientUnderTest client;
    client.Connect();
    Records records(data, size);
    while (const auto record = records.Next()) {
        if (record->tag == kConnectionLost) {
            client.transport.Feed({TransportEvent::Kind::Disconnected, {}});
        } else if (!record->bytes.empty()) {
            client.transport.Feed({TransportEvent::Kind::Data, {record->bytes.begin(), record->bytes.end()}});
        }
        client.player.game.Step();
    }
    StopOnErrors(client.player.game, kScenesNotLoaded);
    return 0;
}
