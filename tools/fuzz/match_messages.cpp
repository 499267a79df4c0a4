// Match messages in a running level: whatever a player of the room sends, or its host, every game carries on
// without an error.

#include <cstring>
#include <memory>

#include "tests/support/test_room.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

constexpr std::uint8_t kToOneBit = 2;
constexpr std::size_t kCaseSize = 4;
constexpr int kFramesAfter = 5;

/// A host and one other player in the training ground, with zombies about.
std::unique_ptr<TestRoom> NewRoom() {
    auto room = std::make_unique<TestRoom>();
    room->is_harmless = true;
    room->Play(2);
    CallWave(room->Host());
    room->Run(3);
    return room;
}

bool IsStillPlaying(TestRoom& room) {
    return room.games.size() == 2 && std::ranges::all_of(room.games, [](const TestGame& game) {
               return game.Scene() == SceneName::kTrainingGround && game.Get<MarveskNetwork>().IsSocketConnected;
           });
}

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    static std::unique_ptr<TestRoom> room;
    // A message that ends the level, or the room, is one that a host may send: play on in a new one.
    if (!room || !IsStillPlaying(*room)) room = NewRoom();

    Records records(data, size);
    while (const auto record = records.Next()) {
        if (record->bytes.size() < kCaseSize) continue;
        TestGame& sender = (*room)[record->tag & 1];
        TestGame& other = (*room)[1 - (record->tag & 1)];
        std::int32_t case_number = 0;
        std::memcpy(&case_number, record->bytes.data(), kCaseSize);
        const int target = (record->tag & kToOneBit) != 0 ? IdOf(other) : MarveskNetwork::BroadcastTarget;
        sender.Get<MarveskNetwork>().SendMess(case_number, record->bytes.subspan(kCaseSize), target);
        room->Run(kFrameTime);
    }
    room->Run(kFrameTime * kFramesAfter);
    for (TestGame& game : room->games) StopOnErrors(game, kScenesNotLoaded);
    return 0;
}
