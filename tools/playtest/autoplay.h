#pragma once

#include "tools/playtest/auto_fighter.h"
#include "tools/playtest/auto_shopper.h"

namespace holdout {

/// A scripted player. For as long as it exists it plays the local hero, with nothing but the sticks and buttons:
///
///     Autoplay autoplay(game);
///     game.StepSeconds(120);
class Autoplay {
public:
    explicit Autoplay(Driver& driver);
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;
    ~Autoplay();

private:
    void Act();
    void Rest(const HeroScr& hero);

    Driver& driver_;
    AutoFighter fighter_;
    AutoShopper shopper_;
};

}  // namespace holdout
