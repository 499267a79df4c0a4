/*
 * Draws health bars and ties them to their owners. `HpInObjectScr` sits on the owner, finds or
 * creates a bar and writes health into it; `HpRectangleScr` sits on the bar and late in each frame
 * turns those numbers into width, colour, visibility and position. The link runs both ways, since
 * the bar also holds its owner as `parent` to follow it and to notice when it is gone.
 */
#include "game/world/labels/hp_rectangle_scr.h"

#include "engine/ui/arrangement.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace holdout {
namespace {

constexpr float kLowShare = 0.3F;
constexpr int kBlinkFrames = 12;

Color ColorAt(float share) {
    constexpr Color kEmpty{1, 0, 0, 1};
    constexpr Color kHalf = Color::Hex(0xFFEB04);
    constexpr Color kFull{0, 1, 0, 1};
    // Each half of the range is stretched to 0 to 1: a share of 0.25 lies midway between red and
    // yellow, 0.75 midway between yellow and green, and both formulas meet at 0.5.
    return share < 0.5F ? Lerp(kEmpty, kHalf, 2 * share) : Lerp(kHalf, kFull, 2 * share - 1);
}

}  // namespace

void ShowShare(Object& mask, float share) {
    // Pads away the missing part from the right: a mask 200 wide at a share of 0.25 gets 150. The
    // clamp keeps overfull or negative health from giving a padding outside the mask.
    mask.Require<Mask>().Padding.right = RectSize(mask).x * (1 - Clamp01(share));
}

HpRectangleScr* HpRectangleScr::OfPlayer(World& world) {
    Object* bar = world.Find("HeroHpBar");
    return bar != nullptr ? bar->GetComponent<HpRectangleScr>() : nullptr;
}

/// Late, so that it shows the health of this frame, whoever has set it.
void HpRectangleScr::LateUpdate() {
    // A bar without a maximum counts as empty, which avoids the division by 0 and hides it.
    const float share = MaxHp > 0 ? Hp / MaxHp : 0;
    ShowOrHide(share);
    ShowShare(Self().Child(0), share);
    Self().Child(0).Child(0).Require<Image>().Color = ColorAt(share);
    FollowOwner();
}

void HpRectangleScr::ShowOrHide(float share) {
    auto& fill = Self().Child(0).Child(0).Require<Image>();
    frames_since_blink_ = (frames_since_blink_ + 1) % kBlinkFrames;
    const bool is_shown = share > 0 && share < 1;
    if (is_shown && share < kLowShare) {
        // The fill flips every 12 frames, so a full blink takes 24.
        if (frames_since_blink_ == 0) fill.SetEnabled(!fill.IsEnabled());
        return;
    }
    // Hides the bar when health is full or gone. Setting the fill outright also ends a blink that
    // stopped in its dark half.
    for (Image* image : {&fill, &Require<Image>(), &Self().Child(1).Require<Image>()}) image->SetEnabled(is_shown);
}

void HpRectangleScr::FollowOwner() {
    if (!parent) {
        if (IsDestroyable) Destroy(Self());
    } else if (isMoving) {
        // Keeps only x and y of the owner, so the bar stays at depth 0.
        Self().SetPosition(Vec3(Vec2(parent->Position()) + OffsetMoving, 0));
    }
}

void HpRectangleScr::Describe(Description<HpRectangleScr>& d) {
    d.Field("MaxHp", &HpRectangleScr::MaxHp);
    d.Field("Hp", &HpRectangleScr::Hp);
    d.Field("parent", &HpRectangleScr::parent);
    d.Field("IsDestroyable", &HpRectangleScr::IsDestroyable);
    d.Field("isMoving", &HpRectangleScr::isMoving);
    d.Field("OffsetMoving", &HpRectangleScr::OffsetMoving);
}

void HpInObjectScr::OnEnable() {
    if (isOnEnable) OwnEnable();
}

void HpInObjectScr::OwnEnable() {
    // A name, where given, replaces the handle that was set directly.
    if (!HpObjectStr.empty()) HpObject = Find(HpObjectStr);
    if (!HpRectStr.empty()) Parent = Find(HpRectStr);
    if (!HpObject) return;
    // Without `isCreate` the object itself is the bar and is taken over; otherwise it is a
    // template, and its copy goes under `Parent`.
    Object& bar = isCreate ? Instantiate(HpObject, Vec3(0), kNoRotation, Parent.Get()) : *HpObject;
    HpRect = bar.Require<HpRectangleScr>();
    HpRect->isMoving = isMoving;
    HpRect->OffsetMoving = OffsetMoving;
    HpRect->parent = Self();
}

// Needs `OwnEnable` to have run: health passed in before there is a bar is dropped, not kept for
// later.
void HpInObjectScr::InitHp(float maxhp, float hp) {
    if (HpRect) HpRect->MaxHp = maxhp;
    SetHp(hp);
}

void HpInObjectScr::SetHp(float hp) {
    if (HpRect) HpRect->Hp = hp;
}

void HpInObjectScr::Describe(Description<HpInObjectScr>& d) {
    d.Field("HpObject", &HpInObjectScr::HpObject);
    d.Field("HpObjectStr", &HpInObjectScr::HpObjectStr);
    d.Field("isCreate", &HpInObjectScr::isCreate);
    d.Field("Parent", &HpInObjectScr::Parent);
    d.Field("HpRectStr", &HpInObjectScr::HpRectStr);
    d.Field("isMoving", &HpInObjectScr::isMoving);
    d.Field("OffsetMoving", &HpInObjectScr::OffsetMoving);
    d.Field("isOnEnable", &HpInObjectScr::isOnEnable);
    d.Field("HpRect", &HpInObjectScr::HpRect);
    d.Method("OwnEnable", &HpInObjectScr::OwnEnable);
}

}  // namespace holdout
