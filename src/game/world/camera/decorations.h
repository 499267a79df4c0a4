#pragma once

// Small components that bring scenery and effects to life. No rule depends on them.

#include <vector>

#include "engine/core/component.h"

namespace holdout {

struct Material;

/// Blinks its children like fairy lights: odd and even ones in turn, or one after another in a random order.
class ChristmasTreeScr final : public Component {
public:
    bool IsRandom = false;

    static void Describe(Description<ChristmasTreeScr>& d);

private:
    void Start() override;
    void FastLampMig();
    void LampMig();
    void AfterAbout(Vec2 seconds, void (ChristmasTreeScr::*step)());

    std::vector<int> order_;
    size_t next_ = 0;
};

/// Lets the glow of some materials swell from one colour to another and back, with a rest in between.
class EmissionEffectScr final : public Component {
public:
    std::vector<const Material*> Mats;
    Color Col1;
    Color Col2;

    static void Describe(Description<EmissionEffectScr>& d);

private:
    void Update() override;
};

/// A flat one-shot effect: it faces the way the camera does, and goes when its animation says so.
class AnimEnd final : public Component {
public:
    void AnimationEnd() { Destroy(Self()); }

    static void Describe(Description<AnimEnd>& d);

private:
    void Update() override;
};

/// Stays at an offset from another object.
class MoveToObject final : public Component {
public:
    Handle<holdout::Object> Object;
    Vec3 Delta{0};

    static void Describe(Description<MoveToObject>& d);

private:
    void Update() override;
};

}  // namespace holdout
