/*
 * Brings the game into its first usable state, in the order that Run gives. The device id goes
 * into the shared Match, while the run count and the returned gems go into the stored Progress.
 */
#include "game/core/start_up.h"

#include "engine/device/device_facts.h"
#include "engine/ui/text.h"
#include "game/core/general_scr.h"
#include "game/core/menu_scenes.h"
#include "game/core/room_rules.h"
#include "game/foundation/kit/plane.h"
#include "game/services/save_to_cloud.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/state/texts.h"
#include "game/state/windows.h"
#include "game/ui/menus/rate_us_scr.h"

namespace holdout {

void StartUp::Run() const {
    Get<UniScrs::RotationTables>() = UniScrs::CalcRotatedV3();
    Get<RoomRules>().LoadOptions();
    TakeDeviceId();
    Get<MenuScenes>().DressTitle();
    CountRun();
    ReturnLostGems();
    // When the game starts directly in a level, the hero is an object already in the scene, found
    // by its name.
    if (Get<Match>().InLevel()) Get<Match>().HeroObj = Find("Hero1Obj");
}

// An id of fewer than ten characters is shown whole, since substr stops at the end.
void StartUp::TakeDeviceId() const {
    constexpr std::size_t kShownLength = 10;
    auto& match = Get<Match>();
    match.MyGui = Get<DeviceFacts>().device_id;
    match.MyShortGui = match.MyGui.substr(0, kShownLength);
}

// The saturating sum stops at the largest value instead of wrapping round. The count is stored
// even without a title menu, so if the third run has none, the request for a rating is not made up
// later.
void StartUp::CountRun() const {
    auto& progress = Get<Progress>();
    progress.RunCounts = SaturatingAdd(progress.RunCounts, 1);
    progress.Store(&Progress::RunCounts);
    constexpr int kRunThatAsksForRating = 3;
    auto* title = GetWorld().All<CanvasMain1Menu>().First();
    if (title != nullptr && progress.RunCounts == kRunThatAsksForRating) title->ShowRateUs();
}

// Both amounts are stored together, so that the gems are not paid again at the next start: 40 gems
// with 15 lost become 55 and 0. The window comes last, and a missing window or label costs only
// the message.
void StartUp::ReturnLostGems() const {
    auto& progress = Get<Progress>();
    if (progress.LostAlmazes <= 0) return;
    const int gems = std::exchange(progress.LostAlmazes, 0);
    progress.Almazes = SaturatingAdd(progress.Almazes, gems);
    progress.Store(&Progress::Almazes, &Progress::LostAlmazes);
    Get<GeneralScr>().Require<SaveToCloud>().KeepThroughRestore(gems);

    Object* window = Get<Windows>().Open(Other::ReturnedGemsWindow);
    if (Object* label = window != nullptr ? window->FindChild("TextImage/Text") : nullptr) {
        const std::string reason = Get<Texts>().GetText(TextId::GemsReturned);
        label->Require<Text>().Value = fmt::format("{} <color=yellow>+{} <sprite=5>", reason, gems);
    }
}

}  // namespace holdout
