#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace holdout {

class Image;
class Text;

/// One of the game's own advertisements.
struct AdConfig {
    std::string id;
    std::string type;  ///< "icon" or "text".
    std::string imageUrl;
    std::string text;
    int reward = 0;                      ///< Gems for the first click on an icon.
    std::vector<std::string> languages;  ///< "ru", "en" or a language's English name; empty for all.
    std::string actionUrl;
};

/// Shows the game's own advertisements in a menu, as a document on the web server lists them.
class RemoteAdsLoader final : public Component {
public:
    Handle<Object> adsContainer;
    const Object* iconAdTemplate = nullptr;  ///< With an image, a button and a label.
    const Object* textAdTemplate = nullptr;  ///< With a label.

    static void Describe(Description<RemoteAdsLoader>& d);

private:
    void Start() override { Run(LoadAdsConfig()); }

    Routine LoadAdsConfig();
    bool IsLanguageMatch(const std::vector<std::string>& languages) const;
    void CreateIconAd(const AdConfig& ad);
    void CreateTextAd(const AdConfig& ad) const;
    Routine LoadImage(std::string address, Handle<Image> image);
    void OnIconAdClicked(const AdConfig& ad, Text& reward_label) const;
};

}  // namespace holdout
