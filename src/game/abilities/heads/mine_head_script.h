#pragma once

#include "engine/core/component.h"
#include "game/world/heroes/hero_companions.h"

namespace holdout {

class SoundClip;

/// The blast of the sea-mine head, which goes off when its wearer is bitten.
class MineHeadScript final : public Component, public SeaMine {
public:
    const Object* BoomEffect = nullptr;
    const SoundClip* BoomSound = nullptr;
    float BoomDistance = 500;  ///< Squared.
    float MineDmg = 100;
    float ShakePower = 1;

    void MineBoom() override;

    static void Describe(Description<MineHeadScript>& d);
};

}  // namespace holdout
