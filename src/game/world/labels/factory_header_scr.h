#pragma once

#include "game/world/labels/world_label.h"

namespace holdout {

/// Over a factory: child i shows that resource i is missing, and the child after those that it is stopped.
class FactoryHeaderScr final : public WorldLabel {
public:
    static void Describe(Description<FactoryHeaderScr>& d) { d.Base<WorldLabel>(); }

private:
    void Update() override;
};

/// Marks the group that holds the factories' labels.
class FactoryGUIScr final : public Component {};

}  // namespace holdout
