#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Marks a control that the screen shows on every device. It does nothing of its own.
class CommonOnScreenControl final : public Component {};

}  // namespace holdout
