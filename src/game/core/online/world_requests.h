#pragma once

#include "game/core/collaborator.h"
#include "game/core/online/room_messages.h"

namespace holdout {

/// What a client asks the host to do to the shared world, and the host's answers.
/// The change itself reaches everyone with the next snapshot.
class WorldRequests : public Collaborator {
public:
    using Collaborator::Collaborator;

    // On the host.
    /// Answers every request with one refund: of the whole cost, or of nothing when the item is placed.
    void GetItemPlace(const PlaceItemMessage& request, int sender) const;
    void SendItemReturn(const Money& refund, int player) const;
    void GetBuildRemove(const RemoveBuildingMessage& request, int sender) const;
    void SendStatusRemoveBuild(const Object& building, int remover) const;
    void GetCreateCocon(const CocoonMessage& request, int sender) const;
    void GetRIP_ResurrectRequest(const ResurrectMessage& request, int sender) const;

    // On a client.
    void GetItemReturn(const RefundMessage& refund) const;
    void GetSoundDestroyItem(const RemovalSoundMessage& message) const;
    void GetStatusRemoveBuild(const RemovalNoticeMessage& notice) const;
    void GetRIP_ResurrectRequestApproval(const ResurrectionMessage& approval) const;

private:
    bool Place(const PlaceItemMessage& request, int sender) const;
    bool RefusesOverLimit(int sender) const;
    bool CanPlaceItem(const Object& original, Vec3 position, Quat rotation) const;
    std::string RemoverName(int remover) const;
    std::string GetItemName(Item kind) const;
    void WriteRemoval(const RemovalNoticeMessage& notice) const;
};

}  // namespace holdout
