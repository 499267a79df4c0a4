/*
 * Takes a room of twelve through late joins, a desertion, a kick and two lost hosts, and checks
 * after each stage that all devices tell the same story. BeliefsOf turns one game's state into
 * lines of text, and ExpectAgreement waits until those of every player equal the host's. The
 * stages build on each other: the numbers of heroes and items expected at one stage follow from
 * those before it, so their order can't be changed.
 */
#include <set>

#include "game/state/catalogue.h"
#include "game/state/controller.h"
#include "game/state/outbox.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/net_object_id.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

/// What one player believes of the match, in words that every other player should use too.
std::multiset<std::string> BeliefsOf(const TestGame& game) {
    // A figure played elsewhere carries its player's ID, while a player's own figure is named by
    // the ID of this device. That way both sides write the same line for it.
    auto owner = [&](const auto& figure) { return figure.IsClient ? figure.ClientID : IdOf(game); };
    auto id = [](const Component& thing) { return thing.Require<NetObjectID>().ObjectID; };
    std::multiset<std::string> beliefs{fmt::format("host {}", game.Get<MarveskNetwork>().ServerUserID),
                                       fmt::format("wave {}", game.First<ZombieRespawnSystemScr>().CurrentWave)};
    for (const HeroScr& hero : game.GetWorld().All<HeroScr>()) beliefs.insert(fmt::format("hero of {}", owner(hero)));
    for (const ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) {
        // A player's zombie is told by its owner, the others by their object ID.
        beliefs.insert(zombie.Self().Name() +
                       (zombie.IsHero ? fmt::format(" of {}", owner(zombie)) : fmt::format(" {}", id(zombie))));
    }
    for (const ItemScr& item : game.GetWorld().All<ItemScr>()) {
        // The place is rounded to whole units, so tiny differences between devices don't count as
        // disagreement.
        beliefs.insert(fmt::format("{} {} at {:.0f}", item.Self().Name(), id(item), item.Position().x));
    }
    return beliefs;
}

class FullRoom : public testing::Test {
protected:
    /// The zombies keep coming and dying, so agreement is a moment that must come again and again.
    void ExpectAgreement(const char* stage, int heroes, int items) {
        SCOPED_TRACE(stage);
        room_.Run(1.5F);
        auto agrees = [&](const TestGame& game) { return BeliefsOf(game) == BeliefsOf(room_.Host()); };
        // Looks again after every frame for up to 8 seconds and stops at the first moment when all
        // agree. The checks below then run on that same frame.
        for (int frame = 0; frame < FramesIn(8) && !std::ranges::all_of(room_.games, agrees); ++frame)
            room_.Run(kFrameTime);

        const std::multiset<std::string> truth = BeliefsOf(room_.Host());
        for (const TestGame& game : room_.games) EXPECT_EQ(BeliefsOf(game), truth) << "player " << IdOf(game);
        EXPECT_EQ(std::ranges::count_if(room_.games, [](TestGame& game) { return game.Get<Match>().IsServer; }), 1);
        EXPECT_EQ(room_.Host().Count<HeroScr>(), heroes);
        EXPECT_EQ(room_.Host().Count<ItemScr>(), items);
        std::set<int> ids;
        for (const NetObjectID& each : room_.Host().GetWorld().All<NetObjectID>()) {
            const auto* zombie = each.GetComponent<ZombiesScr>();
            // Zombies of players are exempt from unique IDs. For everything else insert reports
            // false when the ID was already there.
            EXPECT_TRUE((zombie != nullptr && zombie->IsHero) || ids.insert(each.ObjectID).second) << each.ObjectID;
        }
    }

    void Build(const TestGame& guest, float x) {
        guest.Get<Outbox>().SendItemPlace(Item::Barricade4, {x, 0, 10}, 0, {});
    }

    void LoseHostInMidWave() {
        // Without a running wave the handover would be tested in a break, so the helper insists on
        // it. After the kill Host() gives the successor.
        ASSERT_FALSE(room_.Host().First<ZombieRespawnSystemScr>().IsBreak());
        room_.Kill(room_.Host());
        room_.Run(0.5F);
    }

    TestRoom room_{7};
};

TEST_F(FullRoom, TwelvePlayersStayInStepThroughEverythingThatCanHappenToARoom) {
    room_.relay.SetDelay(1, 5);
    room_.is_harmless = true;
    room_.Play(5, {.IsKickEnabled = true, .IsZombHpX5 = true});
    Build(room_[1], -20);
    room_.Join(6);
    // Five players began and the sixth still came in as a hero.
    ExpectAgreement("a late hero", 6, 1);

    for (int number = 7; number <= 12; ++number) room_.Join(number);
    room_.Run(2.5F);
    CallWave(room_.Host());
    BuyWalker(room_, room_[11]).Hp = 1e5F;
    room_[5].Get<Controller>().BeZombie();
    // Players 7 to 12 add no heroes, and one of the six changes sides, which leaves 5.
    ExpectAgreement("the horde fills up, and a hero deserts", 5, 1);
    EXPECT_NE(ZombieSeen(room_[3], room_[11]), nullptr);

    room_.Host().Get<Controller>().PlayerKick(IdOf(room_[4]));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The first round waits for the kick itself, the second lets number 5 join again and
        // expects the same answer.
        TestGame& unwanted = attempt == 0 ? room_[4] : room_.Join(5);
        room_.Await([&] { return unwanted.Get<Match>().IsKicked; });
        room_.Kill(unwanted);
    }
    ExpectAgreement("a kick and its return", 4, 1);

    LoseHostInMidWave();
    Build(room_[2], 0);
    // The lost host takes its hero along, 4 - 1, and the new wall shows that building works under
    // the next host.
    ExpectAgreement("the first host is lost", 3, 2);
    LoseHostInMidWave();
    Build(room_[1], 20);
    ExpectAgreement("the second host is lost", 2, 3);

    const auto& waves = room_.Host().First<ZombieRespawnSystemScr>();
    const int wave = waves.CurrentWave;
    room_.Await(
        [&] {
            // Strikes at each look, because zombies can still arrive until the wave is over.
            for (ZombiesScr& zombie : room_.Host().GetWorld().All<ZombiesScr>()) zombie.TakeHit(1000);
            return waves.CurrentWave > wave;
        },
        120);
    ExpectAgreement("the third host ends the wave", 2, 3);
}

}  // namespace
}  // namespace holdout
