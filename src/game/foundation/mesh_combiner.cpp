/*
 * On start, collects the renderers, combines them into the one on its own object and switches the
 * source objects off.
 */
#include "game/foundation/mesh_combiner.h"

#include "engine/graphics/mesh_renderer.h"

namespace holdout {

void MeshCombiner::Start() {
    const std::vector<MeshRenderer*> parts = Self().GetComponentsInChildren<MeshRenderer>();
    auto* whole = GetComponent<MeshRenderer>();
    if (whole == nullptr) whole = &Self().AddComponent<MeshRenderer>();
    whole->Combine(parts);
    whole->SetMaterial(Self().Child(0).Require<MeshRenderer>().SharedMaterial());
    // Its own object may be among the parts and must stay active.
    for (MeshRenderer* part : parts) part->Self().SetActive(&part->Self() == &Self());
}

}  // namespace holdout
