#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace holdout {

/// Asks the store whose invitation led to this installation, and keeps that account's id until the
/// web server has been told.
class PlayReferrer final : public Component {
public:
    static constexpr std::string_view kPendingKey = "PendingReferrerId";

    /// The id that was found in this run.
    std::string ReferrerId;
    Event<const std::string&> OnReferrerReceived;

    static void Describe(Description<PlayReferrer>& d) { d.Field("ReferrerId", &PlayReferrer::ReferrerId); }

    /// The referrer is an account id as it stands, or a query with one under a known name.
    static std::optional<std::string> ExtractReferrerId(std::string_view referrer);

private:
    void Start() override;
    Routine InitAndFetch();
    Routine OnSetupFinished();
};

}  // namespace holdout
