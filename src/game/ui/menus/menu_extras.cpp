/*
 * Shows the time played, opens another app's link with its gift, and switches sound and music. All
 * of it works on Progress: the two hints check their flags on every Update, while a toggle stores
 * its flag and redraws the marks at once.
 */
#include "game/ui/menus/menu_extras.h"

#include <chrono>

#include "engine/device/settings.h"
#include "engine/ui/text.h"
#include "game/state/links.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"

namespace holdout {
namespace {

// The member pointer lets the same argument pick the flag to flip and tell Store what to save.
void Flip(Progress& progress, bool Progress::*setting) {
    progress.*setting = !(progress.*setting);
    progress.Store(setting);
}

}  // namespace

void TimePlayedScript::Start() {
    // Keeps the text blank until the timer first calls Show.
    Require<Text>().Value.clear();
    Every(kFrameTime, 1, [this] { Show(); });
}

void TimePlayedScript::Show() const {
    const auto& progress = Get<Progress>();
    const std::chrono::seconds total(SaturatingInt(progress.timePlayedInSeconds + progress.timePlayedCounter));
    // Days are split off first so that the hours stay below 24. For 93784 seconds that leaves
    // 7384, shown as 1:02:03 with the last 4 seconds dropped; under a day, the first part is left
    // out.
    const auto days = std::chrono::floor<std::chrono::days>(total);
    const std::chrono::hh_mm_ss rest(total - days);
    Require<Text>().Value =
        fmt::format("{}{:02}:{:02} <sprite=8>", days.count() > 0 ? fmt::format("{}:", days.count()) : "",
                    rest.hours().count(), rest.minutes().count());
}

void OpenQORScr::Describe(Description<OpenQORScr>& d) {
    d.Field("TextTx", &OpenQORScr::TextTx);
    d.Method("OnClick", &OpenQORScr::OnClick);
}

void OpenQORScr::OnClick() {
    OpenLink(GetApp(), Get<Settings>().other_app_url);
    // The link opens in either case; the sound depends on ClaimGift returning true.
    if (Get<Progress>().ClaimGift(&Progress::IsQORUsed)) Get<Sounds>().PlaySound2(Sound::Reward, Overlap::Allowed);
}

void OpenQORScr::Update() { TextTx->SetActive(!Get<Progress>().IsQORUsed); }

void OpenTelegramScr::Update() { TelegaTextObj->SetActive(!Get<Progress>().IsTelegaUsed); }

void ToggleIsMusicScr::Describe(Description<ToggleIsMusicScr>& d) {
    d.Field("soundOkObj", &ToggleIsMusicScr::soundOkObj);
    d.Field("musicOkObj", &ToggleIsMusicScr::musicOkObj);
    d.Method("ToggleSound", &ToggleIsMusicScr::ToggleSound);
    d.Method("ToggleMusic", &ToggleIsMusicScr::ToggleMusic);
}

void ToggleIsMusicScr::ToggleSound() {
    Flip(Get<Progress>(), &Progress::IsSound);
    ShowMarks();
}

void ToggleIsMusicScr::ToggleMusic() {
    Flip(Get<Progress>(), &Progress::IsMusic);
    ShowMarks();
}

void ToggleIsMusicScr::ShowMarks() const {
    // A mark may be unset, so each handle is tested before use.
    if (soundOkObj) soundOkObj->SetActive(Get<Progress>().IsSound);
    if (musicOkObj) musicOkObj->SetActive(Get<Progress>().IsMusic);
}

}  // namespace holdout
