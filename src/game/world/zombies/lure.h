#pragma once

namespace holdout {

/// What zombies need to know of a spell that draws them. It sits on an object tagged "Primanka".
class Lure {
public:
    virtual ~Lure() = default;

    /// From 1 to 5. The higher levels reach farther, and the highest draws big zombies too.
    virtual int LureLevel() const = 0;
};

}  // namespace holdout
