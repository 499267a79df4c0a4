/*
 * Plays single matches to a chosen end and checks what they pay, which window opens and what
 * survives a restart. A LoneMatch test calls Begin first, since Waves and Hero look up objects of
 * the loaded level, then sets wave and gems with Reach and ends the match with Fall or another
 * ending. At factor 1 the expected sums fit a wave reward of n * (n - 1) / 2, so wave 5 gives 10,
 * plus the gems of the match. The last test kills a separate process instead, to check the payment
 * at the next start.
 */
#include "game/state/match.h"

#include <csignal>

#include "game/core/match_end.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "tests/support/process.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

/// A match alone on the first level, whose zombies stay away.
class LoneMatch : public testing::Test {
protected:
    void Begin(float factor = 1) {
        game.Get<GameData>().GameRoomSettings.levelKoef = factor * 2;  // Playing alone halves it.
        game.Call("GeneralObj", "GeneralScr", "GoToLevel", "Level1");
        // Spawning can be switched off only once the level has loaded, because the wave system is
        // looked up in it.
        ASSERT_TRUE(game.StepUntil([&] { return match.InLevel() && match.IsLoadedStartLevel; }));
        Waves().DisableSpawn = true;
    }
    void Reach(int wave, int gems) {
        Waves().CurrentWave = wave;
        match.Money[Resource::Gems] = gems;
    }
    void Fall() {
        // The wave is set running before the health drops, so the fall happens in battle and not
        // in a break.
        Waves().TimeToWave = ZombieRespawnSystemScr::kRunning;
        Hero().Hp = 0;
        game.Step(5);
    }
    ZombieRespawnSystemScr& Waves() const { return game.First<ZombieRespawnSystemScr>(); }
    HeroScr& Hero() const { return game.First<HeroScr>(); }
    // Reads the device's storage and not Progress, so a payment counts here only once it has been
    // saved. The profile starts with 1000.
    int StoredGems() const { return std::get<int>(game.device.storage.saved.at("Almazes")); }

    TestGame game{{.preferences = {{"Almazes", 1000}}}};
    // Declared after game, because its initialiser uses game.
    Match& match = game.Get<Match>();
};

TEST_F(LoneMatch, ALossPaysTheWavesAndTheMatchGemsOnce) {
    Begin(1.3F);
    Reach(5, 7);
    game.StepSeconds(1);
    Fall();
    // Factor 1.3 applies to both parts: 10 * 1.3 = 13 for wave 5, and 7 * 1.3 = 9.1, cut to 9,
    // which makes 22.
    for (const char* line : {"Defeat", "Wave 5 - +13", "Earned in the match - +9", "22"})
        EXPECT_TRUE(game.Sees(line)) << line;
    EXPECT_EQ(StoredGems(), 1022);

    // The match is already lost and paid. Neither the end of the waves nor a lost connection may
    // open a second window or pay again, and a restart must not either.
    Waves().IsWavesEnd = true;
    game.Get<MatchEnd>().LoseConnection();
    game.StepSeconds(3);
    EXPECT_EQ(game.GetWorld().WithTag("Windows2").Count(), 1);
    game.KillAndRestart();
    EXPECT_EQ(game.Get<Progress>().Almazes, 1022);
}

TEST_F(LoneMatch, WithoutWavesTheWaveLineStaysAsTheWindowHasIt) {
    Begin();
    Reach(4, 3);
    game.GetWorld().Destroy(Waves().Self());
    game.Step();
    // Fall can't be used here, as it goes through the wave system that was just destroyed.
    Hero().Hp = 0;
    game.Step(5);
    ASSERT_TRUE(game.Has("DefeatWindObj"));
    EXPECT_TRUE(game.Has("WaveLine"));
    EXPECT_FALSE(game.Sees("Wave 4"));
    // Without a wave system the wave part is missing: wave 4 would have added 6, but just the 3
    // gems are paid.
    EXPECT_EQ(StoredGems(), 1003);
}

