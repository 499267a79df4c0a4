/*
 * Plays the build shop inside a match and follows the player's stock through buying, placing,
 * cancelling and removing. BuyBt takes the price at once and leaves a ghost that carries its cost;
 * PlaceBt turns the ghost into an ItemScr, and CancelBt pays the cost back. Builder wraps these
 * taps, so that most tests come down to comparing Money before and after. The last test calls the
 * price functions directly, without a game.
 */
#include <gtest/gtest.h>

#include "engine/ui/inspection.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/ui/shop/shop_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/placement.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

constexpr Money kRich{{1000, 1000, 1000, 1000, 1000, 0}};

/// A rich player in a match that pays no income, so that every change of the stock is the shop's.
class Builder : public TrainingGround {
public:
    explicit Builder(const Outfit& outfit = {}) : TrainingGround(outfit) {
        SetField("GeneralObj", "GeneralScr", "MaxTimer1", DataNode::OfInteger(1000000));
        Stock() = kRich;
    }

    Money& Stock() const { return Get<Match>().Money; }
    // Taps ShopBt only while the shop is closed, so calls can follow one another. The 0.3 seconds
    // outlast the fifth of a second that the favourites take to appear after the first opening.
    void OpenTab(int tab) {
        if (!Has("BuildShop")) Tap("ShopBt");
        StepSeconds(0.3F);
        Tap("ShopTab" + std::to_string(tab));
    }
    // Does not check that the sale went through: a refused purchase returns in the same way, and
    // the caller must look at the stock or the ghosts.
    void Buy(int tab, const std::string& entry) {
        OpenTab(tab);
        ScrollTo(entry);
        Tap(entry);
        Tap("BuyBt");
        StepSeconds(0.3F);
    }
    Money PriceOf(const std::string& entry) const { return Find(entry).Require<ItemBuyScr>().CostArray; }
};

TEST(BuildShop, BuysPlacesIsRefusedOnATakenSpotCancelsAndRemoves) {
    Builder game;
    game.Buy(0, "BuyTurret1");
    const Money after_one = game.Stock();
    // The turret costs 25 coins and 50 wood, paid at BuyBt, before it has a place.
    EXPECT_EQ(after_one, (Money{{975, 950, 1000, 1000, 1000, 0}}));
    // What it took flies off the panel's rows: the coins and the wood, and nothing else.
    EXPECT_TRUE(game.Has("SpentCoins(Clone)"));
    EXPECT_TRUE(game.Has("SpentWood(Clone)"));
    EXPECT_FALSE(game.Has("SpentStone(Clone)"));
    game.Tap("PlaceBt");
    game.StepSeconds(0.3F);
    ASSERT_EQ(game.Count<ItemScr>(), 1);
    EXPECT_LT(LengthSquared(game.First<ItemScr>().Position() - Vec3(0, 0, 12)), 0.1);
    EXPECT_FALSE(game.Has("BuildBar"));

    game.Buy(0, "BuyBarricade2");
    game.Tap("PlaceBt");
    EXPECT_EQ(game.Count<ItemScr>(), 1);
    game.Tap("CancelBt");
    // The refused barricade was still a ghost, so its cost comes back, while the placed turret
    // stays paid.
    EXPECT_EQ(game.Stock(), after_one);

    game.OpenTab(0);
    game.Tap("RemoveBt");
    game.StepSeconds(0.3F);
    game.Tap("PlaceBt");
    game.Step();
    EXPECT_EQ(game.Count<ItemScr>(), 0);
    // Removing a placed item refunds nothing. The bar also stays up afterwards, unlike after
    // placing a purchase.
    EXPECT_EQ(game.Stock(), after_one);
    EXPECT_TRUE(game.Has("BuildBar"));
}

TEST(BuildShop, NoOrderOfBuyingCancellingAndReopeningChangesWhatThePlayerHas) {
    Builder game;
    // PlaceBt is left out on purpose of the check below: without it no money can turn into an
    // item, so the stock plus the cost of the ghosts must equal kRich after any round. ShopBt and
    // BuyBt stand twice to be picked twice as often.
    const std::array<std::string, 9> buttons{"ShopBt", "ShopBt",   "BuyBarricade3", "BuyTurret2", "BuyBt",
                                             "BuyBt",  "CancelBt", "RemoveBt",      "CloseShopBt"};
    Random random(5);
    int purchases = 0;
    for (int round = 0; round < 600; ++round) {
        const std::string& button = random.Pick(buttons);
        if (game.Has(button) && game.CanTap(button)) game.Tap(button);
        // A free item brings a ghost too; cancelling it must not pay out a price that was never
        // taken.
        if (round % 50 == 0) Placement::Of(game.GetWorld())->OfferFree(Item::Mine1);
        game.Step(random.Range(0, 8));
        Money owned = game.Stock();
        for (const GhostItemScr& ghost : game.GetWorld().All<GhostItemScr>()) owned += ghost.Cost;
        ASSERT_EQ(owned, kRich) << round;
        // Counts rounds in which a ghost holds money, not single purchases. Without it the test
        // would also pass if nothing were ever bought.
        purchases += game.Stock() != kRich ? 1 : 0;
    }
    EXPECT_GT(purchases, 10);
}

