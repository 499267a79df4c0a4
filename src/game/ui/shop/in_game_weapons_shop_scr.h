#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The weapons tab. Its six entries sell the loadout that the player chose in the menu, in slot order.
class InGameWeaponsShopScr final : public Component {
public:
    /// The shop calls it when it is first opened, whichever tab it opens on.
    void Stock();
};

}  // namespace holdout
