/*
 * Turns mouse input into the actions of the local hero. Start checks what the component needs, and
 * removes or disables it where it cannot or should not run. Each Update first reads the button,
 * then, for a living hero, turns the body and either shoots or handles the building being placed.
 * A ghost under the hero's ItemsChild is what tells building from shooting.
 */
#include "game/ui/hud/player_mouse_controller.h"

#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/interface.h"
#include "game/ui/shop/open_shop_scr.h"
#include "game/ui/shop/shop_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"

namespace holdout {
namespace {

constexpr float kTurnRate = 15;
// A ghost is placed in the hero's own measures, which are a thirtieth of the world's.
constexpr float kHeroScale = 30;
constexpr float kFarthestGhost = 0.45F;

// The building being placed is the first child of ItemsChild, and no child means that nothing is
// carried.
Object* CarriedGhost(const HeroScr& hero) {
    return hero.ItemsChild->ChildCount() > 0 ? &hero.ItemsChild->Child(0) : nullptr;
}

}  // namespace

void PlayerMouseController::Start() {
    // Logs the reason and disables the component, so that Update never meets the missing piece.
    const auto give_up = [this](std::string_view reason) {
        Get<Log>().Error("{}", reason);
        SetEnabled(false);
    };
    const HeroScr* hero = GetComponent<HeroScr>();
    if (hero == nullptr) return give_up("На объекте не найден скрипт HeroScr!");
    if (hero->IsClient || !Stays) return Destroy(*this);
    if (Camera::Main(GetWorld()) == nullptr) return give_up("Основная камера не найдена (Camera.main == null)!");
    if (!playerBody) playerBody = Self();
    // The search includes hidden objects, since the shop button may be inactive at this moment.
    shop_button_ = All<OpenShopScr>(Hidden::Include).First();
}

void PlayerMouseController::Update() {
    auto& hero = Require<HeroScr>();
    // Read even for a dead hero, or a release during death would be missed and held_ would stay
    // true.
    const bool pressed = TrackButton();
    // Cleared before the check for death, so that a dead hero does not go on shooting.
    hero.isShootingPC = false;
    if (!hero.IsDie) {
        FacePointer(hero);
        UseButtons(hero, pressed);
    }
    if (Get<Input>().KeyPressed(Key::Q) && !shop_button_->ShopObj->Self().IsActiveSelf()) shop_button_->SetActive();
}

bool PlayerMouseController::TrackButton() {
    bool pressed = false;
    for (const PointerEvent& event : Get<Input>().Pointers()) {
        // A move is not a press, and letting it through would clear held_ while the button is
        // still down.
        if (event.pointer != kMousePointer || event.phase == PointerEvent::Phase::Move) continue;
        held_ = event.phase == PointerEvent::Phase::Down;
        // A click that goes down and up within one frame leaves held_ false, but still counts as
        // pressed.
        pressed = pressed || held_;
    }
    return pressed;
}

void PlayerMouseController::FacePointer(HeroScr& hero) {
    const Ray ray = Camera::Main(GetWorld())->ScreenRay(Get<Input>().PointerPosition());
    const auto ground = Get<Physics>().Raycast(ray.origin, ray.direction, Physics::kFar, groundMask);
    const Vec3 offset = ground ? Flat(ground->point - playerBody->Position()) : Vec3(0);
    // Without ground under the pointer, or with the pointer right on the body, there is no
    // direction to turn to.
    if (offset == Vec3(0)) return;
    // Each frame covers a share of the remaining turn, a quarter at 60 frames a second, so the
    // turn slows as it nears the pointer.
    playerBody->SetRotation(Slerp(playerBody->Rotation(), LookRotation(offset), kTurnRate * kFrameTime));
    if (Object* ghost = CarriedGhost(hero)) {
        // A pointer 6 units away puts the ghost at 0.2, and from 13.5 units on it stays at 0.45.
        // Its height is kept.
        ghost->SetLocalPosition(
            {0, ghost->LocalPosition().y, std::min(glm::length(offset) / kHeroScale, kFarthestGhost)});
    }
}

void PlayerMouseController::UseButtons(HeroScr& hero, bool pressed) {
    WeaponScr* weapon = hero.CurrentWeapon();
    if (weapon == nullptr) return;
    // A click on the interface must neither shoot nor build.
    const bool is_over_world = Get<Interface>().HitTest(Get<Input>().PointerPosition()) == nullptr;
    const bool is_building = CarriedGhost(hero) != nullptr;
    weapon->IsShooting = hero.isShootingPC = !is_building && is_over_world && (held_ || pressed);
    if (!is_building) return;
    // Placing takes a fresh press, so holding the button does not place one item after another.
    if (pressed && is_over_world) {
        shop_button_->PlaceItem();
    } else if (Get<Input>().KeyPressed(Key::RightMouse)) {
        shop_button_->CancelPlaceItem();
    }
}

void PlayerMouseController::Describe(Description<PlayerMouseController>& d) {
    d.Field("Stays", &PlayerMouseController::Stays);
    d.Field("playerBody", &PlayerMouseController::playerBody);
    d.Field("groundMask", &PlayerMouseController::groundMask);
}

}  // namespace holdout
