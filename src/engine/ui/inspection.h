#pragma once

#include <string>
#include <vector>

#include "engine/ui/box.h"

// The interface as a player would describe it, for tests and tools.

namespace holdout {

class App;
class Object;

struct SeenObject {
    Object* object = nullptr;
    std::string text;  ///< Without markup. A control without a text of its own has that of its first label.
    bool isControl = false;
    bool isEnabled = true;
    Box box;  ///< The pixels of it that are in view.
};

/// Every text and control that is in view, from back to front.
std::vector<SeenObject> ListVisible(App& app);

/// One line for each text in view that is cut off, runs off the screen or lies on another.
/// Texts behind a window, or in a list that is scrolled away, do not count as lying on anything.
std::vector<std::string> FindTextFaults(App& app);

}  // namespace holdout
