#pragma once

#include "engine/core/component.h"

// The head spells that sit on the head's skin, switched off. A cast switches one on, and it switches itself off.
namespace holdout {

/// For a while, hastens every hero who stays near the pirate.
class PirateHeadSpell final : public Component {
public:
    int timeActive = 0;               ///< Seconds.
    const Object* AuraObj = nullptr;  ///< Shown around the wearer meanwhile.

    static void Describe(Description<PirateHeadSpell>& d);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Rally();

    Handle<Object> aura_;
};

/// A war cry that keeps the zombies nearby from attacking.
class VikingHeadSpell final : public Component {
private:
    void OnEnable() override;
};

}  // namespace holdout
