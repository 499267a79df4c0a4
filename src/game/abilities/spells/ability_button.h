#pragma once

namespace holdout {

class Object;
class Sprite;

/// A view of the button of a spell or a pet. Its children are the icon, the reload overlay and the curse mark.
class AbilityButton {
public:
    explicit AbilityButton(Object& button) : button_(button) {}

    /// Puts it on the screen. Without an icon it keeps the one it has.
    void Show(const Sprite& icon) const;
    /// Covers it while it reloads, and lets it be pressed when that is over.
    void ShowReloading(bool is_reloading) const;
    /// `share` is how much of the button the overlay still covers.
    void ShowTimeLeft(int seconds, float share) const;
    void ShowCurse(bool is_cursed) const;
    /// It can be pressed when both hold, and is greyed out while it is not allowed.
    void Allow(bool is_allowed, bool is_ready) const;

private:
    Object& button_;
};

}  // namespace holdout
