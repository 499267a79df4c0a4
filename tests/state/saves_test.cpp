/*
 * Checks the JSON form of the farm save and of the list of hero saves, in both directions. Stored
 * text is parsed, its fields are compared, and the result is written out again. Damaged text must
 * give no farm save and an empty hero list.
 */
#include <gmock/gmock.h>

#include "game/state/farm_save.h"
#include "game/state/hero_save.h"

namespace holdout {
namespace {

// Compared character by character below, so the order of the keys, the missing spaces and forms
// such as 20.0 all count. Renaming or moving a field breaks the test.
constexpr std::string_view kFarm =
    R"({"IsSaved":true,"HeroHp":61.5,"Money":[1,2,3,4,5,6],"IsWeaponBuyed":[true,false],"WeaponSelected":1,)"
    R"("CountSheeps":2,"CountSpawns":9,"CurTimeBetweenWaves":0.1,"CurTimer":20.0,"HeroSpawnTimer":3.0,)"
    R"("ItemsIdx":[31],"ItemsHp":[40.0],"ItemsPos":[{"x":5.0,"y":0.0,"z":-10.0}],)"
    R"("ItemsRot":[{"x":0.0,"y":1.0,"z":0.0,"w":0.0}],"ItemsIsFarm":[true],"ItemsFarmIsReady":[false],)"
    R"("ItemsFarmIsHasWater":[true],"ItemsFarmGrowTimeCur":[7.25],)"
    R"("ZombiesIdx":[],"ZombiesHp":[],"ZombiesPos":[],"ZombiesRot":[]})";

TEST(FarmSave, KeepsItsStoredFormToTheLetter) {
    const std::optional<FarmSave> save = FarmSave::FromJson(kFarm);
    // Stops here if there is no item, since the lines below read the first one.
    ASSERT_TRUE(save && save->Items.size() == 1);
    EXPECT_EQ(save->Items[0].kind, Item::PlotWheat);
    EXPECT_TRUE(save->Items[0].has_water);
    EXPECT_EQ(save->Items[0].position, Vec3(5, 0, -10));
    EXPECT_EQ(save->ToJson(), kFarm);
}

TEST(FarmSave, ReadsListsAsFarAsTheyAgree) {
    const std::string point = R"({"x":0,"y":0,"z":0,"w":1})";
    const std::string points = "[" + point + "," + point + "," + point + "]";
    // Zombies are spread over parallel lists of 3, 2, 3 and 3 entries, so two are complete and the
    // third is dropped. The item has a kind but no other list, which leaves none. Money with a
    // single entry fills the coins alone.
    const std::optional<FarmSave> save =
        FarmSave::FromJson(R"({"Money":[8],"ItemsIdx":[1],"ZombiesIdx":[5,6,7],"ZombiesHp":[1,2],"ZombiesPos":)" +
                           points + R"(,"ZombiesRot":)" + points + "}");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Money, Money::Of(Resource::Coins, 8));
    EXPECT_TRUE(save->Items.empty());
    ASSERT_EQ(save->Zombies.size(), 2U);
    EXPECT_EQ(save->Zombies[1].kind, Dop::Runner);
    EXPECT_EQ(save->Zombies[1].hp, 2);
}

TEST(Saves, WhatDoesNotParseCountsAsNone) {
    // Well-formed JSON, but nested 100,000 deep, which could exhaust the stack of a reader that
    // calls itself for each level.
    const std::string bottomless = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         {std::string("-"), std::string(), std::string("[1]"), std::string(kFarm.substr(0, 90)), bottomless}) {
        EXPECT_FALSE(FarmSave::FromJson(text)) << text.substr(0, 20);
        EXPECT_EQ(HeroSaveListClass::FromJson(text).ToJson(), R"({"_HeroSaveList":[]})");
    }
}

TEST(HeroSaves, AFullListAlwaysDropsItsOldestRoom) {
    HeroSaveListClass list;
    for (const char* room : {"A", "B", "C", "D", "E", "F", "G", "E"}) {
        // The gold tells a first visit from a return, so the second E is stored with 2.
        list.Put({.RoomName = room, .Gold = list.Find(room) != nullptr ? 2 : 1});
        // Goes through the stored form after each step, so the order that decides which room is
        // oldest must survive it as well.
        list = HeroSaveListClass::FromJson(list.ToJson());
    }
    for (const char* room : {"A", "B"}) EXPECT_EQ(list.Find(room), nullptr) << room;
    // Five rooms remain: F pushed out A and G pushed out B. The second E updates its own entry, so
    // C is still there.
    for (const char* room : {"C", "D", "E", "F", "G"}) ASSERT_NE(list.Find(room), nullptr) << room;
    EXPECT_EQ(list.Find("E")->Gold, 2);
}

}  // namespace
}  // namespace holdout
