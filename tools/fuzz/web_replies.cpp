// What the web services read from the bodies of the web server's replies. A game signed in to an account,
// with a referral to report, starts on whatever the server answers, and carries on without a fault.

#include "game/services/consent_manager.h"
#include "game/services/progress_payload.h"
#include "game/services/web_api.h"
#include "game/state/scene_names.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/records.h"

namespace holdout {
namespace {

constexpr std::uint8_t kFailedBit = 1;
constexpr int kServerError = 500;
constexpr int kFramesPlayed = 40;

/// What the game says of a reply that it cannot use: errors of the reply, not of the game.
const std::initializer_list<std::string_view> kRefusedReplies = {"Ошибка сети при обращении",
                                                                 "Ошибка от auth_google.php",
                                                                 "Error during JSON deserialization",
                                                                 "Error during old data migration",
                                                                 "Ошибка при обработке реферала",
                                                                 "The referral status is not JSON",
                                                                 "Неверный формат конфигурации",
                                                                 "Ошибка загрузки изображения",
                                                                 "Failed to save data to custom server",
                                                                 "Failed to load data from custom server"};

PreferenceTable SignedIn() {
    return {{std::string(ConsentManager::ConsentStatusKey), 0},
            {"CustomAuthGameID", std::string("1234")},
            {"ReferrerChecked_v3", 1},
            {"PendingReferrerId", std::string("777")}};
}

}  // namespace
}  // namespace holdout

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace holdout;
    static GameInMemory player;

    std::vector<HttpReply> replies;
    Records records(data, size);
    while (const auto record = records.Next()) {
        HttpReply& reply = replies.emplace_back(HttpReply{true, 200, "", {record->bytes.begin(), record->bytes.end()}});
        if ((record->tag & kFailedBit) != 0) reply.status = kServerError, reply.error = "HTTP 500";
        AuthResponse::Parse(reply.body);
        ProgressPayload::IsBlank(reply.body);
        ProgressPayload::IsProgress(reply.body);
        ProgressPayload::PlayTime(reply.body);
    }
    std::size_t next = 0;
    player.device.http.server = [&](const ScriptedHttp::Request& /*request*/) {
        if (replies.empty()) return HttpReply{true, 0, "unreachable", ""};
        return replies[next++ % replies.size()];
    };
    player.device.storage.saved = SignedIn();
    player.Start(SceneName::kTitle);
    player.game.Step(kFramesPlayed);
    StopOnErrors(player.game, kRefusedReplies);
    player.device.http.server = nullptr;
    return 0;
}
