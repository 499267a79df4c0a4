// The game's frame reader: whatever the game server says, the game carries on without an error.

#include "engine/device/memory_device.h"
#include "game/net/marvesk_network.h"
#include "game/state/scene_names.h"
#include "tools/fuzz/feed_transport.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

constexpr std::uint8_t kConnectionLost = 0xFF;

struct ClientUnderTest {
    MemoryDevice device;
    FeedTransport transport;
    QuietGame game;

    ClientUnderTest() {
        Device parts = device.AsDevice();
        parts.transport = &transport;
        game.Start(parts, 1, SceneName::kTitle, {1280, 720});
    }

    void Connect() {
        if (!transport.IsOpen()) game.Get<MarveskNetwork>().Authenticate(Settings().game_id, "", "P1", "device");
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
        client.game.Step();
    }
    StopOnErrors(client.game, kScenesNotLoaded);
    return 0;
}
