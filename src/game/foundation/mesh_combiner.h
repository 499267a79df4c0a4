#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Replaces the meshes below its object by one mesh on the object, in the material of its first child.
/// The result is in the world's coordinates, so the object belongs at the origin.
class MeshCombiner final : public Component {
private:
    void Start() override;
};

}  // namespace holdout
