#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace holdout {

class ZombiesScr;

/// Lets a commander's special attack reload only near the heroes' buildings, so that it cannot be farmed from afar.
/// Its object is shown for the length of one reload.
class ItemsDetectorScript final : public Component {
public:
    float detectRadius = 0;
    LayerMask mask;
    Handle<ZombiesScr> _ZombiesScr;

    /// Starts watching anew.
    void DetectItems();

    static void Describe(Description<ItemsDetectorScript>& d);

private:
    Routine Watch();
};

}  // namespace holdout
