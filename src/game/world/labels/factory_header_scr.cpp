/*
 * Updates the signs over a factory each frame, showing either that it is stopped or which
 * resources it lacks, never both.
 */
#include "game/world/labels/factory_header_scr.h"

#include "game/world/items/factory_scr.h"

namespace holdout {

void FactoryHeaderScr::Update() {
    // With nothing to follow, the signs stay as they were.
    if (!followed_) return;
    const auto& factory = followed_->Require<FactoryScr>();
    const bool stopped = factory.IsStopped();
    for (int resource = 0; resource < kResourceCount; ++resource) {
        Self().Child(resource).SetActive(!stopped && factory.Lacks(static_cast<Resource>(resource)));
    }
    Self().Child(kResourceCount).SetActive(stopped);
}

}  // namespace holdout
