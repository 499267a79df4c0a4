/*
 * Casts single spells on a training ground and checks their choice of targets, their reach, their
 * path and their end. Range hands each cast straight to SpellCasts, so no bar, slot or reload
 * takes part, and then lets the game run for a given time. Zombies and buildings are placed at
 * chosen distances from the hero, so that the ones wounded or changed show whom the spell picked.
 * Health and stock add up over the casts of one test, so later expectations include the earlier
 * ones.
 */
#include "game/abilities/spells/spell_casts.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/world/farm/farm_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/zombies/zomb_bul_scr.h"
#include "tests/support/training_ground.h"

// Whom the spells pick and spare. What each of them changes, and on which device, is tested in a room.
namespace holdout {
namespace {

using testing::ElementsAre;

class Range : public TrainingGround {
public:
    using TrainingGround::TrainingGround;

    // By default one frame passes, enough for effects that come at once. Thrown or flying spells
    // need their own time.
    void Cast(Spell spell, int level, float seconds = kFrameTime) {
        Get<SpellCasts>().Cast(Hero(), spell, level);
        StepSeconds(seconds);
    }
    ItemScr& Build(std::string_view kind, Vec3 position) {
        auto& item = Spawn(kind, position).Require<ItemScr>();
        // A new building gets time to settle before a spell looks for it.
        StepSeconds(0.2F);
        return item;
    }
    std::vector<std::string> Items() const {
        std::vector<std::string> names;
        for (const ItemScr& item : GetWorld().All<ItemScr>()) names.push_back(item.Self().Name());
        return names;
    }
};

// Counts from kDummyHealth, so it fits only zombies made by Dummy. Repeated casts add up.
float Wounds(const ZombiesScr& zombie) { return TrainingGround::kDummyHealth - zombie.Hp; }

TEST(Spells, TheShockwaveReachesFartherAndStunsBigZombiesAtItsBest) {
    Range game;
    const ZombiesScr& near = game.Dummy({0, 0, 13});
    const ZombiesScr& far = game.Dummy({16, 0, 0});
    const ZombiesScr& big = game.Dummy({-12, 0, 0}, "ZombieBrute");
    const ZombiesScr& seeker = game.Dummy({0, 0, -8}, "ZombieSeeker");
    // The distances are 13, 16, 12 and 8. The seeker is the nearest and yet never stunned, so its
    // escape is not a matter of reach.
    auto stunned = [&] { return std::array{near.IsStunned(), far.IsStunned(), big.IsStunned(), seeker.IsStunned()}; };
    game.Cast(Spell::Shockwave, 2);
    EXPECT_THAT(stunned(), ElementsAre(true, false, false, false));
    EXPECT_EQ(near.TimeRed, -1);
    game.Cast(Spell::Shockwave, 4);
    EXPECT_THAT(stunned(), ElementsAre(true, true, false, false));
    // These 15 are the sum of both casts. At level 4 the big zombie is hurt but still not stunned;
    // that takes level 5.
    EXPECT_EQ(Wounds(big), 15);
    game.Cast(Spell::Shockwave, 5);
    EXPECT_THAT(stunned(), ElementsAre(true, true, true, false));
}

TEST(Spells, GrenadesLandAheadAndTheirBlastWeakensTowardsItsEdge) {
    Range game({.head = Head::Pineapple});
    game.Cast(Spell::Grenade, 1, 1.5F);
    const Vec3 landed = game.First<SpellObjectScr>().Position();
    EXPECT_NEAR(landed.z, 22, 6);
    // The dummies are placed only once the grenade lies still, because where it lands varies. The
    // remaining 0.6 seconds then bring the blast.
    const ZombiesScr& halfway = game.Dummy(landed + Vec3{10, 0, 0});
    const ZombiesScr& outside = game.Dummy(landed - Vec3{21, 0, 0});
    game.StepSeconds(0.6F);
    // The head doubles the 60 of a first level grenade, and at 10 from the centre three quarters
    // are left, which makes 90.
    EXPECT_NEAR(Wounds(halfway), 2 * 60 * 0.75F, 1);
    EXPECT_EQ(Wounds(outside), 0);

    game.Cast(Spell::Grenade, 5);
    std::vector<float> angles;
    for (const SpellObjectScr& grenade : game.GetWorld().All<SpellObjectScr>()) angles.push_back(grenade.AngleThrower);
    EXPECT_THAT(angles, ElementsAre(-15, 15));
}

TEST(Spells, TheBoltPiercesItsWholeLineAndTheFireballStopsAtTheFirstZombie) {
    Range game({.head = Head::Wizard});
    const ZombiesScr& behind = game.Dummy({0, 0, -30});
    const ZombiesScr& first = game.Dummy({0, 0, 15});
    const ZombiesScr& second = game.Dummy({0, 0, 40});
    const ZombiesScr& aside = game.Dummy({25, 0, 0});
    auto wounds = [&] { return std::array{Wounds(behind), Wounds(first), Wounds(second), Wounds(aside)}; };
    game.Cast(Spell::PiercingBolt, 1, 3.1F);
    // The bolt also wounds the zombie at -30, behind the caster. Only the one beside its line is
    // spared.
    EXPECT_THAT(wounds(), ElementsAre(15, 15, 15, 0));
    game.Cast(Spell::Fireball, 1, 1);
    // The fireball adds four times its usual 10 to the 15 left by the bolt, about 55 in all. The
    // second zombie keeps its 15, since the fireball ended at the first.
    EXPECT_THAT(wounds(), ElementsAre(15, testing::FloatNear(15 + 4 * 10, 3), 15, 0));
    EXPECT_EQ(game.Count<SpellObjectScr>(), 0);
}

TEST(Spells, ABoltLaunchedAboveTheGroundClimbsAsSteeplyAsItStandsHigh) {
    Range game;
    // Not Range::Cast, which would run a frame and move the fireball before it is put in place.
    game.Get<SpellCasts>().Cast(game.Hero(), Spell::Fireball, 1);
    Object& fireball = game.First<SpellObjectScr>().Self();
    // As high as it is far ahead, so it climbs at 45 degrees. Six steps cover 10, about 7.07 up
    // and as much forward, and both coordinates end near 8.07.
    fireball.SetPosition({0, 1, 1});
    game.Step(6);
    const float along = 10 / std::sqrt(2.0F);
    EXPECT_NEAR(fireball.Position().y, 1 + along, 0.01F);
    EXPECT_NEAR(fireball.Position().z, 1 + along, 0.01F);
}

TEST(Spells, AimedSpellsPassOverWhatCannotBeSeen) {
    Range game;
    const ZombiesScr& shade = game.Dummy({0, 0, -25}, "ZombieShade");
    std::vector<const ZombiesScr*> row;
    // Placed from far to near, so a spell that took zombies in order of creation would hit the one
    // at 48 first and fail.
    for (const float z : {48.0F, 42.0F, 36.0F, 30.0F}) row.push_back(&game.Dummy({0, 0, z}));
    game.Cast(Spell::ChainLightning, 1);
    EXPECT_THAT((std::array{Wounds(*row[0]), Wounds(*row[1]), Wounds(*row[3])}), ElementsAre(0, 20, 20));
    game.Cast(Spell::BloodStrike, 5);
    game.Cast(Spell::AirStrike, 1, 1.3F);
    // All three spells hit the zombie at 30: 20 from the lightning, 1000 from the strike and 55
    // from the air. The shade at 25 is nearer but unseen, so it takes nothing.
    EXPECT_NEAR(Wounds(*row[3]), 20 + 1000 + 55, 0.5F);
    EXPECT_EQ(Wounds(shade), 0);
}

TEST(Spells, TheMagnetHoldsARunnerAndStaysWhereItFell) {
    Range game;
    // Just over two seconds let the magnet come to rest, so that the position noted below is its
    // final one.
    game.Cast(Spell::Magnet, 1, 2.1F);
    const SpellObjectScr& magnet = game.First<SpellObjectScr>();
    const Vec3 landed = magnet.Position();
    const auto& runner = game.Spawn("ZombieRunner", landed + Vec3{12, 0, 0}).Require<ZombiesScr>();
    game.StepSeconds(4);
    EXPECT_EQ(magnet.Position(), landed);
    EXPECT_LT(glm::distance(runner.Position(), landed), 15);
    // The runner must still be alive, or its distance would say nothing about being held.
    EXPECT_GT(runner.Hp, 0);
}

TEST(Spells, UpgradesTakeTheNearestAndKeepTheirShareOfHealth) {
    Range game;
    game.Build("Barricade3", {0, 0, 9});
    ItemScr& worn = game.Build("Barricade1", {0, 0, -14});
    // A quarter of the health is easy to follow through two upgrades.
    worn.Hp = worn.MaxHp / 4;
    game.Build("Barricade2", {20, 0, 0});
    game.Build("Barricade1", {-27, 0, 0});
    // Level 4 passes over the Barricade3 at 9, although it is the nearest, and raises those at 14
    // and 20. The Barricade1 at 27 is left alone.
    game.Cast(Spell::Reinforce, 4);
    EXPECT_THAT(game.Items(),
                ElementsAre("Barricade3(Clone)", "Barricade1(Clone)", "Barricade2(Clone)", "Barricade3(Clone)"));

    // The successors are still dropping into place.
    game.Cast(Spell::Reinforce, 5, 1);
    // Level 5 takes the three nearest: 9 becomes Barricade4, 14 becomes Barricade3 and 20 becomes
    // Barricade4. The Barricade1 at 27 is out of the choice again.
    EXPECT_THAT(game.Items(), testing::UnorderedElementsAre("Barricade1(Clone)", "Barricade4(Clone)",
                                                            "Barricade3(Clone)", "Barricade4(Clone)"));
    const auto& successor = game.Find("Barricade3(Clone)").Require<ItemScr>();
    EXPECT_FLOAT_EQ(successor.Hp, successor.MaxHp / 4);
    EXPECT_EQ(successor.Position(), Vec3(0, 0, -14));
}

TEST(Spells, AnUpgradedMineDoesNotGoOff) {
    Range game;
    game.Build("Mine1", {0, 0, 10});
    // Stands 12 from the mine, to catch the blast if replacing the old mine set it off.
    const ZombiesScr& bystander = game.Dummy({0, 0, 22});
    game.Cast(Spell::BetterMines, 1, 0.2F);
    EXPECT_THAT(game.Items(), ElementsAre("Mine2(Clone)"));
    EXPECT_EQ(Wounds(bystander), 0);
}

TEST(Spells, RepairSpendsItsSparePassesOnADroidWhomFirstAidCannotHeal) {
    Range game;
    game.Hero().isDroid = true;
    // Leaves room above the hero's 100 health, so that neither spell is cut off by the maximum.
    game.Hero().MaxHp = 500;
    ItemScr& generator = game.Build("Generator", {0, 0, 20});
    generator.Hp = 10;
    game.Cast(Spell::FirstAid, 5);
    game.Cast(Spell::Repair, 5);
    EXPECT_EQ(generator.Hp, 10);
    // First aid adds nothing to a droid. Repair gives it two passes of 60, while the generator
    // keeps its 10.
    EXPECT_EQ(game.Hero().Hp, 100 + 2 * 60);
}

TEST(Spells, TheWardStopsProjectilesAndAtItsBestHurtsTheShooter) {
    Range game;
    ZombiesScr& shooter = game.Dummy({0, 0, 40});
    // The ward lasts about 30 seconds. The shot comes after 29, so it also shows that the ward
    // holds almost to its end; at 30.1 it must be gone.
    game.Cast(Spell::Ward, 5, 29);
    auto& shot = game.Spawn("AcidShot", {0, 5, 30}).Require<ZombBulScr>();
    shot.MoveDir = -kForward;
    // The shot must know its shooter, because the ward sends the harm back to that zombie.
    shot.Parent = shooter.Self();
    game.StepSeconds(0.9F);
    EXPECT_EQ(game.Hero().Hp, game.Hero().MaxHp);
    EXPECT_EQ(Wounds(shooter), 3);
    game.StepSeconds(0.2F);
    EXPECT_EQ(game.Count<SpellObjectScr>(), 0);
}

TEST(Spells, ForagingFindsOnlyWhatThePlayerAlreadyHas) {
    Range game;
    Money& stock = game.Get<Match>().Money;
    stock[Resource::Steel] = stock[Resource::Titan] = 1;
    for (int cast = 0; cast < 20; ++cast) game.Cast(Spell::Forage, 3);
    // Each cast brings 50 wood or 30 steel. Whole division drops the one steel held at the start:
    // 12 finds of wood and 8 of steel give 600 / 50 + 241 / 30 = 20.
    EXPECT_EQ(stock[Resource::Wood] / 50 + stock[Resource::Steel] / 30, 20);
    EXPECT_GT(stock[Resource::Steel], 1);
    // Titan stays at 1 although the player holds some, and stone, of which there is none, is not
    // found either.
    EXPECT_EQ(stock[Resource::Stone] + stock[Resource::Titan], 1);
}

TEST(Spells, PaydayOnTheFarmFollowsTheHarvest) {
    Range game;
    game.Get<Match>().IsFarm = true;
    auto& plot = game.Build("PlotWheat", {0, 0, 20}).Require<FarmScr>();
    // The rows fit a hundredth of the coins plus 500 for every full hundred gems, kept between 5
    // and 1000. So 250 coins give 2, raised to 5; 4200 with 100 gems give 42 + 500; and 300 gems
    // give 1500, cut to 1000.
    for (const auto& [coins, gems, wage] : {std::array{250, 99, 5}, {4200, 100, 542}, {0, 300, 1000}}) {
        plot.MoneyGet = Money::Of(Resource::Coins, coins);
        plot.MoneyGet[Resource::Gems] = gems;
        game.Get<Match>().Money = {};
        game.Cast(Spell::Payday, 1);
        EXPECT_EQ(game.Get<Match>().Money[Resource::Coins], wage);
    }
}

TEST(Spells, AFreeBuildingRefundsWhatWasBeingPlacedAndCostsNothing) {
    Range game;
    game.Cast(Spell::FreeMine, 1);
    // The mine itself is free, so the ghost is given a price to make the refund visible when the
    // next cast replaces it.
    game.First<GhostItemScr>().Cost = Money::Of(Resource::Stone, 40);
    game.Cast(Spell::Stakes, 1, 0.2F);
    game.Tap("PlaceBt");
    EXPECT_THAT(game.Items(), ElementsAre("Stakes(Clone)"));
    // Exactly 40: the refund came once, and placing the stakes took nothing.
    EXPECT_EQ(game.Get<Match>().Money[Resource::Stone], 40);
}

TEST(Spells, EveryObjectEndsEvenWhenItsCasterIsGone) {
    Range game;
    HeroScr& caster = game.Replica(7, {10, 0, 0});
    for (int spell = 0; spell < kSpellCount; ++spell) game.Get<SpellCasts>().Cast(caster, static_cast<Spell>(spell), 5);
    game.GetWorld().Destroy(caster.Self());
    // Longer than the ward, which lasts about 30 seconds.
    game.StepSeconds(31);
    EXPECT_EQ(game.Count<SpellObjectScr>(), 0);
}

}  // namespace
}  // namespace holdout
