/*
 * Puts a host and two guests on one farm and checks that requests which cross on the line take
 * effect once for everybody. Index 0 is the host, 1 and 2 are the guests, and each game holds its
 * own copy of stock, plots and sheep, so the tests compare all three. A test builds its own
 * SharedFarm as a local object, which lets the last one open a new room for each ending. After
 * each action Run must give the messages time to arrive.
 */
#include "game/state/controller.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/farm/sheep_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

/// A host and two guests on the host's farm, over a line slow enough for requests to cross.
class SharedFarm : public TestRoom {
public:
    // The relay is slowed down only after both guests have joined, and the run that follows lets
    // all three settle on the farm.
    SharedFarm() {
        Create({.GlobalGameMode = GlobalGameModeType::Farm});
        Join(2);
        Join(3);
        relay.SetDelay(4, 6);
        Run(1.5F);
    }

    void StandAt(int player, Vec3 place) { OwnHero((*this)[player]).Self().SetPosition(place); }
    // The stock as this one player sees it. A change made here is made on that device alone until
    // the game passes it on.
    Money& StockOf(int player) { return (*this)[player].Get<Match>().Money; }

    /// Both guests press the button in the same frame.
    void GuestsTap(const std::string& button) {
        // Both clicks come before the room runs on, so neither guest can have seen the result of
        // the other's request.
        for (const int guest : {1, 2}) (*this)[guest].Click(button);
        Run(0.5F);
    }

    void GuestsSelect(int tab, const std::string& entry) {
        GuestsTap("ShopBt");
        GuestsTap("ShopTab" + std::to_string(tab));
        GuestsTap(entry);
    }
};

TEST(SharedFarm, TwoGuestsWhoWaterAndHarvestOnePlotAtOnceSpendOneBucketAndArePaidOnce) {
    SharedFarm farm;
    const auto& plot = farm[0].Spawn("PlotWheat", {20, 0, -40}).Require<FarmScr>();
    farm.StockOf(0)[Resource::Water] = 5;
    farm.StandAt(1, {15, 0, -40});
    farm.StandAt(2, {25, 0, -40});
    farm.Run(2);

    farm.GuestsTap("TakeBt");
    EXPECT_TRUE(plot.IsHasWater);
    farm.Run(plot.GrowTime + 2);
    ASSERT_TRUE(farm[1].First<FarmScr>().IsReady && farm[2].First<FarmScr>().IsReady);

    farm.GuestsTap("TakeBt");
    farm.Run(2);
    // Of 5 buckets 4 are left, so two requests used one, and the coins are those of a single
    // harvest.
    const Money after_one_round{{plot.MoneyGet[Resource::Coins], 4}};
    for (const int player : {0, 1, 2}) {
        EXPECT_EQ(farm.StockOf(player), after_one_round) << player;
        EXPECT_FALSE(farm[player].First<FarmScr>().IsReady) << player;
    }
}

TEST(SharedFarm, GuestsDrawWaterForAllAndOfTwoSheepBoughtAtOnceOneIsRefunded) {
    SharedFarm farm;
    farm[0].Spawn("DeepWell", {20, 0, -40});
    farm.StandAt(1, {13, 0, -40});
    farm.Run(2);
    farm[1].Tap("TakeBt");
    farm.Run(1);
    for (const int player : {0, 1, 2}) EXPECT_EQ(farm.StockOf(player)[Resource::Water], 5) << player;

    constexpr int kSheepCoins = 120;
    // Each guest can pay for one sheep. Either request may reach the host first, so the sum is
    // checked: 240 - 120 leaves 120, wherever the refund went.
    for (const int guest : {1, 2}) farm.StockOf(guest)[Resource::Coins] = kSheepCoins;
    farm.GuestsSelect(3, "BuySheep");
    farm.GuestsTap("BuyBt");
    farm.Run(1);
    for (const int player : {0, 1, 2}) EXPECT_EQ(farm[player].Count<SheepScr>(), 1) << player;
    EXPECT_EQ(farm.StockOf(1)[Resource::Coins] + farm.StockOf(2)[Resource::Coins], kSheepCoins);
}

