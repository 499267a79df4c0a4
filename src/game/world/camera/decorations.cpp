/*
 * Animates scenery and effects: blinking lamps, glowing materials, sprites turned with the camera
 * and objects that trail another. The lamps run on timers, each step arranging the next, while the
 * other components recompute their state every frame in Update. Start decides which of the two
 * blinking patterns a tree keeps.
 */
#include "game/world/camera/decorations.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"

namespace holdout {
namespace {

// The least and the most seconds to the next switch.
constexpr Vec2 kFastBlink{0.07F, 0.1F};
constexpr Vec2 kFirstBlink{0.1F, 1.3F};
constexpr Vec2 kSlowBlink{0.3F, 0.4F};

void Toggle(Object& lamp) { lamp.SetActive(!lamp.IsActiveSelf()); }

}  // namespace

void ChristmasTreeScr::Start() {
    const int lamps = Self().ChildCount();
    if (lamps == 0) return;
    if (IsRandom) {
        // Builds a shuffled order by inserting each lamp at a random place among those already
        // there. The place may be 0 up to lamp, which is the list's current size, so the end is
        // allowed too; the first lamp can only go to place 0.
        for (int lamp = 0; lamp < lamps; ++lamp) order_.insert(order_.begin() + Get<Random>().Range(0, lamp + 1), lamp);
        AfterAbout(kFastBlink, &ChristmasTreeScr::FastLampMig);
    } else {
        // Lamps 1, 3, 5 and so on start dark, so toggling all of them together later makes the two
        // halves alternate.
        for (int lamp = 1; lamp < lamps; lamp += 2) Self().Child(lamp).SetActive(false);
        AfterAbout(kFirstBlink, &ChristmasTreeScr::LampMig);
    }
}

void ChristmasTreeScr::FastLampMig() {
    Toggle(Self().Child(order_[next_]));
    // The order is fixed after Start, so one round flips each lamp once and the next round flips
    // it back. The list is not empty here, as Start gives up on a tree without children; its
    // indexes rely on those children staying.
    next_ = (next_ + 1) % order_.size();
    AfterAbout(kFastBlink, &ChristmasTreeScr::FastLampMig);
}

void ChristmasTreeScr::LampMig() {
    for (Object* lamp : Self().Children()) Toggle(*lamp);
    AfterAbout(kSlowBlink, &ChristmasTreeScr::LampMig);
}

void ChristmasTreeScr::AfterAbout(Vec2 seconds, void (ChristmasTreeScr::*step)()) {
    // Draws a new delay for every step, which keeps the blinking irregular and trees out of step
    // with each other.
    After(Get<Random>().Range(seconds.x, seconds.y), [this, step] { (this->*step)(); });
}

void ChristmasTreeScr::Describe(Description<ChristmasTreeScr>& d) { d.Field("IsRandom", &ChristmasTreeScr::IsRandom); }

void EmissionEffectScr::Update() {
    // The sine is negative for about 3.14 of every 6.28 seconds, and that half is the rest at
    // Col1.
    const Color glow = Lerp(Col1, Col2, std::sin(Get<Clock>().Seconds()));
    for (const Material* shared : Mats) {
        Material& material = Get<Materials>().Edit(*shared);
        material.EnableKeyword("_EmissiveColor");
        material.SetColor("_EmissiveColor", glow);
    }
}

void EmissionEffectScr::Describe(Description<EmissionEffectScr>& d) {
    d.Field("Mats", &EmissionEffectScr::Mats);
    d.Field("Col1", &EmissionEffectScr::Col1);
    d.Field("Col2", &EmissionEffectScr::Col2);
}

void AnimEnd::Update() {
    if (const Camera* camera = Camera::Main(GetWorld())) Self().SetRotation(LookRotation(camera->Self().Forward()));
}

void AnimEnd::Describe(Description<AnimEnd>& d) { d.Method("AnimationEnd", &AnimEnd::AnimationEnd); }

void MoveToObject::Update() {
    // Once the followed object is gone, this one stays where it last was.
    if (Object) Self().SetPosition(Object->Position() + Delta);
}

void MoveToObject::Describe(Description<MoveToObject>& d) {
    d.Field("Object", &MoveToObject::Object);
    d.Field("Delta", &MoveToObject::Delta);
}

}  // namespace holdout
