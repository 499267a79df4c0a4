#pragma once

#include "engine/core/routine.h"
#include "game/core/collaborator.h"

namespace holdout {

class Component;

/// The rule of an infection event: whoever dies goes over to the horde, and stays there even after
/// joining again. It does nothing in any other room.
class Infection : public Collaborator {
public:
    using Collaborator::Collaborator;

    void Start(Component& controller);
    void OnHeroDied(int player) const;

private:
    bool IsOn() const;
    void OnSceneLoaded(Component& controller, const std::string& scene);
    void SendInfectionStatusMessage() const;
    void InfectionCheck() const;

    TaskId reminder_ = TaskId::None;
};

}  // namespace holdout
