#pragma once

#include "engine/core/component.h"

namespace holdout {

/// A health bar that runs from green to red, blinks when low, and is unseen when full or empty.
/// Its own image is the background; child 0 is a mask over the fill, and child 1 a frame.
class HpRectangleScr final : public Component {
public:
    float MaxHp = 0;
    float Hp = 0;
    Handle<Object> parent;       ///< Whose bar it is.
    bool IsDestroyable = false;  ///< It goes with its owner.
    bool isMoving = false;       ///< It follows its owner, at `OffsetMoving`.
    Vec2 OffsetMoving{0};

    /// The bar of the match canvas, which shows the player's hero or zombie; null outside a level.
    static HpRectangleScr* OfPlayer(World& world);

    static void Describe(Description<HpRectangleScr>& d);

private:
    void LateUpdate() override;
    void ShowOrHide(float share);
    void FollowOwner();

    int frames_since_blink_ = 0;
};

/// Gives its object a health bar: one that is found by name, or a copy of it.
class HpInObjectScr final : public Component {
public:
    Handle<Object> HpObject;
    std::string HpObjectStr;  ///< The name of `HpObject`, when it is not part of the same template.
    bool isCreate = false;    ///< Use a copy of `HpObject`, under `Parent`.
    Handle<Object> Parent;
    std::string HpRectStr;  ///< The name of `Parent`.
    bool isMoving = false;
    Vec2 OffsetMoving{0};
    bool isOnEnable = false;  ///< Call `OwnEnable` whenever enabled.
    Handle<HpRectangleScr> HpRect;

    void OwnEnable();
    void InitHp(float maxhp, float hp);
    void SetHp(float hp);

    static void Describe(Description<HpInObjectScr>& d);

private:
    void OnEnable() override;
};

/// Lets a mask show only the left `share` of what it holds.
void ShowShare(Object& mask, float share);

}  // namespace holdout
