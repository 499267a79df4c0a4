#pragma once

#include "game/core/collaborator.h"

namespace holdout {

enum class Sound : int;

/// Keeps the music in step with what is going on.
class Soundtrack : public Collaborator {
public:
    using Collaborator::Collaborator;

    void Update() const;

private:
    Sound FittingMusic() const;
};

}  // namespace holdout
