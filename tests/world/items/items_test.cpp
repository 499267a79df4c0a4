/*
 * Builds items on a training ground, lets frames pass and checks what they do to zombies, heroes,
 * money and themselves. Build is the usual way in: it spawns an item and steps until it has
 * landed, so its ten frames count towards every timer measured afterwards. Most effects are
 * provoked by writing Hp, money or positions directly and then stepping, because the items react
 * during a step and not at the assignment. Where an item is expected to vanish, a Handle is kept
 * and tested instead of a reference.
 */
#include <gtest/gtest.h>

#include "engine/graphics/mesh_renderer.h"
#include "game/state/catalogue.h"
#include "game/world/items/factory_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/placement.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

constexpr float kWhole = TrainingGround::kDummyHealth;

// Ten frames are enough for an item to reach the ground. The reference is good only while the item
// exists, so callers that outlive it store the result in a Handle.
ItemScr& Build(TrainingGround& game, std::string_view name, Vec3 position) {
    auto& item = game.Spawn(name, position).Require<ItemScr>();
    game.Step(10);
    return item;
}

// Gives the index of the first active stage. With none active it gives the size of ItemDamages,
// which is no valid index.
int ShownStage(const ItemScr& item) {
    const auto shown = std::ranges::find_if(item.ItemDamages, [](const auto& stage) { return stage->IsActive(); });
    return static_cast<int>(shown - item.ItemDamages.begin());
}

TEST(Items, EveryKindLandsOnTheGroundAndFallsWithoutAnError) {
    TrainingGround game;
    for (const Object* original : game.Get<Catalogue>().ItemsToPlace) {
        ASSERT_NE(original, nullptr);
        // The catalogue also holds things without an ItemScr, and items with IsNeedDefence are
        // left out as well.
        if (original->GetComponent<ItemScr>() == nullptr || original->Require<ItemScr>().IsNeedDefence) continue;
        const Handle<ItemScr> item = game.Spawn(original->Name(), {30, 0, 30}).Require<ItemScr>();
        // The 10 and 11 frames below make 21, one more than this timer, so the item must be gone
        // by the second check.
        item->TimeToDie = 20;
        game.Step(10);
        EXPECT_FLOAT_EQ(item->Position().y, 0) << original->Name();
        game.Step(11);
        EXPECT_FALSE(item) << original->Name();
    }
}

TEST(Items, AZombieBreaksABarricadeThroughItsStages) {
    TrainingGround game;
    const Handle<ItemScr> wall = Build(game, "Barricade1", {0, 0, 14});
    game.Spawn("ZombieWalker", {0, 0, 30});
    // The stages are awaited in order, so one that is skipped fails under its own number.
    for (int stage = 0; stage < 3; ++stage) {
        ASSERT_TRUE(game.StepUntil([&] { return ShownStage(*wall) == stage; }, 30)) << stage;
    }
    EXPECT_TRUE(game.StepUntil([&] { return !wall; }, 30));
    EXPECT_EQ(game.Hero().Hp, game.Hero().MaxHp);
}

TEST(Items, AStageChangeFlashesForHalfASecond) {
    TrainingGround game;
    ItemScr& wall = Build(game, "Barricade1", {0, 0, 14});
    game.Step(60);
    const auto& renderer = wall.ItemDamages[1]->Require<MeshRenderer>();
    // Read before the stage changes, since during the flash the renderer has the blood material
    // instead.
    const Material* own = renderer.SharedMaterial();
    wall.Hp = wall.MaxHp / 2;
    game.Step();
    ASSERT_EQ(ShownStage(wall), 1);
    // The flash still shows 30 frames after the change and ends on the next one, so both sides of
    // the limit are pinned down.
    game.Step(30);
    EXPECT_EQ(renderer.SharedMaterial(), game.Get<Catalogue>().BloodMat);
    game.Step();
    EXPECT_EQ(renderer.SharedMaterial(), own);
}

