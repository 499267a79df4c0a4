#pragma once

#include "game/core/collaborator.h"
#include "game/net/bytes.h"

namespace holdout {

/// Brings each match message to its receiver. A receiver gets only what is whole and sound, comes from
/// someone who may send it, and suits the active scene; the table of routes says which that is.
class Dispatcher : public Collaborator {
public:
    using Collaborator::Collaborator;

    void OnMessage(int case_number, ByteView payload, int sender) const;
};

}  // namespace holdout
