/*
 * Checks when the pet button is open and what a press spends, stepping the simulated game to
 * either side of a change. Presses go through the key or a tap, so the button's own conditions
 * apply.
 */
#include "engine/ui/text.h"
#include "tests/abilities/pets/pet_yard.h"

namespace holdout {
namespace {

TEST(PetButton, OpensAfterAThirdOfTheCooldownAndThenWaitsForAllOfIt) {
    PetYard game(Pet::Dog);
    const ZombiesScr& zombie = game.Dummy({0, 0, 20});
    game.StepSeconds(5);
    EXPECT_FALSE(game.IsButtonOn());
    game.StepSeconds(1);
    game.PressKey(Key::C);
    EXPECT_EQ(PetYard::HarmTo(zombie), 80);

    // The bite came after about 6 seconds. The full wait then ends between 18.5 and 20.1 seconds
    // later, and an early press does not bite.
    game.StepSeconds(18.5F);
    EXPECT_EQ(game.Find("PetSpellBt/Reload").Require<Text>().Value, "1");
    game.PressKey(Key::C);
    EXPECT_EQ(PetYard::HarmTo(zombie), 80);
    game.StepSeconds(1.6F);
    EXPECT_TRUE(game.IsButtonOn());
    EXPECT_FALSE(game.Has("PetSpellBt/Reload"));
}

TEST(PetButton, TotemsHurryTheCooldown) {
    PetYard game(Pet::Dog);
    game.Hero().totemsInRangeList.assign(3, game.Hero().Self());
    UsePet(game);
    game.StepSeconds(10);
    // Without totems at least 8.5 seconds would be left, going by the test above.
    EXPECT_NEAR(game.First<PetSpellScript>().currentSpellTimer, 4, 0.1);
}

TEST(PetButton, ACurseBlocksAReadyPetButNotTheFoxWhichLiftsIt) {
    for (const Pet pet : {Pet::Bee, Pet::Fox}) {
        PetYard game(pet);
        game.StepSeconds(10);
        ASSERT_TRUE(game.IsButtonOn());
        game.Hero().TimeProklyt = 60;
        game.Step();
        EXPECT_EQ(game.Has("PetSpellBt/Curse"), pet == Pet::Bee);
        game.PressKey(Key::C);
        EXPECT_EQ(game.Hero().IsCursed(), pet == Pet::Bee);
        game.StepSeconds(1);
        // The refused press cost the bee nothing, while the fox spent its use on lifting the
        // curse.
        EXPECT_EQ(game.IsButtonOn(), pet == Pet::Bee) << "only the fox was used";
    }
}

TEST(PetButton, TheDinoTradesOnlyWhileThereIsWood) {
    PetYard game(Pet::Dino);
    game.StepSeconds(6);
    for (const int wood : {99, 100, 99, 130}) {
        game.Stock(Resource::Wood) = wood;
        game.Step();
        EXPECT_EQ(game.IsButtonOn(), wood >= 100);
    }
    const int coins = game.Stock(Resource::Coins);
    // The loop ended on 130 wood: the trade takes 100 and gives 30 coins.
    game.Tap(kPetButton);
    EXPECT_EQ(game.Stock(Resource::Wood), 30);
    EXPECT_EQ(game.Stock(Resource::Coins), coins + 30);
}

TEST(PetButton, ADeadHerosPressSpendsNothing) {
    PetYard game(Pet::Dog);
    game.Hero().Hp = 0;
    UsePet(game);
    // Still ready, so the press started no cooldown.
    EXPECT_EQ(game.First<PetSpellScript>().currentSpellTimer, PetSpellScript::kReady);
}

}  // namespace
}  // namespace holdout
