/*
 * Plays the farm level through its own buttons and objects: buying, watering, harvesting, saving,
 * and the waves that the player's wealth attracts. Farmer loads the level when it is built. A test
 * that restarts the game has to call Enter again and look its objects up anew, since references
 * from before the restart belong to the old world. Values needed afterwards are therefore copied
 * first.
 */
#include <gtest/gtest.h>

#include "engine/graphics/mesh_renderer.h"
#include "game/state/match.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/farm/sheep_scr.h"
#include "game/world/farm/zomb_farm_spawn_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/heroes/piggy_bank.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

class Farmer : public TestGame {
public:
    Farmer() { Enter(); }

    void Enter() {
        Load("LevelFarm");
        StepSeconds(0.3F);
    }
    // This is the live stock of the match, so tests can read it and also assign to it.
    Money& Stock() const { return Get<Match>().Money; }
    void StandAt(Vec3 place) {
        LocalHero(GetApp())->Self().SetPosition(place);
        StepSeconds(0.3F);
    }
    void Buy(int tab, const std::string& entry) {
        Tap("ShopBt");
        StepSeconds(0.3F);
        Tap("ShopTab" + std::to_string(tab));
        Tap(entry);
        Tap("BuyBt");
        StepSeconds(0.3F);
        // Not every purchase has to be placed, so the button is tapped only if it appears.
        if (Has("PlaceBt")) Tap("PlaceBt");
        StepSeconds(0.3F);
    }
};

TEST(Farm, GrowsFromNothingUntilASheepTakesOverAndSurvivesACrash) {
    Farmer game;
    game.StandAt({-30, 0, -50});
    game.Buy(3, "BuyFarmWell");
    game.StandAt({0, 0, -42});
    game.Buy(1, "BuyPlotWheat");
    ASSERT_EQ(game.Count<ItemScr>(), 2);
    const auto& plot = game.First<FarmScr>();
    const int yield = plot.MoneyGet[Resource::Coins];

    game.StandAt({0, 0, -35});
    // Without water in stock a dry plot offers nothing to do.
    EXPECT_FALSE(game.Has("TakeBt"));
    game.StandAt({-30, 0, -45});
    game.Tap("TakeBt");
    EXPECT_EQ(game.Stock()[Resource::Water], 1);
    game.StandAt({0, 0, -35});
    game.StepSeconds(plot.GrowTime);
    // The full growing time has passed, but a plot without water does not grow at all.
    EXPECT_EQ(plot.GrowTimeCur, 0);
    game.Tap("TakeBt");
    ASSERT_TRUE(game.StepUntil([&] { return game.Has("TakeBt"); }));
    game.StepSeconds(0.3F);
    game.Tap("TakeBt");
    // Comparing the whole stock also shows that the unit of water is spent and that the two
    // purchases left no coins over.
    EXPECT_EQ(game.Stock(), Money::Of(Resource::Coins, yield));

    game.Stock() = {{120, 2}};
    game.Buy(3, "BuySheep");
    // The sheep uses up the 120 coins, so a balance of exactly one yield means that it has watered
    // and harvested once on its own.
    ASSERT_TRUE(game.StepUntil([&] { return game.Stock()[Resource::Coins] == yield; }, 30));
    ASSERT_TRUE(game.StepUntil([&] { return plot.IsHasWater; }));
    game.StepSeconds(2);
    const float grown = plot.GrowTimeCur;

    game.KillAndRestart();
    game.Enter();
    EXPECT_EQ(game.Stock(), Money::Of(Resource::Coins, yield));
    EXPECT_EQ(game.Count<SheepScr>(), 1);
    EXPECT_EQ(game.Count<ItemScr>(), 2);
    // The match cannot be exact, because Enter itself runs the game for 0.3 seconds after loading.
    EXPECT_NEAR(game.First<FarmScr>().GrowTimeCur, grown, 1);
    game.Tap("ShopBt");
    game.Step();
    // The restored well and sheep count towards the prices, which are those for buying a second
    // one.
    EXPECT_EQ(game.Find("BuyFarmWell").Require<ItemBuyScr>().CostArray[Resource::Coins], 300);
    EXPECT_EQ(game.Find("BuySheep").Require<ItemBuyScr>().CostArray[Resource::Coins], 600);
}

TEST(Farm, APlotRestoredRipeLooksRipe) {
    Farmer game;
    game.Spawn("PlotPumpkin", {20, 0, -40}).Require<FarmScr>().IsHasWater = true;
    game.StepSeconds(35);
    game.Restart();
    game.Enter();
    const auto& plot = game.First<FarmScr>();
    EXPECT_TRUE(plot.IsReady);
    EXPECT_EQ(plot.ModelsForMatObjs[0]->Require<MeshRenderer>().SharedMaterial(), plot.CompletedMat);
    EXPECT_EQ(plot.GrowObjs[0]->LocalScale(), Vec3(1));
}

