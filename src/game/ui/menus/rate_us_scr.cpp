/*
 * Collects a star rating and decides where it leads. Pressing a star starts a countdown to
 * ClickOk, which takes a full rating to the store's prompt on Android or to a store page
 * elsewhere, and a lower one nowhere. The window destroys itself at the end, after the prompt has
 * finished if there was one.
 */
#include "game/ui/menus/rate_us_scr.h"

#include "engine/device/device_facts.h"
#include "engine/device/settings.h"
#include "engine/device/store_services.h"
#include "engine/ui/image.h"
#include "game/state/links.h"
#include "game/state/sounds.h"

namespace holdout {

void RateUsScr::Describe(Description<RateUsScr>& d) {
    d.Field("Stars", &RateUsScr::Stars);
    d.Field("StarImgs", &RateUsScr::StarImgs);
    d.Field("Number", &RateUsScr::Number);
    d.Method("ClickStar", &RateUsScr::ClickStar);
    d.Method("ClickOk", &RateUsScr::ClickOk);
}

void RateUsScr::ClickStar(int number) {
    Number = number;
    for (int star = 0; star < kStars; ++star)
        Stars.at(star)->Require<Image>().Sprite = StarImgs.at(star < number ? 1 : 0);
    Get<Sounds>().Click();
    // Dropping the old countdown leaves only one running, so 3 stars followed at once by 5 count
    // as 5.
    Cancel(countdown_);
    countdown_ = After(1, [this] { ClickOk(); });
}

void RateUsScr::ClickOk() {
    // The button and the countdown can both arrive here while the prompt is open, and a second
    // prompt must not start.
    if (IsPending(review_)) return;
    const Platform platform = Get<DeviceFacts>().platform;
    if (Number == kStars && platform == Platform::Android) {
        review_ = Run(AskThroughStore());
        return;
    }
    const auto& settings = Get<Settings>();
    if (Number == kStars)
        OpenLink(GetApp(), platform == Platform::IPhone ? settings.store_page_url_iphone : settings.store_page_url);
    Destroy(Self());
}

Routine RateUsScr::AskThroughStore() {
    const Asked<> review = Get<ReviewPrompt>().Ask();
    co_await Done(review);
    if (!review->Succeeded()) OpenLink(GetApp(), Get<Settings>().store_page_url);
    Destroy(Self());
}

void CanvasMain1Menu::Describe(Description<CanvasMain1Menu>& d) {
    d.Field("RateUsObj", &CanvasMain1Menu::RateUsObj);
    d.Method("ShowRateUs", &CanvasMain1Menu::ShowRateUs);
}

void CanvasMain1Menu::ShowRateUs() {
    // The window destroys itself once answered, so there may be nothing left to show.
    if (RateUsObj) RateUsObj->SetActive(true);
}

}  // namespace holdout
