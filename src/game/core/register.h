#pragma once

#include "engine/data/registry.h"

namespace holdout {

/// Everything that the game's data may speak of.
Registry GameRegistry();

}  // namespace holdout
