#pragma once

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace holdout {

class HpRectangleScr;
class Image;
class Text;

/// The frame around the player's health bar: who is played, and the health in numbers.
class HeroPlate final : public Component {
public:
    Handle<HpRectangleScr> Bar;
    Handle<Object> FullBar;  ///< Stands in for the bar, which hides itself at full health.
    Handle<Text> Numbers;
    Handle<Image> Portrait;
    Sprite ZombiePortrait;

    static void Describe(Description<HeroPlate>& d);

private:
    void LateUpdate() override;
};

}  // namespace holdout
