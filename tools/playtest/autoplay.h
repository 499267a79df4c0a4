#pragma once

#include "tools/playtest/auto_builder.h"
#include "tools/playtest/auto_fighter.h"
#include "tools/playtest/auto_shopper.h"
#include "tools/playtest/auto_walker.h"

namespace holdout {

/// A scripted player, for the levels and the farm. For as long as it exists it plays the local hero, with nothing
/// but the sticks and buttons:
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
    bool IsPeace() const;
    void Rest(const HeroScr& hero);
    void Tap(const HeroScr& hero, bool is_peace);

    Driver& driver_;
    AutoWalker walker_{driver_};
    AutoFighter fighter_{driver_, walker_};
    AutoBuilder builder_{driver_, walker_};
    AutoShopper shopper_{driver_};
};

}  // namespace holdout
