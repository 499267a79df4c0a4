#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Removes its object after a while. Most effects end this way.
class ObjectDeleteScr final : public Component {
public:
    float TimeToDelete = 4;

    static void Describe(Description<ObjectDeleteScr>& d) { d.Field("TimeToDelete", &ObjectDeleteScr::TimeToDelete); }

private:
    void Start() override { DestroyAfter(TimeToDelete); }
};

}  // namespace holdout
