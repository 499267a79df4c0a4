/*
 * Covers the waves from the text of their tables to the end of a match. The first tests parse
 * tables without a world; the others start an Arena with a named table and step it, using KillAll
 * and WinWave to get through waves quickly. Progress is read from CurrentWave, the number of
 * living zombies and the counter on the screen. The first break lasts 15 seconds, so stepping 16
 * seconds or tapping SkipBt is what brings a test into its first wave.
 */
#include <gmock/gmock.h>

#include "engine/data/content.h"
#include "engine/ui/text.h"
#include "game/state/messages.h"
#include "game/state/progress.h"
#include "tests/support/arena.h"

namespace holdout {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// This only sets the health to zero; the zombies die and are counted in a later step, so callers
// repeat it between steps.
void KillAll(Arena& game) {
    for (ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) zombie.Hp = 0;
}

/// Skips the break and kills whatever comes, until the wave is over.
void WinWave(Arena& game) {
    // Kept from before the fight, since the wave is over once CurrentWave has passed it.
    const int wave = game.Waves().CurrentWave;
    game.Tap("SkipBt");
    // The comma runs KillAll at every check, so zombies that spawn later die too. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(game.StepUntil([&] { return KillAll(game), game.Waves().CurrentWave > wave; }));
}

std::string Counter(Arena& game) { return game.Find("WaveTx").Require<Text>().Value; }

TEST(WaveTable, DropsEmptyCellsAndFillsShortLines) {
    // The header fixes six columns. Once its empty cell is dropped, the first row reads 1, 3, 0,
    // 1, +5, -2: 3 alive per hero, narrow, and counts of 5 and 0, because a negative count becomes
    // zero. The short row 2;4 gets zeros for the rest.
    const WaveTable table = WaveTable::Parse("a;b;c;d;e;f\r\n\n1; 3 ;;0;1;+5;-2\r\n2;4\n");
    ASSERT_EQ(table.error, "");
    ASSERT_EQ(table.waves.size(), 2);
    EXPECT_EQ(table.waves[0].alive_per_hero, 3);
    EXPECT_TRUE(table.waves[0].is_narrow);
    EXPECT_THAT(table.waves[0].counts, ElementsAre(5, 0));
    EXPECT_THAT(table.waves[1].counts, ElementsAre(0, 0));
}

TEST(WaveTable, NamesTheLineOfAMistake) {
    // Lines are counted from the header as 1, and a row may not have more cells than the header. A
    // number too large to hold is a mistake as well, and so is an empty text.
    EXPECT_THAT(WaveTable::Parse("a;b\n1;2;3").error, HasSubstr("2: 3 cells"));
    EXPECT_THAT(WaveTable::Parse("a;b\n1;2\n1;99999999999").error, HasSubstr("3: \"99999999999\""));
    EXPECT_NE(WaveTable::Parse("").error, "");
}

TEST(WaveTable, EveryShippedOneHasTwentyWavesAndEndsWithTheBoss) {
    const std::vector<const SourceFile*> files = ShippedContent().Files(WaveTable::kFolder);
    ASSERT_EQ(files.size(), 20);
    for (const SourceFile* file : files) {
        const std::vector<Wave> waves = WaveTable::Parse(file->text).waves;
        ASSERT_EQ(waves.size(), 20) << file->path;
        for (const Wave& wave : waves) {
            EXPECT_TRUE(wave.alive_per_hero > 0 && wave.ZombiesToCome() > 0) << file->path << ":" << wave.line;
            // The last column counts the boss: one in the final wave and none before it. Comparing
            // addresses tells the final wave from another with equal contents.
            EXPECT_EQ(wave.counts.back(), &wave == &waves.back() ? 1 : 0) << file->path << ":" << wave.line;
        }
    }
}

TEST(Waves, ABrokenTableFailsTheCheckAndLeavesTheLevelQuiet) {
    Arena game({.waves = "Broken"});
    game.ExpectError("waves/Broken.csv:4");
    EXPECT_THAT(game.GetApp().GetContent().Problems(), Contains(HasSubstr("waves/Broken.csv:4")));
    // Longer than the first break, so a wave would have begun by now. A table that failed to load
    // must not pass for one whose waves are all won, hence the check that the match goes on.
    game.StepSeconds(16);
    EXPECT_TRUE(game.Sees("Wave 1"));
    EXPECT_EQ(game.Count<ZombiesScr>(), 0);
    EXPECT_FALSE(game.Get<Match>().HasEnded());
}

TEST(Waves, AMissingTableOrAnUnknownKindLogsAndSpawnsNothing) {
    struct Case {
        std::string table, error;
    };
    for (const Case& each :
         {Case{"Missing", "There is no wave table Missing"}, {"TooManyKinds", "the catalogue has no zombie kind 20"}}) {
        Arena game({.waves = each.table});
        game.ExpectError(each.error);
        game.StepSeconds(16);
        EXPECT_TRUE(game.Logged(each.error));
        EXPECT_EQ(game.Count<ZombiesScr>(), 0) << each.table;
        // With nothing to spawn, the level has to stay in its first wave and not run on to a
        // victory.
        EXPECT_EQ(game.Waves().CurrentWave, 1) << each.table;
        EXPECT_FALSE(game.Get<Match>().HasEnded()) << each.table;
    }
}

TEST(Waves, RunFromTheFirstBreakToTheVictoryWindowAndPay) {
    Arena game({.waves = "TwoWaves"});
    const int gems = game.Get<Progress>().Almazes;
    EXPECT_EQ(Counter(game), "15");
    game.StepSeconds(16);
    EXPECT_FALSE(game.Has("SkipBt"));
    EXPECT_EQ(game.TimesPlayed("WaveStart"), 1);
    // Three zombies are still to be beaten but only two are on the field, as the table also limits
    // how many live at once.
    EXPECT_EQ(Counter(game), "3 <sprite=11>");
    EXPECT_EQ(game.Count<ZombiesScr>(), 2);
    for (const ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) EXPECT_GT(zombie.Position().z, 40);

    ASSERT_TRUE(game.StepUntil([&] { return KillAll(game), game.Waves().IsBreak(); }));
    // One more frame lets the counter change from the wave to the new break of 40 seconds.
    game.Step();
    EXPECT_EQ(Counter(game), "40");
    WinWave(game);
    // This was the last wave, so the timer is set to 3600 frames and the victory window follows.
    EXPECT_NEAR(game.Waves().TimeToWave, 3600, 2);
    ASSERT_TRUE(game.StepUntil([&] { return game.Has("VictoryWindObj"); }));
    EXPECT_GT(game.Get<Progress>().Almazes, gems);
}

TEST(Waves, KeepAsManyAliveAsTheHeroesAndTheRoomAllow) {
    struct Case {
        int heroes;
        bool many;
        int alive;
    };
    // The room option doubles the limit, 9 to 18 and 15 to 30. A second hero raises it from 9 to
    // 15, which is less than double. The wave's total of 40 is the same in all four cases.
    for (const Case& each : {Case{1, false, 9}, {1, true, 18}, {2, false, 15}, {2, true, 30}}) {
        Arena game({.waves = "Crowd", .room = {.IsManyZombies = each.many}});
        if (each.heroes > 1) game.AddOtherHero({10, 0, 0});
        game.Tap("SkipBt");
        game.StepSeconds(3.5F);
        EXPECT_EQ(game.Count<ZombiesScr>(), each.alive);
        EXPECT_EQ(game.Waves().ZombiesCount, 40);
    }
}

TEST(Waves, AreHeldOpenByABotButNotByAPlayersZombie) {
    Arena game({.waves = "TwoWaves"});
    game.PlayAs(Dop::Walker, {0, 0, -80});
    ZombiesScr& bot = game.AddStunnedZombie(Dop::BotMender, {20, 0, -80});
    // These calls use up the three zombies of the first wave, so only somebody still on the field
    // can hold it open.
    for (int zombie = 0; zombie < 3; ++zombie) game.Waves().MinusZomb();
    game.Tap("SkipBt");
    game.StepSeconds(1);
    EXPECT_EQ(game.Waves().CurrentWave, 1);
    bot.Hp = 0;
    game.StepSeconds(1);
    // The player's own walker is still there, yet the wave has moved on.
    EXPECT_EQ(game.Waves().CurrentWave, 2);
}

TEST(Waves, GiveUpAStragglerAfterAMinuteUnlessABigOneLives) {
    for (const Dop kind : {Dop::Walker, Dop::Brute}) {
        Arena game;
        const Handle<ZombiesScr> zombie = game.AddZombie(kind, {0, 0, 80});
        // A zombie that cannot walk stays far from the hero, so the time limit alone decides. It
        // is checked at 59 and at 61 seconds.
        zombie->Speed = 0;
        game.StepSeconds(59);
        EXPECT_TRUE(zombie);
        game.StepSeconds(2);
        EXPECT_EQ(static_cast<bool>(zombie), kind == Dop::Brute);
    }
}

TEST(Waves, AClientFollowsTheHostAndCarriesOnWhenItTakesOver) {
    Arena game({.waves = "Crowd"});
    game.AddOtherHero({10, 0, 0});
    game.PretendOnline(false);
    game.Hero().Hp = 0;
    game.StepSeconds(1);
    EXPECT_FALSE(game.Has("SkipBt"));
    // 179.9 frames are just short of three seconds, and the counter shows the whole seconds left,
    // 2. The message also brings the fallen hero back with 50 health.
    game.Waves().GetWaveTimer({WaveMessage::Kind::Countdown, 179.9F, 29});
    game.Step();
    EXPECT_EQ(Counter(game), "2");
    EXPECT_EQ(game.Waves().CurrentWave, 1);
    EXPECT_EQ(game.Hero().Hp, 50);

    game.AddZombie(Dop::Walker, {0, 0, 80});
    game.Waves().GetWaveTimer({WaveMessage::Kind::Running, 5, 1});
    game.StepSeconds(1);
    // A client spawns nothing by itself, so the zombie added by hand is still alone. Once this
    // game is the host, it fills the field up to 5.
    EXPECT_EQ(game.Count<ZombiesScr>(), 1);
    game.PretendOnline(true);
    game.StepSeconds(2);
    EXPECT_EQ(game.Count<ZombiesScr>(), 5);
}

TEST(Waves, AtNightBarAutomaticShootingButLeaveTheSettingAlone) {
    for (const Head head : {Head::None, Head::Owl}) {
        Arena game({.room = {.IsNight = true}, .head = head});
        game.Get<Progress>().IsAutoShoot = true;
        const Handle<ZombiesScr> zombie = game.AddStunnedZombie(Dop::Walker, {0, 0, 20});
        game.StepSeconds(3);
        // The stunned zombie survives a hero without a head, whose automatic fire the night bars,
        // and falls to one with the owl's. The saved setting stays on in both cases.
        EXPECT_EQ(static_cast<bool>(zombie), head == Head::None);
        EXPECT_TRUE(game.Get<Progress>().IsAutoShoot);
    }
}

TEST(ZombieBots, ComeInNumbersThatFollowTheHeroesWealth) {
    std::vector<int> bots;
    // The values sit on both sides of the steps: 14 gives no bot and 15 the first, 21 still one
    // and 22 the second. 500 shows that the number stops at 4.
    for (const float economy : {14.0F, 15.0F, 21.0F, 22.0F, 30.0F, 45.0F, 500.0F})
        bots.push_back(ZombieBots::BotsFor(economy));
    EXPECT_THAT(bots, ElementsAre(0, 1, 1, 2, 3, 4, 4));
}

TEST(ZombieBots, ComeLateInAMatchAndNeverTwiceAtOnce) {
    Arena game({.room = {.IsZombieHeroesBots = true}});
    game.Waves().CurrentWave = 16;
    ASSERT_TRUE(game.StepUntil([&] { return game.Count<ZombiesScr>() > 0; }, 61));
    EXPECT_EQ(game.Count<ZombiesScr>(), 3);
    // Three bots came together, and four more calls would bring at least seven if kinds could
    // repeat. The count stops at 5.
    for (int call = 0; call < 4; ++call) game.Call(game.Waves(), "ZombieRespawnSystemScr", "TrySpawnRandomObject");
    EXPECT_EQ(game.Count<ZombiesScr>(), 5);
}

}  // namespace
}  // namespace holdout
