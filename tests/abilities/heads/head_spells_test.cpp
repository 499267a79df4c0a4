/*
 * Casts head spells in a small simulated world and checks them against zombies placed within and
 * beyond their effect. `UseHead` clears the reload, presses the key and lets time run, and `Lost`
 * then reads the harm. The sea mine is set off by a direct call, and the archer shoots by itself
 * as time passes. Two archer tests give the head to a replica while the local player is a zombie,
 * to tell the wearer's state from the local hero's.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/abilities/heads/head_archer_scr.h"
#include "game/abilities/heads/skin_spells.h"
#include "game/abilities/spells/spell_casts.h"
#include "game/abilities/spells/spells_scr.h"
#include "game/state/controller.h"
#include "game/world/items/item_scr.h"
#include "game/world/labels/world_label.h"
#include "game/world/weapons/bullet_scr.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

/// Casts from the fourth button, as a player does.
void UseHead(TrainingGround& game, float seconds) {
    // Skips the reload, so that one test can cast repeatedly. The step runs a frame with the
    // cleared timer before the key is pressed.
    game.First<SpellsScr>().Timers[SpellsScr::kHeadSlot] = 0;
    game.Step();
    game.PressKey(Key::Digit4);
    game.StepSeconds(seconds);
}

float Lost(const ZombiesScr& zombie) { return zombie.MaxHp - zombie.Hp; }

TEST(HeadSpells, TheGroundBurnsOnceForEachSecondOfItsLife) {
    TrainingGround game({.head = Head::Demon});
    const ZombiesScr& inside = game.Dummy({0, 0, 19});
    const ZombiesScr& outside = game.Dummy({21, 0, 0});
    UseHead(game, 8.1F);
    EXPECT_EQ(Lost(inside), 8 * 12);
    EXPECT_EQ(Lost(outside), 0);
    EXPECT_FALSE(game.Has("BurningGround(Clone)"));
    // The reload counts in frames from the cast: of 45 seconds, 36.9 are left after 8.1.
    EXPECT_NEAR(game.First<SpellsScr>().Timers[SpellsScr::kHeadSlot], (45 - 8.1F) * kFramesPerSecond, 5);
}

TEST(HeadSpells, TheEyeHurtsOnlyWhatItReveals) {
    TrainingGround game({.head = Head::Eye});
    const ZombiesScr& shade = game.Dummy({0, 0, 50}, "ZombieShade");
    // In plain view from the start and nearer than the shade, so distance is not what spares it.
    const ZombiesScr& walker = game.Dummy({20, 0, 0});
    UseHead(game, 0.8F);
    EXPECT_TRUE(shade.IsVisible);
    EXPECT_EQ(Lost(shade), 60);
    EXPECT_EQ(Lost(walker), 0);
}

TEST(HeadSpells, TheGoblinTakesALogWithAClinkFromEachZombieInSight) {
    TrainingGround game({.head = Head::Goblin});
    for (const float x : {-20.0F, 0.0F, 20.0F}) game.Dummy({x, 0, 30});
    game.Dummy({0, 0, -30}, "ZombieSeeker");
    // On the same line as the middle zombie but twice as far, so only distance keeps it from being
    // counted.
    game.Dummy({0, 0, 60});
    const int clinks = game.TimesPlayed("Coin");
    UseHead(game, 0.5F);
    EXPECT_EQ(game.Get<Match>().Money[Resource::Wood], 3);
    EXPECT_EQ(game.TimesPlayed("Coin") - clinks, 3);
}

TEST(HeadSpells, TheBoarTramplesAgainAndAgainButStunsOnce) {
    TrainingGround game({.head = Head::Boar});
    const ZombiesScr& walker = game.Dummy({0, 0, 12});
    const ZombiesScr& giant = game.Dummy({0, 0, 24}, "ZombieGiant");
    UseHead(game, 1);
    EXPECT_EQ(Lost(walker), 3 * 12);
    // A stun of 150 frames given at the first hit has about 105 left. Renewed by the later hits,
    // it would have more.
    EXPECT_NEAR(walker.TimeOglushen, 150 - 45, 5);
    EXPECT_GT(Lost(giant), 0);
    EXPECT_FALSE(giant.IsStunned());
    game.StepSeconds(2.6F);
    EXPECT_FALSE(game.Has("BoarCharge(Clone)"));
}

TEST(HeadSpells, TheDecoyIsAFrozenLikenessThatLeavesTheHeroAlone) {
    TrainingGround game({.head = Head::Lizard, .pet = Pet::Hen});
    game.StepSeconds(1);
    const int labels = game.Count<WorldLabel>();
    const bool had_pet = static_cast<bool>(game.Hero().pet);
    UseHead(game, 0.2F);
    // Moving the hero away shows that the decoy stays where it was cast and does not follow.
    game.Hero().Self().SetPosition({30, 0, 0});
    game.StepSeconds(1);

    auto& decoy = game.First<ItemScr>();
    EXPECT_EQ(decoy.Position(), Vec3(0, -1.7F, 0));
    EXPECT_NEAR(decoy.Require<BoxCollider>().WorldBounds().size.y, 9, 0.01F);
    EXPECT_EQ(decoy.Self().GetComponentInChildren<Animator>(), nullptr);
    EXPECT_EQ(decoy.Self().GetComponentInChildren<WeaponScr>(Hidden::Include), nullptr);
    EXPECT_EQ(game.Count<HeroScr>(), 1);
    EXPECT_EQ(game.Count<WorldLabel>(), labels);
    EXPECT_EQ(static_cast<bool>(game.Hero().pet), had_pet);

    decoy.ZombieHit();
    game.StepSeconds(19.5F);
    EXPECT_EQ(game.Count<ItemScr>(), 0);
}

TEST(HeadSpells, ThePirateAndTheVikingSwitchThemselvesOffForTheNextCast) {
    TrainingGround pirate({.head = Head::Pirate});
    TrainingGround viking({.head = Head::Viking});
    const ZombiesScr& walker = viking.Dummy({0, 0, 35});
    const ZombiesScr& giant = viking.Dummy({20, 0, 0}, "ZombieGiant");
    // The second round fails if the first one's end leaves the spell unable to start again.
    for (int cast = 0; cast < 2; ++cast) {
        UseHead(pirate, 15);
        EXPECT_GT(pirate.Hero().timePirateSpeedUp, 0);
        pirate.StepSeconds(0.6F);
        EXPECT_EQ(pirate.Hero().timePirateSpeedUp, 0);
        EXPECT_FALSE(pirate.Has("PirateAura(Clone)"));

        UseHead(viking, 4.8F);
        EXPECT_TRUE(walker.IsAttackBlocked() && !giant.IsAttackBlocked());
        viking.StepSeconds(0.3F);
        EXPECT_FALSE(walker.IsAttackBlocked());
    }
    // Leaves the scene while the speed-up still runs. Nothing is expected afterwards; the load
    // only has to complete.
    UseHead(pirate, 1);
    pirate.Load(SceneName::kTitle);
}

TEST(SeaMineHead, BlastsLikeAMine) {
    TrainingGround game({.head = Head::SeaMine});
    const ZombiesScr& walker = game.Dummy({10, 0, 0});
    const ZombiesScr& ravager = game.Dummy({-10, 0, 0}, "ZombieRavager");
    game.Hero().ExplodeSeaMine();
    EXPECT_NEAR(Lost(walker), 67, 5);
    // Both stand 10 units away, so the ravager's smaller loss, about 40 against 67, comes from its
    // kind and not from distance.
    EXPECT_NEAR(Lost(ravager), 0.6F * Lost(walker), 1);
}

TEST(ArcherHead, AimsForASecondThenShootsSteadily) {
    TrainingGround game({.head = Head::Archer});
    const ZombiesScr& walker = game.Dummy({0, 0, 20});
    game.StepSeconds(0.9F);
    EXPECT_EQ(game.TimesPlayed("Bowstring"), 0);
    game.StepSeconds(2.7F);
    // Three arrows have landed by 3.6 seconds, the first loosed after 0.9.
    EXPECT_EQ(Lost(walker), 3 * game.First<HeadArcherScr>().Dmg);
}

TEST(ArcherHead, DependsOnItsWearerAndNotOnTheLocalHero) {
    TrainingGround game;
    HeroScr& wearer = game.Replica(7, {10, 0, 0});
    wearer.HeadIndex = Head::Archer;
    game.Get<Match>().IsMultiplayer = game.Get<Match>().IsServer = true;
    game.Get<Controller>().BeZombie();
    const ZombiesScr& walker = game.Dummy({10, 0, 20});
    game.StepSeconds(1.6F);
    EXPECT_GT(Lost(walker), 0);

    const int shots = game.TimesPlayed("Bowstring");
    wearer.IsDie = true;
    // A living archer lands three arrows within 2.7 seconds in the test above, so two seconds are
    // long enough to catch one that should not come.
    game.StepSeconds(2);
    EXPECT_EQ(game.TimesPlayed("Bowstring"), shots);
}

// Every device shoots its own copy of a replica's arrows, and the one that keeps the zombie's health decides.
TEST(ArcherHead, IsDoubledByItsWearersGorillaAlone) {
    const struct {
        Pet wearers, locals;
        float factor;
    } cases[] = {{Pet::Gorilla, Pet::None, 2}, {Pet::None, Pet::Gorilla, 1}};
    for (const auto& [wearers, locals, factor] : cases) {
        SCOPED_TRACE(testing::Message() << "wearer " << static_cast<int>(wearers) << ", local "
                                        << static_cast<int>(locals));
        TrainingGround game({.pet = locals});
        HeroScr& wearer = game.Replica(7, {10, 0, 0});
        wearer.HeadIndex = Head::Archer;
        wearer.PetIndex = wearers;
        game.Get<Match>().IsMultiplayer = game.Get<Match>().IsServer = true;
        game.Get<Controller>().BeZombie();
        const ZombiesScr& walker = game.Dummy({10, 0, 20});
        ASSERT_TRUE(game.StepUntil([&] { return game.TimesPlayed("Bowstring") == 1; }));
        // Dying stops the wearer after one arrow, and the half second lets that arrow land. The
        // loss is then one arrow's damage times the factor.
        wearer.IsDie = true;
        game.StepSeconds(0.5F);
        EXPECT_EQ(Lost(walker), factor * game.First<HeadArcherScr>().Dmg);
    }
}

}  // namespace
}  // namespace holdout
