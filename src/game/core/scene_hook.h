#pragma once

#include <string>

#include "game/core/collaborator.h"

namespace holdout {

/// Sets each scene up after its objects are created and before any of them starts.
class SceneHook : public Collaborator {
public:
    using Collaborator::Collaborator;

    void OnSceneLoaded(const std::string& scene);

private:
    void EnterTitle() const;
    void BeginMatch(const std::string& level);
    void SpawnHero() const;
    void SetUpNight() const;
    void GetStartWave() const;

    /// The delayed steps of the level that loaded last.
    std::vector<TaskId> pending_;
};

}  // namespace holdout
