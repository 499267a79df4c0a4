#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The mark on the ground under a falling rocket or bomb. It goes when that does.
class BomberCrossScr final : public Component {
public:
    Handle<Object> BomberBul;

    static void Describe(Description<BomberCrossScr>& d) { d.Field("BomberBul", &BomberCrossScr::BomberBul); }

private:
    void Update() override {
        if (!BomberBul) Destroy(Self());
    }
};

/// Marks the ground under `place` for as long as `falling` exists.
void MarkImpact(Object& falling, Vec3 place);

}  // namespace holdout
