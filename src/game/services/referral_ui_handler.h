#pragma once

#include "engine/core/component.h"

namespace holdout {

class Button;
class Image;
class Text;

/// The panel that shows how many friends are still needed for the witch.
class ReferralUIHandler final : public Component {
public:
    Handle<Object> referralPanel;
    Handle<Text> progressText;
    Handle<Image> progressBar;
    Handle<Button> shareButton;

    static void Describe(Description<ReferralUIHandler>& d);

    void SetPanelVisibility(bool is_visible) const { referralPanel->SetActive(is_visible); }
    void UpdateProgress(int current, int goal) const;
    void AllowSharing(bool is_allowed) const;

private:
    void Start() override;
};

}  // namespace holdout
