/*
 * Gives small interface objects their behaviour: a button that shrinks while held, objects that
 * hide themselves on one platform, and a text with the frame rate. The button and the hiding
 * components do their setup once in Start, after which the button reacts to its subscriptions. The
 * counter works from Update and changes its text when a new picture has been shown.
 */
#include "game/ui/small_components.h"

#include "engine/device/device_facts.h"
#include "engine/device/picture_times.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace holdout {

void ButtonScr::Describe(Description<ButtonScr>& d) {
    d.Field("IsScaleble", &ButtonScr::IsScaleble);
    d.Method("PressButton", &ButtonScr::PressButton);
    d.Method("ReleaseButton", &ButtonScr::ReleaseButton);
}

void ButtonScr::Start() {
    start_scale_ = Self().LocalScale();
    Require<Button>().Pressed.Subscribe(*this, [this] { PressButton(); });
    Require<Button>().Released.Subscribe(*this, [this] { ReleaseButton(); });
}

void ButtonScr::PressButton() {
    constexpr float kPressedScale = 0.9F;
    // Scales the remembered start scale, not the current one, so two presses in a row give 0.9 and
    // not 0.81.
    if (IsScaleble && Require<Button>().Interactable) Self().SetLocalScale(start_scale_ * kPressedScale);
}

void CheckOS::Start() {
    if (IsNotIOS && Get<DeviceFacts>().platform == Platform::IPhone) Self().SetActive(false);
}

void HideInAndroidScr::Start() {
    if (Get<DeviceFacts>().platform == Platform::Android) Self().SetActive(false);
}

// A slow display runs several frames for one picture; the average takes each picture once.
void FpsCounterScr::Update() {
    constexpr float kSmoothing = 0.1F;
    constexpr float kRoundingSlack = 0.001F;  // the average never quite arrives, and 60.0001 is not 61
    const auto& times = Get<PictureTimes>();
    if (std::exchange(picture_, times.Number) == times.Number) return;
    deltaTime = Lerp(deltaTime, times.SecondsBetween, kSmoothing);
    // An average that gives 60.0001 becomes 59.9991 after the slack and rounds up to 60; 59.5 also
    // shows as 60.
    Require<Text>().Value = fmt::format("FPS: {}", std::ceil(1 / deltaTime - kRoundingSlack));
}

}  // namespace holdout