TEST_F(LoneMatch, AWinAddsTheBonusAndTheCrownsGems) {
    game.Get<Progress>().HeadIndex = Head::Crown;
    Begin(1.25F);
    Reach(21, 0);
    ASSERT_TRUE(game.StepUntil([&] { return game.Has("VictoryWindObj"); }));
    // Wave 21 gives 210 * 1.25 = 262.5, cut to 262. The match began this count with 0 gems, so the
    // 625 are the crown's 500 * 1.25, and the bonus is 100 * 1.25.
    for (const char* line : {"Wave 21 - +262", "match - +625", "Victory bonus - +125"})
        EXPECT_TRUE(game.Sees(line)) << line;
    // A hero who falls after the win must not turn it into a defeat or change the sum.
    Fall();
    EXPECT_FALSE(game.Has("DefeatWindObj"));
    EXPECT_EQ(StoredGems(), 1000 + 262 + 625 + 125);
}

TEST_F(LoneMatch, PlayingAgainBeginsAfreshAndPaysAgain) {
    Begin();
    Reach(3, 4);
    Fall();
    match.CanFarmBuild = false;
    game.Tap("RestartBt");
    ASSERT_TRUE(game.StepUntil([&] { return !match.IsDefeat; }));
    EXPECT_TRUE(match.CanFarmBuild);
    EXPECT_EQ(match.Money, Money());
    EXPECT_EQ(game.Count<HeroScr>(), 1);
    game.StepSeconds(1.1F);
    Reach(2, 0);
    game.Call("GeneralObj", "GeneralScr", "Surrend");
    game.Step();
    // The first match paid 3 for wave 3 and its 4 gems, the second 1 for wave 2.
    EXPECT_EQ(StoredGems(), 1000 + 7 + 1);
}

TEST_F(LoneMatch, ALostConnectionPaysAndStopsTheBackup) {
    Begin();
    Reach(5, 7);
    game.Get<MatchEnd>().LoseConnection();
    EXPECT_TRUE(match.IsPause);
    // The connection loss has already paid 10 + 7. The fall, the wait and the restart that follow
    // must leave 1017 as it is.
    Fall();
    game.StepSeconds(3);
    EXPECT_TRUE(game.Has("Disscon1WindObj"));
    EXPECT_FALSE(game.Has("DefeatWindObj"));
    game.KillAndRestart();
    EXPECT_EQ(game.Get<Progress>().Almazes, 1017);
}

TEST_F(LoneMatch, ATombstoneOrTheCherubHoldsOffDefeat) {
    Begin();
    Object& stone = game.GetWorld().Create("RIP_Obj(Clone)");
    stone.SetTag("Items");
    // Two things hold off defeat here, the tombstone and the cherub. They are taken away one at a
    // time, so each is shown to be enough alone.
    Hero().IsDie = true;
    Hero().PetIndex = Pet::Cherub;
    Hero().SetEnabled(false);
    Waves().SetEnabled(false);
    game.Step(5);
    EXPECT_FALSE(match.IsDefeat);
    game.GetWorld().Destroy(stone);
    game.Step(5);
    EXPECT_FALSE(match.IsDefeat) << "the cherub can still raise the hero";
    Hero().PetIndex = Pet::None;
    game.Step();
    EXPECT_TRUE(game.Has("DefeatWindObj"));
}

TEST_F(LoneMatch, AFourthCocoonTakesThePlaceOfTheOldest) {
    Begin();
    std::vector<Handle<Object>> cocoons;
    for (const float x : {60.0F, 70.0F, 80.0F, 90.0F}) cocoons.emplace_back(game.Spawn("Cocoon", {x, 0, 0}));
    game.Step(3);
    // The handle of a destroyed object tests false, which shows that the first cocoon went and not
    // just some cocoon.
    EXPECT_FALSE(cocoons.front());
    EXPECT_EQ(game.GetWorld().WithTag("Cocons").Count(), 3);
}

TEST_F(LoneMatch, AZombiePlayerWinsWhenNoHeroStandsAndGetsOnlyItsOwnGems) {
    Begin(2);
    Reach(5, 7);
    game.Call("GeneralObj", "GeneralScr", "BeZombie");
    game.Step(2);
    EXPECT_TRUE(game.Has("VictoryWindObj"));
    // Just the 7 gems arrive: neither the 10 for wave 5 nor the factor of 2 applies to a zombie
    // player.
    EXPECT_EQ(StoredGems(), 1007);
}

