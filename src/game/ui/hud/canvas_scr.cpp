/*
 * Switches the match screen between the controls of a human and those of a zombie player. Start
 * publishes this object as the match's GameCanvas and sets the controls once, and later changes of
 * side go through CheckGui. Update then runs every frame: the farm chore and the aim stick are
 * handled for everyone, the zombie window only for a player who is not human.
 */
#include "game/ui/hud/canvas_scr.h"

#include "engine/core/number_pattern.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/match.h"
#include "game/ui/shop/open_shop_scr.h"
#include "game/ui/shop/zombies_shop_scr.h"
#include "game/world/farm/farm_chores.h"
#include "game/world/heroes/hero_aim.h"
#include "game/world/waves/zombie_respawn_system_scr.h"

namespace holdout {
namespace {

constexpr int kFramesBeforeZombieWindow = FramesIn(1);
// Children of the zombie window.
constexpr int kBuyArea = 5;
constexpr int kCountdown = 6;

}  // namespace

void CanvasScr::Start() {
    CheckGui(false);
    Get<Match>().GameCanvas = Self();
}

void CanvasScr::CheckGui(bool IsZombieTest) {
    const bool is_zombie = IsZombieTest || !Get<Match>().IsIamHuman;
    WeaponsBtObj->SetActive(!is_zombie);
    ShopBtObj->SetActive(!is_zombie);
    AttackBtObj->SetActive(is_zombie);
    // For a human the work ends here, and SpellsObj stays as it was.
    if (!is_zombie) return;
    SpellsObj->SetActive(false);
    // The shop button has just been hidden, so an item still being placed is given up with it.
    ShopBtObj->Require<OpenShopScr>().CancelPlaceItem();
}

void CanvasScr::ShowZombieWindow() {
    const Match& match = Get<Match>();
    // A set handle is not enough, since a body already marked as destroyed counts as gone too.
    const auto is_there = [](const Handle<Object>& body) { return body && !body->IsDestroyed(); };
    if (!is_there(match.HeroObj) && !is_there(match.HeroZombObj)) ZombiesWindowObj->SetActive(true);
}

void CanvasScr::Update() {
    const Match& match = Get<Match>();
    OfferChore();
    // The stick needs a hero to steer and is of no use while aiming is automatic.
    ShootJoystick->SetActive(match.HeroObj && !AimsAutomatically(GetApp()));
    if (match.IsIamHuman) return;
    OfferNextZombie();
    ShowBreakCountdown();
}

void CanvasScr::OnTakeBt() const { DoChoreAtHand(GetApp()); }

void CanvasScr::OfferChore() {
    const std::optional<Chore> chore = ChoreAtHand(GetApp());
    TakeBtObj->SetActive(chore.has_value());
    // The chore's value is the index, so FarmSprites must follow the order of Chore, and at()
    // throws if the list is too short.
    if (chore) TakeBtObj->Child(0).Require<Image>().Sprite = FarmSprites.at(static_cast<size_t>(*chore));
}

// Counts the frames in which the player has no zombie and the window is closed. An open window
// holds the count where it is, and a new body sets it back to zero, so the window does not pop up
// the moment a zombie dies.
void CanvasScr::OfferNextZombie() {
    if (Get<Match>().HeroZombObj) {
        frames_without_zombie_ = 0;
    } else if (!ZombiesWindowObj->IsActiveSelf() && ++frames_without_zombie_ >= kFramesBeforeZombieWindow) {
        // Reset before the attempt, so if ShowZombieWindow declines, the next try comes only after
        // another full wait.
        frames_without_zombie_ = 0;
        ShowZombieWindow();
    }
}

void CanvasScr::ShowBreakCountdown() {
    const auto& waves = Get<ZombRespSyst>().ZRS;
    // Without waves there is nothing to wait for, and both pieces stay as they are.
    if (!waves) return;
    // During a break buying is closed, except while the scout is selected.
    const bool must_wait = waves->IsBreak() && !ZombiesWindowObj->Require<ZombiesShopScr>().IsScoutSelected();
    Object& countdown = ZombiesWindowObj->Child(kCountdown);
    ZombiesWindowObj->Child(kBuyArea).SetActive(!must_wait);
    countdown.SetActive(must_wait);
    // TimeToWave is counted in frames and shown in seconds.
    if (must_wait) countdown.Child(0).Require<Text>().Value = FormatNumber(waves->TimeToWave / kFramesPerSecond, "#");
}

void CanvasScr::Describe(Description<CanvasScr>& d) {
    d.Field("WeaponsBtObj", &CanvasScr::WeaponsBtObj);
    d.Field("ShopBtObj", &CanvasScr::ShopBtObj);
    d.Field("ShopWindowObj", &CanvasScr::ShopWindowObj);
    d.Field("SpellsObj", &CanvasScr::SpellsObj);
    d.Field("ShootJoystick", &CanvasScr::ShootJoystick);
    d.Field("ZombHealthBar", &CanvasScr::ZombHealthBar);
    d.Field("AttackBtObj", &CanvasScr::AttackBtObj);
    d.Field("ZombiesWindowObj", &CanvasScr::ZombiesWindowObj);
    d.Field("HealthBarObj", &CanvasScr::HealthBarObj);
    d.Field("ChatHistoryObj", &CanvasScr::ChatHistoryObj);
    d.Field("TakeBtObj", &CanvasScr::TakeBtObj);
    d.Field("FarmSprites", &CanvasScr::FarmSprites);
    d.Method("OnTakeBt", &CanvasScr::OnTakeBt);
    d.Method("CheckGui", &CanvasScr::CheckGui);
    d.Method("ShowZombieWindow", &CanvasScr::ShowZombieWindow);
}

}  // namespace holdout
