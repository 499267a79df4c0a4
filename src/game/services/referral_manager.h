#pragma once

#include <string>

#include "engine/core/component.h"

namespace holdout {

class ReferralUIHandler;

/// Invitations: reports who invited this player, counts whom this player has invited, and unlocks
/// the witch when the web server says that they are enough.
class ReferralManager final : public Component {
public:
    static constexpr int kGoal = 10;

    static void Describe(Description<ReferralManager>& d);

    /// The view is kept up to date for as long as it exists.
    void RegisterUIHandler(ReferralUIHandler& view);
    void UpdateUI() const;
    /// Passes on a link to the store that carries this player's account id.
    Routine ShareGame();

private:
    void Awake() override;
    void Start() override { Run(UpdateStatusLoop()); }

    Routine UpdateStatusLoop();
    void HandleLoginStateChange();
    void TryProcessDeferredReferral();
    Routine ProcessReferral(std::string referrer);
    Routine FetchStatus();
    void UnlockWitch() const;
    const std::string& Account() const;

    Handle<ReferralUIHandler> view_;
    TaskId report_ = TaskId::None;
};

}  // namespace holdout
