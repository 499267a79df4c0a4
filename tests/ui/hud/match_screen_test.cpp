/*
 * Tests the controls, bars and labels that a player sees during a match. Most tests take the
 * training ground, where no waves come, set health, coins or weapons directly on the game's
 * objects, and step a few frames so that the screen catches up before they look at it. Taps and
 * keys go through the driver as a player's would. The language test uses a plain game instead,
 * since it needs a setup of its own.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "game/ui/hud/canvas_scr.h"
#include "game/ui/hud/player_mouse_controller.h"
#include "game/world/labels/health_labels.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

TEST(WeaponButton, CyclesThroughTheBoughtWeapons) {
    TrainingGround game;
    // The shotgun joins the pistol the hero starts with, so one step reaches it and the next, by
    // key, wraps back to the pistol.
    game.Hero().WeaponAt(static_cast<int>(Weapon::ShortShotgun))->IsBuyed = true;
    game.Tap("WeaponBt");
    game.Step();
    EXPECT_TRUE(game.Has("HandsWeapons/ShortShotgun"));
    EXPECT_TRUE(game.Sees("2/72"));
    game.PressKey(Key::E);
    EXPECT_TRUE(game.Has("HandsWeapons/Pistol"));
}

TEST(WeaponButton, OffersAmmunitionFromLowToFullAtThePriceOfTheWeaponInHand) {
    TrainingGround game({.option = &RoomSettings::IsAmmoX10Expensive});
    WeaponScr& carbine = game.Arm(Weapon::Carbine);  // Not through the button, as after a restored farm.
    // A reference into the match's money, so setting it below pays the player directly.
    int& coins = game.Get<Match>().Money[Resource::Coins];
    // A third of the full load does not count as low, so the button must stay away.
    carbine.Ammo = carbine.MaxAmmo / 3;
    game.Step();
    EXPECT_FALSE(game.Has("AmmoBt"));

    carbine.Ammo = 0;
    game.Step();
    game.Tap("AmmoBt");
    EXPECT_EQ(carbine.Ammo, 0) << "without the coins";

    coins = 1000;
    game.Step();
    // Three purchases take the weapon from empty to full, after which the button goes away again.
    for (int purchase = 0; purchase < 3; ++purchase) game.Tap("AmmoBt");
    EXPECT_EQ(carbine.Ammo, carbine.MaxAmmo);
    // The 3 is for the purchases and the 10 for the option set at the top: at a cost of 5, say,
    // 150 coins would be gone.
    EXPECT_EQ(coins, 1000 - 3 * 10 * carbine.AmmoCost);
    EXPECT_FALSE(game.Has("AmmoBt"));
}

TEST(MatchScreen, TheAimSwitchShowsTheStickAndIsRemembered) {
    TrainingGround game({.aims_automatically = true});
    EXPECT_FALSE(game.Has("AimStick"));
    game.Tap("AutoShootBt");
    // With the automatic aim now off, holding the key has to both aim and fire.
    game.PressKey(Key::Left, 0.5F);
    EXPECT_GT(game.TimesPlayed("Pistol"), 0);
    // A kill gives no chance to save on leaving, so the switch must have been stored when it was
    // tapped.
    game.KillAndRestart();
    EXPECT_FALSE(game.Get<Progress>().IsAutoShoot);
}

TEST(MatchScreen, ALevelThatBarsAutomaticAimBarsTheAimingButNotTheSwitch) {
    TrainingGround game({.aims_automatically = true});
    game.First<ZombieRespawnSystemScr>().IsDisableAutoshoot = true;
    game.Get<Match>().IsAutoShootBarred = true;  // as the waves, which stand still here, would have it
    game.Tap("AutoShootBt");
    // The setting began as on, so this tap turns it off and the next turns it on again, although
    // aiming is barred throughout.
    EXPECT_FALSE(game.Get<Progress>().IsAutoShoot || game.Has("AutoShootBt/On"));
    game.Tap("AutoShootBt");
    EXPECT_TRUE(game.Get<Progress>().IsAutoShoot && game.Has("AutoShootBt/On"));
    game.Get<Match>().IsDefeat = true;
    game.Get<Match>().IsAutoShootBarred = false;  // the aiming is free at the end
    game.Step();
    EXPECT_TRUE(game.Has("AutoShootBt/Barred")) << "also once the match is over";
}

TEST(MatchScreen, TheHealthBarBlinksWhenLow) {
    TrainingGround game;
    const Image& fill = game.Find("HeroHpBar").Child(0).Child(0).Require<Image>();
    const auto frames_shown = [&](float health) {
        game.Hero().Hp = health;
        // Two frames let the bar take in the new health before the counting starts.
        game.Step(2);
        int shown = 0;
        for (int frame = 0; frame < 48; ++frame, game.Step()) shown += static_cast<int>(fill.IsEnabled());
        return shown;
    };
    // At full health the bar is not drawn at all, at half it is drawn steadily, and at 24.2 it
    // shows in 24 of 48 frames, which is the blinking.
    EXPECT_EQ(frames_shown(100), 0);
    EXPECT_EQ(frames_shown(50), 48);
    EXPECT_EQ(fill.Color, Color::Hex(0xFFEB04));
    EXPECT_EQ(frames_shown(24.2F), 24);
    // Health is rounded up, so 24.2 reads as 25.
    EXPECT_TRUE(game.Sees("25 / 100"));
}

TEST(MatchScreen, TheZombieBarShowsTheLastOneHitUntilItIsGone) {
    TrainingGround game({.aims_automatically = true});
    ZombiesScr& zombie = game.Dummy({0, 0, 20});
    // The hero aims by itself, and 9996 is the dummy's 10000 less a first hit of 4.
    EXPECT_TRUE(game.StepUntil([&] { return game.Sees("9996/10000"); }, 2));
    zombie.Hp = 0;
    game.Step(5);
    // Leaves out the current health, so that a bar with any number on it would be caught.
    EXPECT_FALSE(game.Sees("/10000"));
}

TEST(MatchScreen, TheSpecialAttackCountsDown) {
    TrainingGround game;
    ZombiesScr& mender = game.Dummy({0, 0, 30}, "ZombieMender");
    // The mender is made the player's own zombie by hand, in place of buying one, and CheckGui
    // then has to swap the hero's buttons for the zombie's.
    mender.IsHero = true;
    game.Get<Match>().HeroZombObj = mender.Self();
    game.First<CanvasScr>().CheckGui(true);
    game.Step();
    EXPECT_FALSE(game.Has("WeaponBt"));

    game.Tap("Attack2Bt");
    game.Step();
    const Button& button = game.Find("Attack2Bt").Require<Button>();
    EXPECT_FALSE(button.Interactable);
    EXPECT_TRUE(game.Has("Attack2Bt/Countdown"));
    game.StepSeconds(mender.SpellTime);
    EXPECT_TRUE(button.Interactable);

    ZombiesScr& walker = game.Dummy({0, 0, 40});
    // The walker has no special attack to offer, so picture and icon go while the button component
    // stays enabled.
    game.Get<Match>().HeroZombObj = walker.Self();
    game.Step();
    EXPECT_FALSE(game.Find("Attack2Bt").Require<Image>().IsEnabled() || game.Has("Attack2Bt/Icon"));
    EXPECT_TRUE(button.IsEnabled()) << "a blank button that does nothing";
}

TEST(Labels, AHealerSeesAFriendsHealthOverThatFriend) {
    TrainingGround game;
    game.Get<Match>().Spell1Index = Spell::FirstAid;
    HeroScr& other = game.Replica(7, {20, 0, 10});
    // Rounded up like the health bar, 57.2 reads as 58%.
    other.Hp = 57.2F;
    game.StepSeconds(1.2F);
    EXPECT_TRUE(game.Sees("58%"));
    ASSERT_EQ(game.Count<HeroHpHeaderScr>(), 1);
    const Vec2 feet = Camera::Main(game.GetWorld())->WorldToScreen(other.Position());
    const auto& label = game.First<HeroHpHeaderScr>();
    // Screen points count from the top left with y down, label positions from the centre of the
    // 1280 by 720 screen with y up. Feet at (700, 300) would put the label at (60, 60), plus its
    // DeltaVector.
    EXPECT_NEAR(label.Self().LocalPosition().x, feet.x - 640, 1);
    EXPECT_NEAR(label.Self().LocalPosition().y - label.DeltaVector.y, 360 - feet.y, 1);

    game.GetWorld().Destroy(other.Self());
    game.Step(2);
    EXPECT_EQ(game.Count<HeroHpHeaderScr>(), 0);
}

TEST(MatchScreen, EveryTextFitsInEveryLanguage) {
    for (const char* language : {"en", "ru", "pt"}) {
        TestGame game({.language = language});
        game.Load(SceneName::kTrainingGround);
        Object& panel = game.Find("YouDieMess").Child(0);
        LocalHero(game.GetApp())->SetEnabled(false);
        // The death panel is opened by hand so that its texts are measured along with the rest of
        // the screen.
        panel.SetActive(true);
        game.Step(20);
        EXPECT_THAT(FindTextFaults(game.GetApp()), testing::IsEmpty()) << language;
    }
}

TEST(MouseController, PlaysTheHeroOnlyWhenToldToStay) {
    TrainingGround game;
    EXPECT_EQ(game.Count<PlayerMouseController>(), 0);

    auto& mouse = game.Hero().Self().AddComponent<PlayerMouseController>();
    mouse.Stays = true;
    mouse.groundMask = LayerMask::Everything();
    // The pointer is well to the left of the screen's centre, so the hero, who stands at the
    // origin facing +z, must turn towards -x and fire.
    game.GetGame().GetInput().ReportPointer({PointerEvent::Phase::Down, kMousePointer, {400, 390}});
    game.StepSeconds(1);
    EXPECT_LT(game.Hero().Self().Forward().x, -0.9F);
    EXPECT_GT(game.TimesPlayed("Pistol"), 0);
}

}  // namespace
}  // namespace holdout
