#pragma once

#include "engine/navigation/navigation.h"

namespace holdout {

/// A walker's handle to the path service.
class Seeker final : public Component {
public:
    /// Answers once, on a later frame, unless this object is destroyed first.
    void StartPath(Vec3 from, Vec3 to, PathCallback answer) {
        Get<Navigation>().Request(*this, from, to, std::move(answer));
    }
};

}  // namespace holdout
