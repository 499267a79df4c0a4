/*
 * Puts pets into a one-player training ground and watches how each keeps up with its hero. The
 * tests move or destroy the hero, let the game run, then read the pet's animation, position and
 * blocked counter. Each pet gets a PetYard of its own, so no position or timer carries over from
 * one to the next.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/state/catalogue.h"
#include "game/state/index/layer.h"
#include "tests/abilities/pets/pet_yard.h"

namespace holdout {
namespace {

constexpr float kAtHeel = 9;

TEST(Following, EveryPetWalksAfterItsHeroAndRestsBesideIt) {
    for (int index = 0; index < kPetCount; ++index) {
        SCOPED_TRACE(index);
        const auto pet = static_cast<Pet>(index);
        PetYard game(pet);
        game.Axis("Horizontal1", 1);
        game.StepSeconds(1.5F);
        EXPECT_TRUE(game.Animal().anim->IsIn("WalkAnim"));
        game.Axis("Horizontal1", 0);
        game.StepSeconds(2);
        EXPECT_TRUE(game.Animal().anim->IsIn("IdleAnim"));
        EXPECT_LT(game.DistanceToAnimal(), kAtHeel);
        EXPECT_NEAR(game.Animal().Position().y, pet == Pet::Bat ? 8 : 0, 0.1);
        // The button is there exactly for pets with a spell time above zero in the catalogue; the
        // three pets on the next line have a countdown.
        EXPECT_EQ(game.Has(kPetButton), game.Get<Catalogue>().petSpellTimers[pet] > 0);
        EXPECT_EQ(game.Has("Countdown"), pet == Pet::Hen || pet == Pet::Robot || pet == Pet::Lamb);
    }
}

TEST(Following, APetFindsItsWayRoundALongWall) {
    for (const Pet pet : {Pet::Dog, Pet::Bat}) {
        PetYard game(pet);
        Object& wall = game.GetWorld().Create("Wall");
        wall.SetLayer(Layer::Obstacles);
        wall.SetPosition({0, 5, 14});
        // Centred at height 5 and 10 tall, the wall reaches from 0 to 10, so it also bars the bat,
        // which flies at 8.
        wall.AddComponent<BoxCollider>().Size = {44, 10, 2};
        game.Hero().Self().SetPosition({0, 0, 32});

        game.StepSeconds(1);
        EXPECT_LT(game.Animal().Position().z, 14) << "the wall stops it";
        EXPECT_TRUE(game.StepUntil([&] { return game.DistanceToAnimal() < kAtHeel; }));
    }
}

TEST(Following, APetCountsTheStepsThatItIsBlockedAndNotTheWallsThatBlockIt) {
    PetYard game(Pet::Dog);
    // Two walls in the same place touch the pet together. A count of contacts would rise by 10 in
    // five steps, a count of steps by 5.
    for (int layer = 0; layer < 2; ++layer) {
        Object& wall = game.GetWorld().Create("Wall");
        wall.SetLayer(Layer::Obstacles);
        wall.SetPosition({0, 5, 14});
        wall.AddComponent<BoxCollider>().Size = {44, 10, 2};
    }
    game.Hero().Self().SetPosition({0, 0, 32});
    ASSERT_TRUE(game.StepUntil([&] { return game.Animal().borderCollisionCounter > 0; }, 3));
    const int blocked = game.Animal().borderCollisionCounter;
    game.Step(5);
    EXPECT_EQ(game.Animal().borderCollisionCounter - blocked, 5);
}

TEST(Following, APetAndItsCountdownGoWithTheOwner) {
    PetYard game(Pet::Hen);
    game.GetWorld().Destroy(game.Hero().Self());
    game.Step(3);
    EXPECT_EQ(game.Count<PetScript>(), 0);
    EXPECT_FALSE(game.Has("Countdown"));
}

TEST(Following, TheCherubRevivesOnceAndStaysAwayAfterARestart) {
    PetYard game(Pet::Cherub);
    // Stored before the hero falls, so that the None read after the restart cannot come from a pet
    // that was never stored.
    game.Get<Progress>().Store(&Progress::PetIndex);
    game.Hero().Hp = 0;
    game.StepSeconds(1.5F);
    EXPECT_FALSE(game.Hero().IsDie);
    EXPECT_EQ(game.Count<PetScript>(), 0);
    game.KillAndRestart();
    EXPECT_EQ(game.Get<Progress>().PetIndex, Pet::None);
}

}  // namespace
}  // namespace holdout