TEST(Farm, AFavouriteCostsWhatItsSourceCostsAsPlotsAndWellsAreBuilt) {
    Farmer game;
    game.Spawn("PlotCarrot", {20, 0, -40});
    game.Tap("ShopBt");
    game.StepSeconds(0.3F);
    game.Tap("ShopTab1");
    game.Hold("BuyPlotCarrot", 1.1F);
    game.Tap("ShopTab3");
    game.Hold("BuyFarmWell", 1.1F);
    // These are built after the favourites were made, so each copy has to keep following its
    // source's price instead of the one it was made with.
    game.Spawn("PlotCarrot", {30, 0, -40});
    game.Spawn("FarmWell", {-20, 0, -40});
    game.Tap("ShopTab4");
    game.Step(2);
    const auto coins = [&](const std::string& entry) {
        return game.Find(entry).Require<ItemBuyScr>().CostArray[Resource::Coins];
    };
    EXPECT_EQ(coins("BuyPlotCarrot(Clone)"), 75);
    EXPECT_EQ(coins("BuyFarmWell(Clone)"), 300);
}

TEST(Farm, WhatIsSavedWhileItDropsComesBackOnTheGround) {
    Farmer game;
    game.Spawn("FarmWell", {20, 0, -40});
    game.Step(2);
    game.Call("GeneralObj", "GeneralScr", "Surrend");
    game.Restart();
    game.Enter();
    // The height of 0 is the point: the well was saved only two steps after it was spawned, while
    // still above the ground.
    EXPECT_EQ(game.First<ItemScr>().Position(), Vec3(20, 0, -40));
}

TEST(Farm, ThePiggyBankPaysAFifthOfAllHarvestsWithinItsLimits) {
    Farmer game;
    const auto coins_with = [&](Resource resource, int harvest) {
        // Each call adds another plot, so the harvests pile up from one check to the next.
        game.Spawn("PlotWheat", {20, 0, -40}).Require<FarmScr>().MoneyGet = Money::Of(resource, harvest);
        return PiggyBankCoins(*LocalHero(game.GetApp()));
    };
    EXPECT_EQ(coins_with(Resource::Coins, 3), 10);
    EXPECT_EQ(coins_with(Resource::Coins, 1000), 200);
    // The fifth is rounded down for each resource before gems are turned into coins: 4 / 5 gives
    // no gem, so the 1003 coins still yield 200. The fifth gem then adds 30000, and ten gems would
    // give 60200, which is cut to 50000.
    EXPECT_EQ(coins_with(Resource::Gems, 4), 200);
    EXPECT_EQ(coins_with(Resource::Gems, 1), 30200);
    EXPECT_EQ(coins_with(Resource::Gems, 5), 50000);
}

/// A plot keeps its water until its harvest, so a sheep holds on to no plot that it is sent to water.
TEST(Sheep, AreSentAgainEachSecondToTheNearestPlotThatNeedsThem) {
    Farmer game;
    // Five units are enough for both plots, so a lack of water cannot explain a dry one.
    game.Stock()[Resource::Water] = 5;
    const auto& far = game.Spawn("PlotWheat", {20, 0, -40}).Require<FarmScr>();
    const Object& walker = game.Spawn("Sheep", {-10, 0, -40});
    game.StepSeconds(1.2F);
    ASSERT_GT(walker.Position().x, -10) << "on its way";
    // The new plot lies 4 units behind the walker, on the side away from its first goal.
    const auto& near = game.Spawn("PlotWheat", walker.Position() + Vec3(-4, 0, 0)).Require<FarmScr>();
    game.Spawn("Sheep", {20, 0, -36});
    game.StepSeconds(2.5F);
    EXPECT_TRUE(near.IsHasWater) << "the walker turns back for a nearer plot";
    EXPECT_TRUE(far.IsHasWater) << "and another sheep takes the plot it left";
}

TEST(FarmSpawner, SizesItsWavesByTheFourthRootOfAWealthThatNeverWraps) {
    struct Case {
        Money stock;
        int rounds;
        int zombies;
    };
    for (const Case& each : {Case{{{19}}, 0, 0}, Case{{{100}}, 2, 4}, Case{Money::Of(Resource::Gems, 1), 8, 10},
                             Case{Money::Of(Resource::Gems, 300000), 10, 15}}) {
        Farmer game;
        game.Stock() = each.stock;
        auto& spawner = game.First<ZombFarmSpawnScr>();
        spawner.CurTimer = 0;
        // With the timer at zero the wave is due in the next step, so no test has to wait for it.
        spawner.CurTimeBetweenWaves = spawner.TimeBetweenWaves;
        game.Step();
        EXPECT_EQ(spawner.CountSpawns, each.rounds);
        game.StepSeconds(3.1F);
        EXPECT_EQ(game.Count<ZombiesScr>(), each.zombies);
        EXPECT_EQ(spawner.IsWave, each.zombies > 0);
    }
}

TEST(FarmSpawner, SendsOnlyTheBotsThatTheWealthTemptsAndNotTwiceRunning) {
    Farmer game;
    auto& spawner = game.First<ZombFarmSpawnScr>();
    spawner.SpawnZombieHero();
    EXPECT_EQ(game.Count<ZombiesScr>(), 0);
    game.Stock()[Resource::Coins] = 20000;
    // The counts are running totals: the first call sends two, the second is skipped and the third
    // sends two more.
    for (const int expected : {2, 2, 4}) {
        spawner.SpawnZombieHero();
        EXPECT_EQ(game.Count<ZombiesScr>(), expected);
    }
}

}  // namespace
}  // namespace holdout
