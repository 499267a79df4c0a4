#pragma once

// What a phone's platform and its store give to a game.

#include <functional>
#include <optional>
#include <string>

#include "engine/device/request.h"

namespace holdout {

/// The player's account with the platform, and the saved games that it keeps.
class GameServices {
public:
    struct SavedGame {
        std::string data;
        std::string description;
        float played_seconds = 0;
    };

    virtual ~GameServices() = default;

    virtual Asked<> SignIn() = 0;
    /// Empty unless a player is signed in.
    virtual std::string PlayerId() const = 0;
    bool IsSignedIn() const { return !PlayerId().empty(); }

    /// Comes before each read and each write. Of conflicting versions, the one played longest stands.
    virtual Asked<> Open(const std::string& name) = 0;
    /// A game that was never saved reads as empty.
    virtual Asked<std::string> Read(const std::string& name) = 0;
    virtual Asked<> Write(const std::string& name, const SavedGame& game) = 0;
};

/// Ads that the player chooses to watch for a reward.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    /// Must come before `Start`.
    virtual void SetUserConsent(bool given) = 0;
    virtual Asked<> Start() = 0;
    virtual void ShowDiagnostics() = 0;

    /// What an ad pays, in the service's own words; the game decides what the player gets.
    struct Reward {
        std::string label;
        int amount = 0;
    };

    /// On a failure the value is the service's error code, and the error its message.
    virtual Asked<int> Load(const std::string& unit) = 0;
    /// Answers when the ad is gone from the screen, with the reward if it earned one.
    virtual Asked<std::optional<Reward>> Show(const std::string& unit) = 0;
};

/// What the store knows of the link through which the game was installed.
class InstallReferrer {
public:
    virtual ~InstallReferrer() = default;

    /// Connects to the store's service. The answer is its response code, 0 when it can be asked; an
    /// error means that no connection could be made. `on_lost` runs if the service goes away later.
    virtual Asked<int> Connect(std::function<void()> on_lost) = 0;
    /// The link's referrer, still percent-escaped. An error means that it could not be read.
    virtual Asked<std::string> Fetch() = 0;
    virtual void EndConnection() = 0;
};

enum class ShareResult { Unknown, Shared, NotShared };

/// Lets the player pass a text on through another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual Asked<ShareResult> Share(const std::string& subject, const std::string& text) = 0;
};

/// The store's own way of asking for a review without leaving the game.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    virtual Asked<> Ask() = 0;
};

}  // namespace holdout
