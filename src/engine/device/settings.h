#pragma once

#include <string>

namespace holdout {

/// What whoever installs the game may configure. The members are named after their keys.
struct Settings {
    std::string server_ip = "127.0.0.1";  ///< The remote configuration's "ip" wins over it.
    int server_port = 2021;
    std::string game_id = "Kd3WpXn0Lq69";

    std::string web_url = "http://127.0.0.1:2022/";  ///< Always ends in a slash.
    std::string remote_config_url;                   ///< Read it through `RemoteConfigUrl`.
    std::string house_ads_url;                       ///< Read it through `HouseAdsUrl`.
    std::string credential_key;                      ///< Made for each installation.

    // What the device reports; the game reads these through `DeviceFacts` and the store's services.
    std::string language;
    std::string platform = "desktop";
    std::string platform_player_id;
    std::string install_referrer;

    // Links out of the game. An empty one opens nothing.
    std::string community_url;
    std::string community_url_ru;
    std::string second_community_url;
    std::string other_app_url;
    std::string store_page_url;
    std::string store_page_url_iphone;
    std::string store_url = "https://play.google.com";  ///< The store's web address, the root of invitation links.
    std::string website_url;                            ///< The maker's site, which holds the privacy policy.

    std::string RemoteConfigUrl() const {
        return remote_config_url.empty() ? web_url + "config.json" : remote_config_url;
    }
    std::string HouseAdsUrl() const { return house_ads_url.empty() ? web_url + "adsconfig.json" : house_ads_url; }
};

}  // namespace holdout
