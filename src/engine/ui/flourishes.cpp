/*
 * Turns the seconds since a widget was enabled into a changed pose or a shower of sprites. The
 * picture is worked out anew from that time on each call, so nothing moves along from frame to
 * frame.
 */
#include "engine/ui/flourishes.h"

#include "engine/ui/draw_list.h"

namespace holdout {

void PopIn::Describe(Description<PopIn>& d) {
    d.Field("Seconds", &PopIn::Seconds);
    d.Field("FromScale", &PopIn::FromScale);
    d.Field("FromOffset", &PopIn::FromOffset);
}

void PopIn::Restyle(ScreenPose& pose) const {
    // Cubic ease-out, fast at first: halfway through, `away` is 0.125, so a FromScale of 0.86
    // already gives a scale of 0.9825.
    const float left = 1 - Clamp01(SecondsShown() / Seconds);
    const float away = left * left * left;
    // Must come before the scale shrinks, or the offset would shrink with it. The flipped y makes
    // a positive offset point up.
    pose.centre += FromOffset * Vec2(1, -1) * pose.scale * away;
    pose.scale *= Lerp(1.F, FromScale, away);
    pose.opacity *= 1 - away;
}

void Pulse::Describe(Description<Pulse>& d) {
    d.Field("Seconds", &Pulse::Seconds);
    d.Field("Amount", &Pulse::Amount);
}

void Pulse::Restyle(ScreenPose& pose) const { pose.scale *= 1 + Amount * std::sin(2 * kPi * SecondsShown() / Seconds); }

void SpriteBurst::Describe(Description<SpriteBurst>& d) {
    d.Field("Sprite", &SpriteBurst::Sprite);
    d.Field("Count", &SpriteBurst::Count);
    d.Field("Size", &SpriteBurst::Size);
    d.Field("Seconds", &SpriteBurst::Seconds);
}

void SpriteBurst::Draw(DrawList& list, const ScreenPose& pose) const {
    constexpr float kSpeed = 150;
    constexpr float kGravity = 520;
    constexpr float kSpin = 5;
    constexpr float kFadingShare = 0.35F;
    const float time = SecondsShown();
    // The same seed and the same order of draws give a piece the same path in each frame.
    Random random(Id());
    for (int i = 0; i < Count; ++i) {
        const Vec2 speed = (random.InsideUnitCircle() - Vec2(0, 0.4F)) * kSpeed;
        const Vec2 centre = pose.Area().Centre() + speed * time + Vec2(0, kGravity * time * time / 2);
        ScreenPose piece = pose.Part(Box::Around(centre, Vec2(Size * random.Range(0.7F, 1.1F))));
        piece.angle += random.Range(-kSpin, kSpin) * time;
        // Full until 65% of Seconds have passed, then down to 0, where the clamp holds it.
        piece.opacity *= Clamp01((1 - time / Seconds) / kFadingShare);
        list.AddSprite(Sprite, piece);
    }
}

}  // namespace holdout