TEST(Mines, ArmAfterThreeSecondsAndBlastByDistanceAndKind) {
    TrainingGround game;
    const ZombiesScr& near = game.Dummy({40, 0, 0});
    const ZombiesScr& wrecker = game.Dummy({40, 0, 12}, "ZombieWrecker");
    const ZombiesScr& far = game.Dummy({40, 0, -20});
    const Handle<ItemScr> mine = Build(game, "Mine1", {40, 0, 0});
    const Handle<ItemScr> heavy = Build(game, "HeavyMine", {40, 0, -20});
    const float damage = mine->MineDmg;
    const float reach = mine->BoomDistance;

    // With the frames spent in Build the mine is now a little over 2.5 seconds old and must still
    // be there; one second later it has passed three and is gone.
    game.StepSeconds(2.5F);
    ASSERT_TRUE(mine);
    game.StepSeconds(1);
    EXPECT_FALSE(mine);
    // The plain dummy standing on the heavy mine has not set it off by now.
    EXPECT_TRUE(heavy);
    EXPECT_NEAR(kWhole - near.Hp, damage, 0.5);
    // BoomDistance is set against the squared distance. At 12 units that is 144, so the share of
    // the damage left is 1 - 144 / reach, tripled for the wrecker. The dummy at the centre takes
    // the full amount.
    EXPECT_NEAR(kWhole - wrecker.Hp, damage * 3 * (1 - LengthSquared(wrecker.Position() - Vec3(40, 0, 0)) / reach), 1);
    EXPECT_EQ(far.Hp, kWhole);
}

TEST(Mines, DoNotBlastWhenTheLevelEnds) {
    TrainingGround game;
    Build(game, "Mine1", {40, 0, 0});
    // Leaving the level removes the mine before it is due to go off, and that removal must not
    // count as a blast.
    game.Load(SceneName::kTitle);
    EXPECT_EQ(game.TimesPlayed("Explosion"), 0);
}

TEST(Turrets, EachKindHitsAZombieInSightAndSparesOneThatIsNot) {
    for (const char* kind : {"Turret1", "Turret2", "Turret3", "FarmTurret", "RocketTurret", "FlameTurret"}) {
        TrainingGround game;
        Build(game, kind, {20, 0, 0});
        // The hidden zombie stands 12 units from the turret and the seen one about 21.6, so a
        // turret that simply took the nearest would hit the wrong one.
        const ZombiesScr& hidden = game.Dummy({20, 0, -12}, "ZombieShade");
        const ZombiesScr& seen = game.Dummy({38, 0, 12});
        EXPECT_TRUE(game.StepUntil([&] { return seen.Hp < kWhole; }, 6)) << kind;
        EXPECT_EQ(hidden.Hp, kWhole) << kind;
    }
}

TEST(Factories, ExchangeAtTheEndOfACycleUnlessShortOrStopped) {
    TrainingGround game;
    Money& money = game.Get<Match>().Money;
    const auto& quarry = Build(game, "StoneFactory", {30, 0, 0}).Require<FactoryScr>();
    // A cycle ends within these five seconds, but there is no wood to pay with, so nothing is made
    // and the missing resource is shown.
    game.StepSeconds(5);
    EXPECT_EQ(money[Resource::Stone], 0);
    EXPECT_TRUE(game.Has("Missing1"));

    money[Resource::Wood] = 100;
    game.StepSeconds(5);
    EXPECT_EQ(money[Resource::Stone], quarry.ResourcesToMake[Resource::Stone]);
    EXPECT_EQ(money[Resource::Wood], 100 - quarry.ResourcesToNeed[Resource::Wood]);
    EXPECT_TRUE(game.Has("StockOfWood/Falling") && game.Has("StockOfStone/Rising"));

    // Tapping the stock stops the factory; ten seconds would otherwise be time for further
    // exchanges, and the amount of stone must not move.
    game.Tap("StockOfStone");
    game.StepSeconds(10);
    EXPECT_EQ(money[Resource::Stone], quarry.ResourcesToMake[Resource::Stone]);
    EXPECT_TRUE(game.Has("StockOfStone/Stopped"));
}

TEST(Factories, AreSlowerForAPartyAndRicherForATycoon) {
    TrainingGround game({.head = Head::Tycoon});
    game.Replica(7, {-20, 0, 0});
    game.Step();
    // The coins are there so that the tycoon's extra cost cannot hold the factory up.
    game.Get<Match>().Money[Resource::Coins] = 50;
    Build(game, "WoodFactory", {30, 0, 0});
    // With a second hero present nothing has come after nine seconds, and the whole yield of 10
    // arrives during the tenth.
    game.StepSeconds(9);
    EXPECT_EQ(game.Get<Match>().Money[Resource::Wood], 0);
    game.StepSeconds(1);
    EXPECT_EQ(game.Get<Match>().Money[Resource::Wood], 10);
}

