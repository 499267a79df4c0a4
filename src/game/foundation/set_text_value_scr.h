#pragma once

#include <string>

#include "engine/core/component.h"

namespace holdout {

/// Makes the text on its object show a described field of some component.
class SetTextValueScr final : public Component {
public:
    std::string object;
    std::string script;
    std::string value;
    /// Frames between two refreshes.
    int TimeIntervalSet = 1;

    static void Describe(Description<SetTextValueScr>& d);

private:
    void Start() override;
    void Update() override;

    void Refresh();

    Handle<Component> source_;
    int timer_ = 0;
};

}  // namespace holdout
