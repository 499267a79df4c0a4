/*
 * Runs the game on a training ground and checks what the player gets to see: where the camera
 * stands, which obstacles fade, how night changes the light, and how fairy lights blink. The
 * camera tests take its first position as the offset from a hero at the origin, so that offset has
 * to be read before anything moves. The camera, fading and lights need time to react, which is why
 * steps come between a change and its check.
 */
#include <gtest/gtest.h>

#include "engine/graphics/ambience.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/world/camera/camera_move.h"
#include "game/world/camera/decorations.h"
#include "game/world/camera/lightmap_switcher.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

TEST(Camera, FollowsTheHeroAndComesToRestAfterAShake) {
    TrainingGround game;
    auto& camera = game.First<CameraMove>();
    const Vec3 offset = camera.Position();
    // Measures how far the camera is from its usual place relative to the hero, so the hero's own
    // running does not count as displacement.
    const auto displacement = [&] { return glm::distance(camera.Position() - game.Hero().Position(), offset); };
    game.Axis("Horizontal1", -1);
    camera.Shake(20, 2);
    // The shake of 20 must still show in the twentieth step and be gone in the very next one.
    game.Step(20);
    EXPECT_GT(displacement(), 0.01F);
    EXPECT_LT(displacement(), 3.5F);
    game.Step();
    EXPECT_LT(displacement(), 0.01F);
}

TEST(Camera, ADeadPlayerWatchesTheHeroesInTurn) {
    TrainingGround game;
    auto& camera = game.First<CameraMove>();
    const Vec3 offset = camera.Position();
    // The numbers are out of order, so that picking 2 first shows that the number decides and not
    // the order of creation. Each replica stands at -6 times its number, which lets the camera's x
    // tell who is watched.
    for (const int player : {9, 2, 5}) game.Replica(player, {-6.0F * static_cast<float>(player), 0, 0});
    game.Hero().Hp = 0;
    game.StepSeconds(1.5F);
    EXPECT_EQ(camera.HeroLookIndex, 2);

    game.Tap("PreviousPlayer");
    // Going back from the lowest number leads to no client at all. From there NextPlayer leads to
    // 2 and the D key to 5, hence the x of -30 below.
    EXPECT_EQ(camera.HeroLookIndex, HeroScr::kNoClient);
    game.Tap("NextPlayer");
    game.PressKey(Key::D);
    game.StepSeconds(1);
    EXPECT_NEAR(camera.Position().x - offset.x, -30, 0.1F);

    game.GetWorld().Destroy(HeroOfPlayer(game.GetWorld(), 5)->Self());
    game.Step();
    // Player 2 is 3 away from the missing 5, and player 9 is 4 away.
    EXPECT_EQ(camera.HeroLookIndex, 2) << "the nearest number takes over from a player who left";
}

TEST(Camera, TryingOutTheHordeKeepsToThePlayersZombieAlone) {
    TrainingGround game;
    game.Get<Match>().IsZombieTest = true;
    auto& camera = game.First<CameraMove>();
    const Vec3 offset = camera.Position();
    game.Replica(2, {-12, 0, 0});
    // The hero, the replica and the origin have different x values, so a camera that followed
    // either of the two would leave its offset.
    game.Hero().Self().SetPosition({20, 0, 0});
    game.Hero().Hp = 0;
    game.StepSeconds(1.5F);
    EXPECT_LT(glm::distance(camera.Position(), offset), 0.01F) << "neither the hero nor a spectated one";
    EXPECT_EQ(camera.HeroLookIndex, 0);

    ZombiesScr& zombie = game.Dummy({30, 0, 30});
    game.Get<Match>().HeroZombObj = zombie.Self();
    game.Step(3);
    EXPECT_LT(glm::distance(camera.Position(), zombie.Position() + offset), 0.01F);
}

TEST(Camera, AnObstacleFadesOnlyWhileItHidesTheHero) {
    TrainingGround game;
    Object& stores = game.Find("Stores");
    Object& more = game.GetWorld().Instantiate(stores, stores.Position() + Vec3(-12, 0, 0));
    const auto opacity = [](Object& obstacle) { return obstacle.Require<MeshRenderer>().ShownMaterial().Tint.a; };
    const auto stand_behind = [&](const Object& obstacle) {
        // The hero is moved 7 units along z from the obstacle, where it comes between him and the
        // camera.
        game.Hero().Self().SetPosition(obstacle.Position() + Vec3(0, 0, 7));
        game.StepSeconds(0.5F);
    };
    stand_behind(stores);
    EXPECT_FLOAT_EQ(opacity(stores), 0.3F);
    stand_behind(more);
    EXPECT_FLOAT_EQ(opacity(stores), 1);
    EXPECT_FLOAT_EQ(opacity(more), 0.3F);
    // Standing behind himself moves the hero 7 units further each time, so after two calls he is
    // 21 units from the obstacle and in plain view.
    stand_behind(game.Hero().Self());
    stand_behind(game.Hero().Self());
    EXPECT_FLOAT_EQ(opacity(more), 1);
}

TEST(Night, PutsOutTheSunAndLightsTheLampUnlessThePlayerSeesInTheDark) {
    TrainingGround dark({.aims_automatically = true, .option = &RoomSettings::IsNight});
    const auto& stores = dark.Find("Stores").Require<MeshRenderer>();
    EXPECT_EQ(Light::Sun(dark.GetWorld())->intensity, 0);
    EXPECT_TRUE(dark.Hero().LightObj->IsActive());
    // In the dark the stick for aiming is offered although this player aims automatically. The
    // owl, who sees at night, gets none below.
    EXPECT_TRUE(dark.CanTap("AimStick"));
    EXPECT_FALSE(stores.IsBaked());
    LightmapSwitcher::SetDay(dark.GetWorld());
    EXPECT_TRUE(stores.IsBaked());

    TrainingGround owl({.head = Head::Owl, .aims_automatically = true, .option = &RoomSettings::IsNight});
    EXPECT_EQ(Light::Sun(owl.GetWorld())->intensity, 2);
    EXPECT_FLOAT_EQ(Ambience::Of(owl.GetWorld()).SkyColor.r, 0.39F);
    EXPECT_FALSE(owl.Has("AimStick"));
}

TEST(Decorations, FairyLightsAlternateOrGoOutOneByOne) {
    for (const bool is_random : {false, true}) {
        TestGame game({.scene = ""});
        Object& tree = game.GetWorld().Create("Tree");
        for (int lamp = 0; lamp < 4; ++lamp) game.GetWorld().Create("Lamp", &tree);
        tree.AddComponent<ChristmasTreeScr>().IsRandom = is_random;
        const auto lit = [&] {
            std::string pattern;
            for (const Object* lamp : tree.Children()) pattern += lamp->IsActive() ? 'x' : '.';
            return pattern;
        };
        game.Step();
        EXPECT_EQ(lit(), is_random ? "xxxx" : "x.x.");
        // Random lamps start all lit and must all be out within 0.45 seconds, while the others
        // swap their pattern within 1.4 seconds.
        EXPECT_TRUE(game.StepUntil([&] { return lit() == (is_random ? "...." : ".x.x"); }, is_random ? 0.45F : 1.4F));
    }
}

}  // namespace
}  // namespace holdout
