#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace holdout {

/// Asks the player, once, whether ads may use their data, and tells the ad service.
class ConsentManager final : public Component {
public:
    static constexpr std::string_view ConsentStatusKey = "UserConsentStatus_v2";

    /// It stays on top, across scenes, until it is answered.
    const Object* Dialog = nullptr;
    /// The answer is known, whichever it is.
    Event<> OnConsentFlowCompleted;

    static void Describe(Description<ConsentManager>& d);

    /// Applies the stored answer at once, or has the question asked when this component starts.
    void CheckConsent();
    void FinalizeConsent(bool consent_given);

private:
    void Start() override;

    bool needs_to_show_dialog_ = false;
    Handle<Object> dialog_;
};

/// Opens the link that is clicked in the text of its object.
class TextLinkHandler final : public Control {
public:
    static void Describe(Description<TextLinkHandler>& /*d*/) {}

    void OnPointerClick(const Touch& touch) override;
};

}  // namespace holdout
