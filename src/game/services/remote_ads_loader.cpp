#include "game/services/remote_ads_loader.h"

#include <algorithm>

#include "engine/device/device_facts.h"
#include "engine/device/http.h"
#include "engine/device/picture_decoder.h"
#include "engine/device/preferences.h"
#include "engine/device/request.h"
#include "engine/device/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/string_tools.h"
#include "game/state/json_fields.h"
#include "game/state/links.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"

namespace holdout {
namespace {

AdConfig ReadAd(const Json& json) {
    AdConfig ad;
    const JsonReader member{json};
    member("id", ad.id);
    member("type", ad.type);
    member("imageUrl", ad.imageUrl);
    member("text", ad.text);
    member("reward", ad.reward);
    member("languages", ad.languages);
    member("actionUrl", ad.actionUrl);
    return ad;
}

std::string ClickedKey(const AdConfig& ad) { return "ad_clicked_" + ad.id; }

}  // namespace

void RemoteAdsLoader::Describe(Description<RemoteAdsLoader>& d) {
    d.Field("adsContainer", &RemoteAdsLoader::adsContainer);
    d.Field("iconAdTemplate", &RemoteAdsLoader::iconAdTemplate);
    d.Field("textAdTemplate", &RemoteAdsLoader::textAdTemplate);
}

Routine RemoteAdsLoader::LoadAdsConfig() {
    const HttpRequest request = Get<Http>().Get(Get<Settings>().HouseAdsUrl());
    co_await Done(request);
    if (!request->Succeeded()) co_return Get<Log>().Error("Ошибка загрузки конфигурации: {}", request->error);
    const Json document = ParseJson(request->body);
    if (!document.contains("ads") || !document["ads"].is_array())
        co_return Get<Log>().Error("Неверный формат конфигурации");

    for (const Json& entry : document["ads"]) {
        const AdConfig ad = ReadAd(entry);
        if (!ad.languages.empty() && !IsLanguageMatch(ad.languages)) continue;
        if (ad.type == "icon") CreateIconAd(ad);
        if (ad.type == "text") CreateTextAd(ad);
    }
}

bool RemoteAdsLoader::IsLanguageMatch(const std::vector<std::string>& languages) const {
    const auto& facts = Get<DeviceFacts>();
    const bool goes_by_code = facts.language == "ru" || facts.language == "en";
    const std::string name = UpperCased(goes_by_code ? facts.language : facts.LanguageName());
    return std::ranges::any_of(languages,
                               [&name](const std::string& language) { return UpperCased(language) == name; });
}

void RemoteAdsLoader::CreateIconAd(const AdConfig& ad) {
    const Object& widget = Instantiate(iconAdTemplate, adsContainer.Get());
    Text& label = *widget.GetComponentInChildren<Text>();
    label.Value = fmt::format("+{}<sprite=5>", ad.reward);
    label.Self().SetActive(ad.reward > 0 && Get<Preferences>().GetInt(ClickedKey(ad)) != 1);
    widget.GetComponentInChildren<Button>()->Clicked.Subscribe(*this,
                                                               [this, ad, &label] { OnIconAdClicked(ad, label); });
    if (!ad.imageUrl.empty()) Run(LoadImage(ad.imageUrl, widget.GetComponentInChildren<Image>()));
}

void RemoteAdsLoader::CreateTextAd(const AdConfig& ad) const {
    Instantiate(textAdTemplate, adsContainer.Get()).GetComponentInChildren<Text>()->Value = ad.text;
}

Routine RemoteAdsLoader::LoadImage(std::string address, Handle<Image> image) {
    const HttpRequest request = Get<Http>().Get(address);
    co_await Done(request);
    std::optional<Pixels> pixels = request->Succeeded() ? Get<PictureDecoder>().Decode(request->body) : std::nullopt;
    if (!pixels)
        co_return Get<Log>().Error("Ошибка загрузки изображения: {}",
                                   request->Succeeded() ? "not a picture" : request->error);
    if (image) image->Sprite = Sprite::FromPixels(std::move(*pixels));
}

void RemoteAdsLoader::OnIconAdClicked(const AdConfig& ad, Text& reward_label) const {
    // An ad without an address is only there to be seen, so its click is no broken link.
    if (!ad.actionUrl.empty()) OpenLink(GetApp(), ad.actionUrl);
    Get<Sounds>().Click();
    auto& preferences = Get<Preferences>();
    if (preferences.GetInt(ClickedKey(ad)) == 1) return;
    preferences.SetInt(ClickedKey(ad), 1);
    reward_label.Self().SetActive(false);
    if (ad.reward > 0) {
        Get<Progress>().AddAlmazes(ad.reward);
        Get<Sounds>().PlaySound2(Sound::Reward, Overlap::Allowed);
    }
    preferences.Save();
}

}  // namespace holdout
