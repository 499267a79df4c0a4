#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/state/progress.h"
#include "tests/support/test_game.h"

namespace holdout {

/// A player who has gone from the title screen to the lobby.
class Lobby : public TestGame {
public:
    explicit Lobby(TestSetup setup = {}) : TestGame(std::move(setup)) { Enter(); }

    void Enter() {
        Tap("SoloBt");
        EXPECT_TRUE(StepUntil([&] { return Has("MenuMain"); }));
        Step(2);
    }

    /// Scrolls to the child of a list and taps it.
    void Pick(const Target& list, int child) {
        Object& entry = Find(list).Child(0).Child(0).Child(child);
        ScrollTo(entry);
        Tap(entry);
    }

    Progress& Mine() const { return Get<Progress>(); }
    std::string TextOf(const Target& target) const { return Find(target).GetComponentInChildren<Text>()->Value; }
    bool IsEnabled(const Target& target) const { return Find(target).Require<Button>().Interactable; }
};

}  // namespace holdout
