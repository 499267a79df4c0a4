/*
 * Checks what the player's progress holds on a fresh installation, after a crash and after loading
 * damaged preferences. Each test starts a whole game and reads the progress from it, so defaults,
 * stored text and the loading rules are tested together.
 */
#include "game/state/progress.h"

#include "tests/support/test_game.h"

namespace holdout {
namespace {

using testing::ElementsAre;

TEST(Progress, AFreshInstallationOwnsTheFirstWeaponsAndSpells) {
    TestGame game;
    const auto& progress = game.Get<Progress>();
    EXPECT_THAT(progress.NickName, testing::MatchesRegex("Player[0-9]{4}"));
    EXPECT_EQ(progress.Almazes, 10000);
    EXPECT_THAT(progress.WeaponSlots, ElementsAre(0, 1, 17, 5, 12, 8));
    // Together with the count below, this shows that the six weapons in the slots are the only
    // ones owned.
    for (const int weapon : progress.WeaponSlots) EXPECT_EQ(progress.IsWeapBuyed[weapon], 1);
    EXPECT_EQ(std::ranges::count(progress.IsWeapBuyed, 1), 6);

    EXPECT_EQ(progress.SpellInSlot(HeroKind::Vampire, 0), Spell::BloodStrike);
    EXPECT_EQ(progress.SpellInSlot(HeroKind::Drifter, 0), Spell::None);
    EXPECT_EQ(progress.SpellInSlot(HeroKind::Witch, 0), Spell::BarkBrew);
    EXPECT_EQ(progress.SpellInSlot(HeroKind::Witch, 1), Spell::None);
    EXPECT_EQ(progress.SpellLevel(Spell::BarkBrew), 1);
    EXPECT_EQ(progress.SpellLevel(Spell::ChainLightning), 0);
}

TEST(Progress, OnlyWhatWasStoredOutlivesACrash) {
    TestGame game;
    auto& progress = game.Get<Progress>();
    progress.Almazes = 7;
    progress.HeadIndex = Head::Cactus;
    progress.SelectedSpells[1] = static_cast<int>(Spell::Grenade);
    // Both are switched off, but only the music is named in the call to Store. After the restart
    // the sound must be on again.
    progress.IsMusic = progress.IsSound = false;
    progress.Store(&Progress::Almazes, &Progress::HeadIndex, &Progress::SelectedSpells, &Progress::IsMusic);
    // Grenade is number 2 and stands at index 1, which is read back below as the soldier's second
    // slot.
    EXPECT_THAT(game.Get<Preferences>().GetString("SelectedSpells"), testing::StartsWith("0|2|-1|-1|-1|3|"));

    game.KillAndRestart();
    // Fetched anew, since the restart replaces the game that the earlier reference belongs to.
    const auto& loaded = game.Get<Progress>();
    EXPECT_EQ(loaded.Almazes, 7);
    EXPECT_EQ(loaded.HeadIndex, Head::Cactus);
    EXPECT_EQ(loaded.SpellInSlot(HeroKind::Soldier, 1), Spell::Grenade) << "the first spells are given only once";
    EXPECT_FALSE(loaded.IsMusic);
    EXPECT_TRUE(loaded.IsSound);
}

TEST(Progress, StoredNonsenseFallsBackAndAMatchStillStarts) {
    // The values fail in different ways: numbers out of range, text in place of a number, a name
    // that is too long, lists with bad or missing entries, and JSON that breaks off.
    TestGame game({.preferences = {{"SelectedHeroIdx", 14},
                                   {"HeadIndex", 60},
                                   {"PetIndex", -7},
                                   {"Almazes", "many"},
                                   {"NickName", "Bartholomew the Great"},
                                   {"WeaponSlots", "2|3|24|-1"},
                                   {"WeapUpgrTime", "99|x|-3"},
                                   {"SpellsUpgr", "6|-1"},
                                   {"SelectedSpells", "39|38|-5"},
                                   {"IsNewSpellSystem", 0},
                                   {"IsNewSpellSystemIos", 0},
                                   {"GameRoomSettings", "{\"IsHard\":"}}});
    const auto& progress = game.Get<Progress>();
    EXPECT_EQ(progress.SelectedHeroIdx, HeroKind::Soldier);
    EXPECT_EQ(progress.HeadIndex, Head::None);
    EXPECT_EQ(progress.PetIndex, Pet::None);
    EXPECT_EQ(progress.Almazes, 10000);
    // Cut to its first ten characters rather than replaced.
    EXPECT_EQ(progress.NickName, "Bartholome");
    // The list is repaired entry by entry: 2 and 3 stay, 24 and -1 give way to the defaults of
    // their own slots, 17 and 5, and the two missing entries keep 12 and 8.
    EXPECT_THAT(progress.WeaponSlots, ElementsAre(2, 3, 17, 5, 12, 8));
    // Levels are brought into range, so 99 becomes 4 and -3 becomes 0, and text counts as 0. Spell
    // levels go the same way, with 5 as the highest.
    EXPECT_THAT(std::span(progress.WeapUpgrTime).first(3), ElementsAre(4, 0, 0));
    EXPECT_THAT(std::span(progress.SpellsUpgr).first(2), ElementsAre(5, 0));
    // A spell number out of range empties its slot instead of moving to the nearest spell: 39 and
    // -5 become -1, while 38 is kept.
    EXPECT_THAT(std::span(progress.SelectedSpells).first(3), ElementsAre(-1, 38, -1));
    EXPECT_EQ(progress.IsPetBuyed.size(), 100U);

    // Plays on with the repaired values, so that one which loads but cannot be used in a match
    // shows up here.
    game.Load("Level1");
    game.StepSeconds(1);
}

}  // namespace
}  // namespace holdout
