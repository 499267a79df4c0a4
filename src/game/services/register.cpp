#include "game/services/register.h"

#include "engine/data/registry.h"
#include "game/services/ads_scr.h"
#include "game/services/auth_manager.h"
#include "game/services/consent_manager.h"
#include "game/services/play_referrer.h"
#include "game/services/referral_manager.h"
#include "game/services/referral_ui_handler.h"
#include "game/services/remote_ads_loader.h"
#include "game/services/save_to_cloud.h"

namespace holdout {

void RegisterServices(Registry& registry) {
    registry.Add<AuthManager, AuthPanel, SaveToCloud>();
    registry.Add<ConsentManager, TextLinkHandler, AdsScr, RemoteAdsLoader>();
    registry.Add<PlayReferrer, ReferralManager, ReferralUIHandler>();
}

}  // namespace holdout
