#pragma once

#include "game/state/index/dop.h"
#include "game/state/index/other.h"

namespace holdout {

class App;
class Object;

/// Opens the windows of the catalogue on the scene's canvas: `Get<Windows>().Open(Dop::PauseWindow)`.
/// Each call gives the new window, or null when there is no such window or no canvas.
class Windows {
public:
    explicit Windows(App& app) : app_(app) {}

    Object* Open(Dop window) const;
    Object* Open(Other window) const;
    Object* Open(const Object* window) const;
    /// Destroys everything tagged "Windows". The windows that end a match stay.
    void CloseAll() const;

private:
    App& app_;
};

}  // namespace holdout
