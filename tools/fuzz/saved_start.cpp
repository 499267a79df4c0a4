// A game that starts on whatever it has stored starts without an error.

#include "game/state/scene_names.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/stored_preferences.h"

namespace holdout {
namespace {

constexpr int kFramesPlayed = 3;

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    static GameInMemory player;
    player.device.storage.saved = StoredPreferences(data, size);
    player.Start(SceneName::kTitle);
    player.game.Step(kFramesPlayed);
    StopOnErrors(player.game);
    return 0;
}
