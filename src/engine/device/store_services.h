#pragma once

// What a phone's platform and its store give to a game.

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

    /// Of conflicting versions, the one played longest. A game that was never saved reads as empty.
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

    virtual Asked<> Load(const std::string& unit) = 0;
    /// Answers when the ad is gone from the screen, with whether it earned the reward.
    virtual Asked<bool> Show(const std::string& unit) = 0;
};

/// What the store knows of the link through which the game was installed.
class InstallReferrer {
public:
    virtual ~InstallReferrer() = default;

    /// The link's referrer, still percent-escaped. An error is the store's response code.
    virtual Asked<std::string> Fetch() = 0;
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