TEST(BuildShop, OneKeyBuysAndOnlyItsNextPressPlaces) {
    Builder game;
    game.OpenTab(0);
    game.Tap("BuyTurret1");
    // The key is held for half a second, and the hold that buys must not run on into placing.
    game.PressKey(Key::Space, 0.5F);
    game.StepSeconds(0.3F);
    EXPECT_EQ(game.Count<GhostItemScr>(), 1);
    game.PressKey(Key::Space);
    EXPECT_EQ(game.Count<ItemScr>(), 1);
}

TEST(BuildShop, APlayerWhoTurnsZombieIsNotLeftWithThePlaceBar) {
    Builder game;
    game.Buy(0, "BuyTurret1");
    game.Call("GeneralObj", "GeneralScr", "BeZombie");
    EXPECT_FALSE(game.Has("BuildBar"));
}

TEST(BuildShop, SellsNothingThatCannotBePaidAndEachWeaponOnce) {
    Builder game;
    // The 40 coins would cover the turret's 25, but there is no wood for its 50, so the whole sale
    // is refused.
    game.Stock() = Money::Of(Resource::Coins, 40);
    game.Buy(0, "BuyTurret1");
    EXPECT_EQ(game.Count<GhostItemScr>(), 0);

    game.Buy(2, "BuyWeapon1");
    game.Buy(2, "BuyWeapon1");
    EXPECT_TRUE(game.Hero().WeaponAt(1)->IsBuyed);
    // The weapon costs 15, taken once from 40; a second charge would leave 10.
    EXPECT_EQ(game.Stock()[Resource::Coins], 25);
    EXPECT_TRUE(game.Has("BuildShop"));
}

TEST(BuildShop, AnAmountBelowZeroInAPriceIsFreeAndPaysNothing) {
    Builder game;
    for (ItemBuyScr& entry : game.GetWorld().All<ItemBuyScr>(Hidden::Include)) {
        if (entry.Self().Name() == "BuyTurret1") entry.CostArray = {{-50, 25}};
    }
    game.Buy(0, "BuyTurret1");
    // The price of -50 coins and 25 wood takes the wood and leaves the coins at 1000, not 1050.
    // Cancelling has to match: it returns 25 wood and takes no coins.
    EXPECT_EQ(game.Stock(), (Money{{1000, 975, 1000, 1000, 1000, 0}}));
    game.Tap("CancelBt");
    EXPECT_EQ(game.Stock(), kRich);
}

TEST(BuildShop, SnapsAFactoryToTheGrid) {
    Builder game;
    game.Hero().Self().SetPosition({7.9F, 0, 1});
    game.Buy(1, "BuyWoodFactory");
    game.Tap("PlaceBt");
    game.StepSeconds(0.3F);
    EXPECT_EQ(game.First<ItemScr>().Position(), Vec3(5, 0, 10));
}

TEST(BuildShop, ACyborgBuildsTheBestTurretWhileItHasTheHealth) {
    Builder game({.head = Head::Cyborg});
    // The hero moves 20 units so that the second turret does not meet the spot taken by the first.
    for (const float x : {0.0F, 20.0F}) {
        game.Hero().Self().SetPosition({x, 0, 0});
        game.Buy(0, "BuyTurret1");
        game.Tap("PlaceBt");
    }
    EXPECT_TRUE(game.Has("Turret3(Clone)") && game.Has("Turret1(Clone)"));
    // The first build gives Turret3 and costs half the health; at half health the second gives the
    // plain Turret1 and costs none.
    EXPECT_EQ(game.Hero().Hp, game.Hero().MaxHp / 2);
}

TEST(BuildShop, AFavouriteCostsWhatItsSourceCostsEvenFromATabNeverShown) {
    Builder game({.head = Head::Lumberjack, .option = &RoomSettings::IsAllExpensive});
    game.Get<Preferences>().SetInt("FavoriteItem4", 1);
    game.Get<Preferences>().SetInt("FavoriteItem5", 1);
    // Tab 1, which holds the sources, has not been shown yet when the copies' prices are read.
    game.OpenTab(4);
    EXPECT_EQ(game.PriceOf("BuyStoneFactory(Clone)"), (Money{{60, 100, 0, 0, 0, 0}}));
    EXPECT_EQ(game.PriceOf("BuyWoodFactory(Clone)"), Money::Of(Resource::Coins, 20));

    // A hold of 0.9 seconds is too short to drop a favourite and one of 1.1 is enough; the star on
    // the source entry goes with it.
    game.Hold("BuyWoodFactory(Clone)", 0.9F);
    game.Hold("BuyStoneFactory(Clone)", 1.1F);
    EXPECT_FALSE(game.Has("BuyStoneFactory(Clone)"));
    EXPECT_EQ(game.Get<Preferences>().GetInt("FavoriteItem4"), 0);
    game.OpenTab(1);
    EXPECT_FALSE(game.Has("BuyStoneFactory/Star"));
    EXPECT_TRUE(game.Has("BuyWoodFactory/Star"));
}

