/*
 * Stores a farm in the preferences, enters it and checks what is restored, paid out or saved
 * again. Visit puts the text under the FarmSave key before it opens the farm, and Stored reads the
 * same key back, so the tests see the save as the preferences hold it. Visit takes raw text
 * because a damaged save must lead to a fresh farm too.
 */
#include "game/net/game_data.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

FarmSave SomeFarm() {
    return {.IsSaved = true,
            .HeroHp = 40,
            .Money = {{30, 2, 0, 0, 0, 6}},
            .CountSheeps = 2,
            .Items = {{.kind = Item::Barricade1, .hp = 11, .position = {20, 0, 0}}},
            .Zombies = {{.kind = Dop::Walker, .hp = 3, .position = {50, 0, 0}}}};
}

class OwnFarm : public testing::Test {
protected:
    void Visit(const std::string& stored) {
        game.Get<Preferences>().SetString("FarmSave", stored);
        game.Tap("FarmBt");
        ASSERT_TRUE(game.StepUntil([&] { return game.Scene() == "LevelFarm"; }));
        game.Step(2);
    }
    std::string Stored() const { return game.Get<Preferences>().GetString("FarmSave"); }

    TestGame game{{.preferences = {{"IsAutoShoot", 0}}}};
};

TEST_F(OwnFarm, IsRestoredWithoutWhatDoesNotExist) {
    FarmSave save = SomeFarm();
    save.WeaponSelected = 99;
    // The unusable entries go in front of the good one, so a restore that stopped at the first of
    // them would lose the barricade, and in the next line the walker.
    save.Items.insert(save.Items.begin(), {{.kind = static_cast<Item>(-3)}, {.kind = Item::Sheep}});
    save.Zombies.insert(save.Zombies.begin(), {{.kind = static_cast<Dop>(700)}, {.kind = Dop::PauseWindow}});
    Visit(save.ToJson());

    EXPECT_EQ(game.Get<Match>().Money, save.Money);
    EXPECT_EQ(game.First<HeroScr>().Hp, 40);
    EXPECT_EQ(game.GetWorld().WithTag(Tag::Sheeps).Count(), 2);
    ASSERT_EQ(game.Count<ItemScr>(), 1);
    EXPECT_EQ(game.First<ItemScr>().Hp, 11);
    ASSERT_EQ(game.Count<ZombiesScr>(), 1);
    EXPECT_EQ(game.First<ZombiesScr>().Hp, 3);
    EXPECT_EQ(game.Get<GameData>().GameRoomSettings.MaxPlayers, 4);
}

TEST_F(OwnFarm, AHeroSavedWhileDownStandsAtHalfHealth) {
    game.Get<Progress>().HeadIndex = Head::Bear;
    Visit(FarmSave{.IsSaved = true, .HeroHp = -4}.ToJson());
    // Three seconds give a defeat time to show, should the stored health of -4 count as a death.
    game.StepSeconds(3);
    EXPECT_EQ(game.First<HeroScr>().Hp, 150);
    EXPECT_FALSE(game.Get<Match>().IsDefeat);
}

TEST_F(OwnFarm, LeavingPaysItsGemsAndKeepsTheRest) {
    Visit(SomeFarm().ToJson());
    game.Call("GeneralObj", "GeneralScr", "Surrend");
    game.StepSeconds(2);
    EXPECT_EQ(game.Scene(), "Main1Menu");
    game.KillAndRestart();
    EXPECT_EQ(game.Get<Progress>().Almazes, 10006);
    const FarmSave kept = FarmSave::FromJson(Stored()).value();
    // The 6 gems went to the profile, 10000 + 6, and the kept farm holds 0 of them, so they can't
    // be paid out twice.
    EXPECT_EQ(kept.Money, (Money{{30, 2, 0, 0, 0, 0}}));
    EXPECT_EQ(kept.Items.size(), 1U);
}

TEST_F(OwnFarm, ALostOneStartsAnewAndSoDoesADamagedOne) {
    Visit("{\"IsSaved\":true,");
    // 0.9 seconds stay inside the first second, so the broken text is still there. About 2.1
    // seconds in all are past it, and a readable save has replaced it.
    game.StepSeconds(0.9F);
    EXPECT_FALSE(FarmSave::FromJson(Stored())) << "the first second on the farm saves nothing";
    game.StepSeconds(1.2F);
    EXPECT_TRUE(FarmSave::FromJson(Stored()));
    game.First<HeroScr>().Hp = 0;
    game.StepSeconds(3);
    EXPECT_EQ(Stored(), "-");
    EXPECT_TRUE(game.Has("DefeatWindObj"));
    EXPECT_FALSE(game.Has("WaveLine")) << "a farm has no waves to count";
    game.Tap("MenuBt");
    game.Step();
    EXPECT_EQ(game.Scene(), "Main1Menu");
}

}  // namespace
}  // namespace holdout