TEST_F(LoneMatch, AHeroEarnsACoinEveryTwoSecondsAndTheMusicFollowsTheWaves) {
    Begin();
    const auto& sounds = game.Get<Catalogue>().Sounds;
    const int coins = match.Money[Resource::Coins];
    game.StepSeconds(10);
    EXPECT_EQ(match.Money[Resource::Coins], coins + 5);
    EXPECT_EQ(game.device.audio.Music(), sounds[Sound::MenuMusic]);

    Waves().SkipTime();
    game.Step(3);
    EXPECT_EQ(game.device.audio.Music(), sounds[Sound::BattleMusic]);
    game.Get<Progress>().IsMusic = false;
    game.Step();
    EXPECT_EQ(game.device.audio.Music(), nullptr);
}

TEST_F(LoneMatch, ANightBeginsWithALampAndItsRulesSpareTheOwl) {
    game.Get<GameData>().GameRoomSettings.IsNight = true;
    for (const Head head : {Head::None, Head::Owl}) {
        game.Get<Progress>().HeadIndex = head;
        game.Load("Level1");
        // The lamp is there for both heads, but the owl's match doesn't count as night.
        EXPECT_EQ(match.IsNight, head != Head::Owl);
        EXPECT_TRUE(game.Has("NightLamp(Clone)"));
    }
}

TEST_F(LoneMatch, AnAdDoublesTheRewardOnce) {
    Begin();
    game.StepSeconds(3);
    Reach(5, 12);
    Fall();
    game.Tap("AdButton");
    game.Tap("PlaceholderAd(Clone)/Window/Frame/CloseButton");
    game.StepSeconds(4);
    // The sum is still 1000 + 10 + 12, so closing the ad early left the plain reward.
    EXPECT_EQ(StoredGems(), 1022) << "an ad that is closed early pays nothing";

    game.Tap("AdButton");
    ASSERT_TRUE(game.StepUntil([&] { return game.Sees(" x2") && !game.Has("AdButton"); }));
    // A further ad is asked for past the missing button. It must not add another 22 to the 1044.
    game.Call("GeneralObj", "GeneralScr", "ShowRewardedAd");
    game.StepSeconds(4);
    EXPECT_EQ(StoredGems(), 1044);
}

TEST_F(LoneMatch, AnAdPaysWhatWasOfferedWhereverItEnds) {
    Begin();
    game.StepSeconds(3);
    Reach(2, 2);
    Fall();
    game.Tap("AdButton");
    // The scene changes while the ad is still running. The fall paid 1 + 2, and the ad adds the
    // same 3 again, which gives 1006.
    game.Load("Main2Menu");
    game.StepSeconds(4);
    EXPECT_EQ(StoredGems(), 1006);

    // This ad is asked for in the menu, where no match reward is on offer, and pays 50 even though
    // a level is loaded before it ends.
    game.Call("GeneralObj", "GeneralScr", "ShowRewardedAd");
    game.Load("Level1");
    game.StepSeconds(4);
    EXPECT_EQ(StoredGems(), 1056);
}

TEST(KilledMatch, IsPaidOnceAtTheNextStart) {
    const TemporaryFolder folder;
    const std::vector<std::string> command = {
        BuiltProgram("holdout-playtest"), "--data-dir", folder.Path(), "--set", "language=en", "--set",
        "web_url=http://127.0.0.1:1/"};
    Process killed(command);
    for (const char* line : {"tap DeclineButton", "call GeneralObj GeneralScr GoToLevel Level1", "step 90",
                             "set ZombieRespawnSystem ZombieRespawnSystemScr CurrentWave 4",
                             "set GeneralObj GeneralScr Money [0,0,0,0,0,7]", "step 61"}) {
        ASSERT_THAT(killed.Ask(line), testing::HasSubstr(R"("ok":true)")) << line;
    }
    // SIGKILL can't be caught, so nothing can be saved on the way out. What the next start pays
    // must have been stored during the last steps above.
    killed.Signal(SIGKILL);
    killed.Finish();

    for (const bool is_next_start : {true, false}) {
        Process game(command);
        // Wave 4 gives 6 and the match held 7 gems, so 13 come on top of 10000. The second start
        // shows no payment and the same total.
        EXPECT_THAT(game.Ask("pref Almazes"), testing::HasSubstr("10013"));
        EXPECT_EQ(Contains(game.Ask("ui"), "+13"), is_next_start);
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
}  // namespace holdout
