#pragma once

#include <memory>

namespace holdout {

/// How the game asks to end, and asks for a moment to finish what it is saving.
class Lifecycle {
public:
    /// Ends the program after this frame.
    void Quit() { quit_requested_ = true; }
    bool QuitRequested() const { return quit_requested_; }

    /// While anyone keeps the result, a game that is ending runs on, for two seconds at most.
    [[nodiscard]] std::shared_ptr<void> DelayExit() const { return delay_; }
    bool IsExitDelayed() const { return delay_.use_count() > 1; }

private:
    bool quit_requested_ = false;
    std::shared_ptr<void> delay_ = std::make_shared<char>();
};

}  // namespace holdout
