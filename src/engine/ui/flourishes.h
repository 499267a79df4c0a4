#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

// Movement that is only drawn: the rules and the pointer never see it.

namespace holdout {

/// A widget that plays from the moment it is shown.
class Flourish : public Widget {
protected:
    float SecondsShown() const { return static_cast<float>(GetApp().Frame() - shown_at_) * kFrameTime; }

private:
    void OnEnable() override { shown_at_ = GetApp().Frame(); }

    int64_t shown_at_ = 0;
};

/// Brings its object in: from a smaller size, from aside, and from nothing.
class PopIn final : public Flourish {
public:
    float Seconds = 0.16F;
    float FromScale = 0.86F;
    Vec2 FromOffset{0};

    static void Describe(Description<PopIn>& d);
    void Restyle(ScreenPose& pose) const override;
};

/// Lets its object swell and shrink, to catch the eye.
class Pulse final : public Flourish {
public:
    float Seconds = 1.6F;
    float Amount = 0.025F;

    static void Describe(Description<Pulse>& d);
    void Restyle(ScreenPose& pose) const override;
};

/// Throws copies of a sprite out of its object's centre, once.
class SpriteBurst final : public Flourish {
public:
    holdout::Sprite Sprite;
    int Count = 9;
    float Size = 26;
    float Seconds = 0.9F;

    static void Describe(Description<SpriteBurst>& d);
    void Draw(DrawList& list, const ScreenPose& pose) const override;
};

}  // namespace holdout
