#pragma once

#include "engine/ui/scroll_view.h"

// Small things that any screen may attach to its objects.

namespace holdout {

/// Shrinks its button while that is held.
class ButtonScr final : public Component {
public:
    bool IsScaleble = true;

    static void Describe(Description<ButtonScr>& d);

    void PressButton();
    void ReleaseButton() { Self().SetLocalScale(start_scale_); }

private:
    void Start() override;

    Vec3 start_scale_{1};
};

/// Hides its object on an iPhone.
class CheckOS final : public Component {
public:
    bool IsNotIOS = false;

    static void Describe(Description<CheckOS>& d) { d.Field("IsNotIOS", &CheckOS::IsNotIOS); }

private:
    void Start() override;
};

/// Hides its object on Android.
class HideInAndroidScr final : public Component {
    void Start() override;
};

/// A scroll view whose handle stays a small knob, however little there is to scroll.
class FakeScrollBar final : public ScrollView {
public:
    static void Describe(Description<FakeScrollBar>& d) { d.Base<ScrollView>(); }

private:
    float HandleSize(float /*share_in_view*/) const override { return 0; }
};

/// Shows in its text how many pictures a second the device shows, smoothed.
class FpsCounterScr final : public Component {
    void Update() override;

    float deltaTime = 0;  ///< The smoothed real time between pictures.
    int picture_ = -1;    ///< The number of the last picture taken in.
};

}  // namespace holdout