TEST(Factories, CostATycoonACoinMoreForEachStepUpTheChainThatTheirNameTells) {
    TrainingGround game({.head = Head::Tycoon});
    struct Case {
        std::string_view kind;
        std::string name;
        int extra_coins;
    };
    // The object's name decides, not its kind: a StoneFactory costs 2 more under its own name and
    // none as Quarry, while a TitanFactory called WoodTitan pays the 1 of wood. A suffix such as
    // (Clone) does no harm.
    for (const Case& each : {Case{"WoodFactory", "WoodFactory(Clone)", 1}, Case{"StoneFactory", "StoneFactory", 2},
                             Case{"AlmazeFactory", "AlmazeFactory", 5}, Case{"StoneFactory", "Quarry", 0},
                             Case{"TitanFactory", "WoodTitan", 1}}) {
        Object& factory = game.Spawn(each.kind, {30, 0, 0});
        // The name has to be set before the first step, which is when the extra coins are added;
        // the cost read below is still the plain one.
        factory.SetName(each.name);
        const int coins = factory.Require<FactoryScr>().ResourcesToNeed[Resource::Coins];
        game.Step();
        EXPECT_EQ(factory.Require<FactoryScr>().ResourcesToNeed[Resource::Coins] - coins, each.extra_coins)
            << each.name;
        game.GetWorld().Destroy(factory);
    }
}

TEST(Ghosts, TintTheRenderersTheyFindAndNeedNoneOnTheFirstModel) {
    TrainingGround game;
    Placement::Of(game.GetWorld())->OfferFree(Item::WoodFactory);
    auto& ghost = game.First<GhostItemScr>();
    ghost.Model2 = ghost.Model;
    // The first model becomes the ghost's own root, and the model with the renderer moves to
    // second place, where the tint is checked.
    ghost.Model = ghost.Self();
    // Neither 13 nor 8 is a multiple of 5, so a ghost that merely followed the hero would miss the
    // grid.
    game.Hero().Self().SetPosition({13, 0, 8});
    game.Step(2);
    EXPECT_EQ(std::fmod(ghost.Position().x, 5.0F), 0) << "it keeps to the grid";
    EXPECT_EQ(std::fmod(ghost.Position().z, 5.0F), 0);
    const Color tint = ghost.Model2->Require<MeshRenderer>().SharedMaterial()->Tint;
    // Whether the place is free is not fixed here; the colour only has to agree with IsCollide.
    EXPECT_EQ(tint, ghost.IsCollide ? ghost.RedColor : ghost.GreenColor);
}

TEST(Stations, RepairTheNearestDamagedItemAndBurnWhatHides) {
    TrainingGround game;
    ItemScr& near = Build(game, "Barricade3", {30, 0, 10});
    ItemScr& far = Build(game, "Barricade3", {30, 0, 20});
    // Both are equally damaged, so distance alone sets them apart: the 20 points go to the one 10
    // units away and none to the one at 20.
    near.Hp = far.Hp = 100;
    Build(game, "RepairStation", {30, 0, 0});
    game.StepSeconds(2);
    EXPECT_EQ(near.Hp, 120);
    EXPECT_EQ(far.Hp, 100);

    const ZombiesScr& shade = game.Dummy({-30, 0, 0}, "ZombieShade");
    // The ten frames inside Build are already enough for the lamp to reveal the shade and take 7
    // health.
    Build(game, "UfLamp", {-30, 0, 20});
    EXPECT_TRUE(shade.IsVisible);
    EXPECT_EQ(shade.Hp, kWhole - 7);
}

TEST(Auras, ListThemselvesOnceOnAHeroInRangeUntilItLeavesOrTheyFall) {
    TrainingGround game;
    ItemScr& totem = Build(game, "Totem", {10, 0, 0});
    Build(game, "CrystalTower", {-10, 0, 0});
    // Several frames have passed since the totem landed, so a list that grew on every frame would
    // hold more than one entry.
    EXPECT_EQ(game.Hero().totemsInRangeList.size(), 1);
    EXPECT_EQ(game.Hero().crystalTowerInRangeList.size(), 1);
    // The two entries end in different ways: the totem falls, while the tower still stands and is
    // left about 36 units behind.
    totem.Hp = 0;
    game.Hero().Self().SetPosition({25, 0, 10});
    game.Step(3);
    EXPECT_TRUE(game.Hero().totemsInRangeList.empty());
    EXPECT_TRUE(game.Hero().crystalTowerInRangeList.empty());
}

TEST(MagnetPost, DragsAZombieToItself) {
    TrainingGround game;
    const ZombiesScr& zombie = game.Dummy({30, 0, 17});
    Build(game, "MagnetPost", {30, 0, 0});
    EXPECT_TRUE(game.StepUntil([&] { return zombie.Position().z < 8; }, 5));
}

TEST(Generator, LosesTheLevelWhenItFalls) {
    TrainingGround game;
    // Writing zero to Hp does not fell the item by itself; the defeat follows in the steps after
    // it.
    Build(game, "Generator", {30, 0, 0}).Hp = 0;
    EXPECT_TRUE(game.StepUntil([&] { return game.Get<Match>().IsDefeat; }));
}

}  // namespace
}  // namespace holdout
