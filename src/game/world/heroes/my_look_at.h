#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Points its object at another, whatever the animation did to it.
class MyLookAt final : public Component {
public:
    Handle<Object> TargetLook;
    Vec3 OffsetLook{0};  ///< A further turn about its own axes, in degrees.
    bool IsLook = true;

    static void Describe(Description<MyLookAt>& d);

private:
    void LateUpdate() override;
};

}  // namespace holdout