TEST(BuildShop, TheFavouritesComeAFifthOfASecondAfterTheShopFirstOpens) {
    Builder game;
    game.Get<Preferences>().SetInt("FavoriteItem4", 1);
    game.Tap("ShopBt");
    // Selected directly because OpenTab waits 0.3 seconds, which would already be past the moment
    // under test.
    game.First<ShopScr>().SelectTab(ShopScr::kFavorites);
    game.Step();
    EXPECT_FALSE(game.Has("BuyStoneFactory(Clone)"));
    game.StepSeconds(0.2F);
    EXPECT_TRUE(game.Has("BuyStoneFactory(Clone)"));
}

TEST(BuildShop, WhatTheRoomHidesStaysHiddenAmongTheFavourites) {
    Builder game({.option = &RoomSettings::IsOnlySawmill});
    game.Get<Preferences>().SetInt("FavoriteItem4", 1);
    game.OpenTab(4);
    EXPECT_FALSE(game.Has("BuyStoneFactory(Clone)"));
    EXPECT_TRUE(game.Has("NoFavourites"));
}

TEST(BuildShop, EveryEntryIsDescribedWithoutCutOffTextInEveryLanguage) {
    for (const char* language : {"en", "ru", "pt"}) {
        for (const char* level : {"Level100", "LevelFarm"}) {
            TestGame game({.language = language});
            std::ranges::fill(game.Get<Progress>().IsCardBuyed, 1);
            game.Get<GameData>().GameRoomSettings.IsNight = true;
            game.Load(level);
            game.Tap("ShopBt");
            game.StepSeconds(0.3F);
            for (int tab = 0; tab < 4; ++tab) {
                game.Tap("ShopTab" + std::to_string(tab));
                EXPECT_TRUE(game.Has("Hint" + std::to_string(tab)));
                EXPECT_EQ(FindTextFaults(game.GetApp()), std::vector<std::string>()) << language << tab;
                // Without Hidden::Include this visits just the entries of the open tab. The step
                // after SelectItem lets the description change before its text is checked.
                for (ItemBuyScr& entry : game.GetWorld().All<ItemBuyScr>()) {
                    entry.SelectItem();
                    game.Step();
                    EXPECT_EQ(FindTextFaults(game.GetApp()), std::vector<std::string>())
                        << language << entry.Self().Name();
                }
            }
        }
    }
}

TEST(Prices, GrowWithoutWrappingAndTurnMillionsIntoGems) {
    const Money hundred = Money::Of(Resource::Coins, 100);
    EXPECT_EQ(SheepPrice(hundred, 2)[Resource::Coins], 2500);
    EXPECT_EQ(SheepPrice(hundred, 60)[Resource::Coins], std::numeric_limits<int>::max());
    // Agrees with 100 * (1 + 5 * 2) = 1100. With the same growth a free item counts as one coin
    // and costs 11, but without growth it stays free. Results too large for an int stop at its
    // maximum.
    EXPECT_EQ(GrownPrice(hundred, 5, 2)[Resource::Coins], 1100);
    EXPECT_EQ(GrownPrice({}, 5, 0), Money());
    EXPECT_EQ(GrownPrice({}, 5, 2)[Resource::Coins], 11);
    EXPECT_EQ(GrownPrice(Money::Of(Resource::Coins, 500000000), 5, 9)[Resource::Coins],
              std::numeric_limits<int>::max());
    // Here 20000000 coins become 200 gems, 100000 for each, and 5000000 stay coins. The discount
    // below takes a fifth and rounds down: 15 gives 12, and 7 gives 5.6, so 5.
    EXPECT_EQ(WithCoinsAsGems(Money::Of(Resource::Coins, 25000000)), (Money{{5000000, 0, 0, 0, 0, 200}}));
    EXPECT_EQ(DiscountedPrice({{15, 7}}, Item::Turret1, Head::Mechanic), (Money{{12, 5}}));
    EXPECT_EQ(PriceText(1500, PriceStyle::Tenths), "1.5K");
    EXPECT_EQ(PriceText(1500, PriceStyle::Thousands), "1K");
}

}  // namespace
}  // namespace holdout
