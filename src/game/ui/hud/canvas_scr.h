#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace holdout {

/// The match screen. It knows its main pieces, and shows the controls of the side that the player is on.
class CanvasScr final : public Component {
public:
    // A human's controls.
    Handle<Object> WeaponsBtObj;
    Handle<Object> ShopBtObj;
    Handle<Object> ShopWindowObj;
    Handle<Object> SpellsObj;
    Handle<Object> ShootJoystick;
    Handle<Object> ZombHealthBar;
    // A zombie player's.
    Handle<Object> AttackBtObj;
    Handle<Object> ZombiesWindowObj;  ///< Child 5 is its buy area, child 6 the countdown to the next wave.
    // Everyone's.
    Handle<Object> HealthBarObj;
    Handle<Object> ChatHistoryObj;
    // The farm's.
    Handle<Object> TakeBtObj;
    std::vector<Sprite> FarmSprites;  ///< Harvest, draw water, water a plot.

    /// Shows a zombie player's controls when asked to or when the player is one, and a human's otherwise.
    void CheckGui(bool IsZombieTest);
    /// Opens the zombie shop for a player who has nobody to play.
    void ShowZombieWindow();
    /// The farm's take button.
    void OnTakeBt() const;

    static void Describe(Description<CanvasScr>& d);

private:
    void Start() override;
    void Update() override;

    void OfferChore();
    void OfferNextZombie();
    void ShowBreakCountdown();

    int frames_without_zombie_ = 0;
};

}  // namespace holdout