TEST(SharedFarm, AGuestsChickenAddsItsWaterOnce) {
    SharedFarm farm;
    OwnHero(farm[1]).HeadIndex = Head::Chicken;
    // The sound on the other guest's device shows that the chicken's act has come through the host
    // before the stocks are compared.
    farm.Await([&] { return farm[2].TimesPlayed("Chicken") > 0; }, 120);
    farm.Run(1);
    for (const int player : {0, 1, 2}) EXPECT_EQ(farm.StockOf(player)[Resource::Water], 5) << player;
}

TEST(SharedFarm, AGuestsPlotIsPlantedForAllAndTheShopSellsAgainOnceTheHostHasAnswered) {
    SharedFarm farm;
    farm.StandAt(1, {-20, 0, -50});
    farm.StandAt(2, {20, 0, -50});
    farm.GuestsSelect(1, "BuyPlotWheat");
    farm.GuestsTap("BuyBt");
    farm[1].Tap("PlaceBt");
    // The shop stays closed between the request and the host's answer, so a second plot can't be
    // bought meanwhile.
    EXPECT_FALSE(farm[1].Get<Match>().CanFarmBuild);

    farm.Run(1);
    EXPECT_TRUE(farm[1].Get<Match>().CanFarmBuild);
    // The plot lies 15 in front of the guest who placed it, from z -50 to -35. The other guest
    // chose one too but didn't place it.
    for (const int player : {0, 1, 2}) EXPECT_EQ(farm[player].First<FarmScr>().Position(), Vec3(-20, 0, -35)) << player;
}

TEST(SharedFarm, AFallenGuestRisesWithHalfItsHealthAfterThreeQuietSeconds) {
    SharedFarm farm;
    // The zombie keeps the farm from being at peace, so the seconds before it is destroyed don't
    // count as quiet.
    Object& zombie = farm[0].Spawn("ZombieBrute", {90, 0, -6});
    farm.Run(1);
    HeroScr& hero = OwnHero(farm[1]);
    hero.Hp = 0;
    farm.Run(4);
    farm[0].GetWorld().Destroy(zombie);
    farm.Run(2.5F);
    // 2.5 quiet seconds are too few. After 1.5 more there have been 4, past the limit of 3.
    EXPECT_TRUE(hero.IsDie);

    farm.Run(1.5F);
    EXPECT_FALSE(hero.IsDie);
    EXPECT_EQ(hero.Hp, hero.MaxHp / 2);
}

TEST(SharedFarm, AGuestsOwnFarmIsUntouchedHoweverTheVisitEnds) {
    using Ending = void (*)(SharedFarm & farm);
    const std::pair<std::string_view, Ending> endings[] = {
        {"the farm is lost",
         [](SharedFarm& farm) {
             farm[0].Spawn("ZombieBrute", {90, 0, -6});  // In peace the dead rise at once.
             farm.Run(1);
             for (const TestGame& game : farm.games) OwnHero(game).Hp = 0;
         }},
        {"a kick", [](SharedFarm& farm) { farm[0].Get<Controller>().PlayerKick(IdOf(farm[1])); }},
        {"a lost connection", [](SharedFarm& farm) { farm.relay.Cut(farm[1].Get<Transport>()); }},
        {"the host vanishes", [](SharedFarm& farm) { farm.Kill(farm[0]); }},
    };
    FarmSave own;
    // This farm differs from the visited one in money and items, so a save of the host's farm over
    // it would show in the text.
    own.IsSaved = true;
    own.Money = {{777, 3}};
    own.Items.push_back({.kind = Item::PlotMelon, .hp = 100, .is_plot = true});

    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        SharedFarm farm;
        TestGame& guest = farm[1];
        guest.Get<Preferences>().SetString("FarmSave", own.ToJson());
        // Saved before the visit ends, so that the restart below finds it in the storage.
        guest.Get<Preferences>().Save();
        farm[0].Spawn("PlotWheat", {20, 0, -40});
        farm.Run(3);

        end(farm);
        farm.Run(6);
        EXPECT_TRUE(guest.Scene() == SceneName::kTitle || guest.Has("DefeatWindObj") || guest.Has("Disscon1WindObj"));
        guest.Restart();
        EXPECT_EQ(guest.Get<Preferences>().GetString("FarmSave"), own.ToJson());
    }
}

}  // namespace
}  // namespace holdout
