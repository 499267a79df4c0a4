#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace holdout {

/// Asks for one to five stars, and sends a player who gives five on to the store.
class RateUsScr final : public Component {
public:
    static constexpr int kStars = 5;

    std::array<Handle<Object>, kStars> Stars;
    /// An empty star and a full one.
    std::array<Sprite, 2> StarImgs;
    int Number = 0;

    static void Describe(Description<RateUsScr>& d);

    /// The choice is taken a second later, unless another star is pressed first.
    void ClickStar(int number);
    void ClickOk();

private:
    Routine AskThroughStore();

    TaskId countdown_{};
    TaskId review_{};
};

/// The title screen's canvas.
class CanvasMain1Menu final : public Component {
public:
    Handle<Object> RateUsObj;

    static void Describe(Description<CanvasMain1Menu>& d);

    void ShowRateUs();
};

}  // namespace holdout
