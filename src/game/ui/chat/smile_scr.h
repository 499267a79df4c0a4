#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/state/index/smile.h"

namespace holdout {

/// A smile over its speaker. It never leaves the screen, so it also shows where a distant friend is.
class SmileScr final : public Component {
public:
    std::vector<Sprite> Smiles;
    Handle<Object> ParentObj;
    Vec2 DeltaVector{0};

    static void Describe(Description<SmileScr>& d);

    void Show(Object& speaker, Smile smile);

private:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace holdout
