#pragma once

#include "game/core/collaborator.h"

namespace holdout {

class ItemScr;

/// What an administrator's event room changes about a level. Other rooms are left alone.
class EventRules : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// The administrator gets the event panel and all that can be spent.
    void Begin() const;
    void Update() const;

private:
    bool IsBanned(const ItemScr& item) const;
};

}  // namespace holdout
