#include "game/services/referral_ui_handler.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/referral_manager.h"

namespace holdout {

void ReferralUIHandler::Describe(Description<ReferralUIHandler>& d) {
    d.Field("referralPanel", &ReferralUIHandler::referralPanel);
    d.Field("progressText", &ReferralUIHandler::progressText);
    d.Field("progressBar", &ReferralUIHandler::progressBar);
    d.Field("shareButton", &ReferralUIHandler::shareButton);
}

void ReferralUIHandler::Start() {
    SetPanelVisibility(false);
    if (auto* manager = All<ReferralManager>().First()) {
        manager->RegisterUIHandler(*this);
    } else {
        Get<Log>().Error("ReferralManager не найден на сцене! UI не будет работать.");
    }
}

void ReferralUIHandler::UpdateProgress(int current, int goal) const {
    progressText->Value = fmt::format("{}/{}", std::min(current, goal), goal);
    progressBar->Fill = Clamp01(static_cast<float>(current) / static_cast<float>(goal));
}

void ReferralUIHandler::AllowSharing(bool is_allowed) const { shareButton->Interactable = is_allowed; }

}  // namespace holdout
