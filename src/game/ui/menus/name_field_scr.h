#pragma once

#include "engine/core/component.h"

namespace holdout {

class Text;

/// The field in which the player names themselves, once a day at most.
class NameFieldScr final : public Component {
public:
    Handle<Text> timeoutText;

    static void Describe(Description<NameFieldScr>& d);

    void OnChangeName();
    /// Locks the field if the name was changed within the last day.
    Routine CheckChangeNameTimeout();

private:
    void Start() override;
};

}  // namespace holdout
