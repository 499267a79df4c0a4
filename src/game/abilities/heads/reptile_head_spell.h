#pragma once

#include "engine/core/component.h"

namespace holdout {

class ItemScr;

/// Leaves a decoy that looks like its caster. The host or the lone player makes the item; every other device waits
/// until a snapshot brings it, and dresses its own copy.
class ReptileHeadSpell final : public Component {
public:
    Handle<Object> heroObj;  ///< The caster.

    static void Describe(Description<ReptileHeadSpell>& d);

private:
    void Start() override { Run(Shed()); }
    Routine Shed();
    ItemScr& CreateDecoy() const;
    ItemScr* FindUndressedDecoy() const;
    /// Turns the bare item into a frozen likeness of the caster.
    void CreateChuchelo(ItemScr& decoy) const;

    Vec3 place_{0};
    Quat facing_ = kNoRotation;
};

}  // namespace holdout
