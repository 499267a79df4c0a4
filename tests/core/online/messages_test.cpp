/*
 * Checks what the devices of a room tell each other, from the exact bytes of a snapshot to the
 * effect a message has on the games that receive it. The byte test encodes plain structs without a
 * room; the others begin in a running match of three games. A test sends through an Outbox or
 * forges a message, advances the room so that the message can travel, and then reads the world,
 * the Match or the screen of a receiver. The time run between sending and looking is part of each
 * expectation.
 */
#include "game/core/online/room_messages.h"
#include "game/core/online/snapshots.h"
#include "game/core/travel.h"
#include "game/state/controller.h"
#include "game/state/outbox.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/items/net_object_id.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/net/hex.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

constexpr Vec3 kFreeGround{20, 0, 10};

TEST(SnapshotBytes, AreLaidOutAsOtherDevicesExpect) {
    const Log log(nullptr);
    // Numbers are written low byte first, so 0x0102 becomes 02 01 and the float 90 becomes
    // 0000B442. "Al" is a length byte, 02, followed by 41 6C. HeroKind takes one byte, while Head
    // and Pet take four each.
    const PlayerSnapshot hero{
        .kind = PlayerSnapshot::Kind::Hero,
        .hero = {{1, 0, 2}, 90, true, 1, 5, 100, 50, false, HeroKind::Medic, 0x0102, Head::None, "Al", Pet::Bat}};
    EXPECT_EQ(Encode(hero, log), Hex("01 0000803F 00000000 00000040 0000B442 01 0000803F 05000000 0000C842 00004842 "
                                     "00 01 0201 FFFFFFFF 02416C 01000000"));
    const PlayerSnapshot zombie{.kind = PlayerSnapshot::Kind::Zombie,
                                .zombie = {Dop::Runner, {{1, 0, 2}, 90, 7, 3}, "Al", true, 100, 50}};
    EXPECT_EQ(Encode(zombie, log),
              Hex("02 06 0000803F 00000000 00000040 0000B442 07000000 03 02416C 01 0000C842 00004842"));
    // The list starts with its count in four bytes. Dop also takes four bytes here, 06000000,
    // though the player snapshot above writes the same Runner as the single byte 06, so the two
    // layouts cannot share one reader for that field.
    EXPECT_EQ(
        Encode(ZombiesSnapshot{{{9, Dop::Runner, {{1, 0, 2}, 90, 7, 3}, 100, 50, 2}}}, log),
        Hex("01000000 09000000 06000000 0000803F 00000000 00000040 0000B442 07000000 03 0000C842 00004842 00000040"));
    // The outer count takes four bytes but the count of the inner list takes one: 01, then
    // 00000040 for the float 2, then 00 and 01 for the two flags.
    EXPECT_EQ(Encode(ItemsSnapshot{{{9, Item{31}, {1, 0, 2}, 90, 50, {{2, false, true}}}}}, log),
              Hex("01000000 09000000 1F000000 0000803F 00000000 00000040 0000B442 00004842 01 00000040 00 01"));
}

class InARoom : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so buildings, money and object ids never
    // carry over from one test to the next.
    InARoom() { room_.Play(3, {.IsPlayersCanDestroyBuilds = true}); }

    TestRoom room_;
    // These names stand for fixed places in the room and do not follow the role. Once host() has
    // been killed, room_.Host() has to be asked who hosts now.
    TestGame& host() { return room_[0]; }
    TestGame& guest() { return room_[1]; }
    TestGame& witness() { return room_[2]; }
};

TEST_F(InARoom, TheHostPlacesOnFreeGroundRefundsTheRestAndRemovesOnRequest) {
    // Three requests name the same spot at 7 Stone each. The first fence is built; the second
    // finds the place taken and the sheep is refused, so 2 * 7 = 14 comes back. Sending a request
    // does not itself lower the balance, which is why the refunds can be read from it directly.
    const Money price = Money::Of(Resource::Stone, 7);
    for (Item item : {Item::Barricade1, Item::Barricade1, Item::Sheep}) {
        guest().Get<Outbox>().SendItemPlace(item, kFreeGround, 90, price);
    }
    room_.Run(0.2F);
    EXPECT_EQ(guest().Get<Match>().Money[Resource::Stone], 14);
    ASSERT_EQ(witness().Count<ItemScr>(), 1);
    EXPECT_NEAR(witness().First<ItemScr>().Self().EulerAngles().y, 90, 0.1);

    // The id is read from the guest's own copy, so the removal works only while a building carries
    // the same ObjectID on each device.
    guest().Get<Outbox>().SendBuildRemove(guest().First<ItemScr>().Require<NetObjectID>().ObjectID);
    room_.Run(1.5F);
    EXPECT_EQ(witness().Count<ItemScr>(), 0);
    EXPECT_TRUE(witness().Sees("P2 removed"));
    EXPECT_EQ(witness().TimesPlayed("BuildingRemoved"), 1);
}

/// One item a frame for a second: the host's snapshot catches some of them in the middle of their drop.
TEST_F(InARoom, ACopyMadeInTheMiddleOfADropComesToRestWithTheOriginal) {
    constexpr int kLongestDrop = 12;
    // Counts, by object id, the frames in which the guest has seen each copy. From its 13th frame
    // on a copy has to lie at y 0, wherever in the drop it was when it arrived.
    std::map<int, int> age;
    for (int frame = 0; frame < FramesIn(2.1F); ++frame) {
        if (frame < FramesIn(1)) host().Spawn("Barricade1", {static_cast<float>(frame) - 30, 0, 30});
        room_.Run(kFrameTime);
        for (const ItemScr& copy : guest().GetWorld().All<ItemScr>()) {
            const bool has_landed = ++age[copy.Require<NetObjectID>().ObjectID] > kLongestDrop;
            EXPECT_TRUE(!has_landed || copy.Position().y == 0);
        }
    }
    // Without this count the test would also pass if no copy ever reached the guest, since the
    // loop above would have nothing to check.
    EXPECT_EQ(std::ssize(age), FramesIn(1));
}

/// The second request may come while the first building is still dropping from above into its place.
TEST_F(InARoom, TwoPlayersWhoAskForOnePlaceAtOnceGetOneBuilding) {
    constexpr int kGaps = 8;
    const Money price = Money::Of(Resource::Stone, 7);
    for (int gap = 0; gap < kGaps; ++gap) {
        const Vec3 place{static_cast<float>(gap) * 15 - 50, 0, 30};
        guest().Get<Outbox>().SendItemPlace(Item::Barricade1, place, 0, price);
        // The gap grows from 0 to 7 frames, so the second request meets the first building at a
        // different stage each time. The places lie 15 apart, from x -50 to 55, which keeps one
        // round out of the way of the next.
        room_.Run(kFrameTime * static_cast<float>(gap));
        witness().Get<Outbox>().SendItemPlace(Item::Barricade1, place, 0, price);
        room_.Run(0.2F);
    }
    EXPECT_EQ(host().Count<ItemScr>(), kGaps);
    // One request of each pair is refused, which makes 8 * 7 = 56 Stone in refunds. The sum is
    // compared because it does not matter which of the two players was first.
    EXPECT_EQ(guest().Get<Match>().Money[Resource::Stone] + witness().Get<Match>().Money[Resource::Stone], 7 * kGaps);
}

TEST_F(InARoom, NobodyButTheHostGivesOrders) {
    host().Spawn("Barricade1", kFreeGround);
    // The building has to be known to the witness before the forged empty snapshot arrives;
    // otherwise a count of 1 later on could not show that the snapshot was ignored.
    room_.Run(1.1F);
    Forge(guest(), ItemsSnapshot{});
    Forge(guest(), RefundMessage{Money::Of(Resource::Titan, 999)});
    Forge(guest(), WaveMessage{WaveMessage::Kind::Started, 0, 20});
    Forge(guest(), SceneMessage{"Level2"});
    Forge(guest(), KickMessage{});
    Forge(guest(), BeZombieMessage{});
    room_.Run(0.05F);
    // The wave is looked at almost at once, while the scene and the kick are checked after another
    // 2.5 seconds, so that an order that was wrongly obeyed has time to show its effect.
    for (TestGame* game : {&host(), &witness()}) EXPECT_EQ(game->First<ZombieRespawnSystemScr>().CurrentWave, 1);
    room_.Run(2.5F);
    for (TestGame* game : {&host(), &witness()}) {
        const auto& match = game->Get<Match>();
        EXPECT_EQ(game->Count<ItemScr>(), 1);
        EXPECT_EQ(match.Money[Resource::Titan], 0);
        EXPECT_TRUE(match.Scene() == "Level100" && match.IsIamHuman && !match.IsKicked);
    }
}

TEST_F(InARoom, ARemovalOfABuildingWithoutAShopEntryIsStillReported) {
    Forge(host(), RemovalNoticeMessage{.remover = "Bob"});
    Forge(host(), RemovalNoticeMessage{Item::Sheep, "Cy"});
    Forge(host(), RemovalNoticeMessage{Item::Barricade1, "Di"});
    // The same kind of notice from a guest must leave no trace, as it does not come from the host.
    Forge(witness(), RemovalNoticeMessage{.remover = "Eve"});
    room_.Run(0.1F);
    EXPECT_TRUE(guest().Sees("Bob removed 'Unknown building'"));
    EXPECT_TRUE(guest().Sees("Cy removed 'Unknown building'")) << "this shop sells no sheep";
    EXPECT_TRUE(guest().Sees("Di removed 'Plank fence'"));
    EXPECT_FALSE(guest().Sees("Eve"));
}

TEST_F(InARoom, ASnapshotWithOneBadEntryChangesNothing) {
    // The sound entry stands first, so a receiver that applied entries one by one would have built
    // it before it met the bad one. A count of 0 shows that the snapshot is refused as a whole.
    const ItemsSnapshot::Entry sound{1, Item::Barricade1, kFreeGround};
    // Each entry is bad in its own way: an item number of 54, an item that this shop does not
    // sell, and a position that is not a number.
    for (const ItemsSnapshot::Entry& bad :
         {ItemsSnapshot::Entry{2, Item{54}}, {2, Item::Sheep}, {2, Item::Barricade1, {NAN, 0, 0}}}) {
        Forge(host(), ItemsSnapshot{{sound, bad}});
    }
    Forge(host(), ZombiesSnapshot{{{1, Dop::Walker}, {2, Dop::PauseWindow}}});
    // The weapon number is what spoils this snapshot, and is_dead is the probe: if IsDie stays
    // false, the remaining fields were not applied either.
    Forge(host(), PlayerSnapshot{.kind = PlayerSnapshot::Kind::Hero, .hero = {.weapon = 24, .is_dead = true}});
    guest().Step();
    EXPECT_EQ(guest().Count<ItemScr>() + guest().Count<ZombiesScr>(), 0);
    EXPECT_FALSE(HeroSeen(guest(), host())->IsDie);
}

/// The games fail the test if any of it makes them log an error.
TEST_F(InARoom, NoiseUnderEveryCaseIsSurvived) {
    // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    Random random(5);
    for (int round = 0; round < 6000; ++round) {
        Bytes noise(static_cast<size_t>(random.Range(0, 48)));
        // Small values are drawn more often than full-range ones, because they pass for counts and
        // flags and so lead the noise deeper into the readers than evenly spread bytes would.
        for (uint8_t& byte : noise)
            byte = static_cast<uint8_t>(random.Range(0, 3) == 0 ? random.Range(0, 256) : random.Range(0, 2));
        guest().Get<MarveskNetwork>().SendMess(random.Range(0, 41), noise);
        // A frame after every 50 messages has the games work through the noise in portions, 120
        // times in all, instead of in one heap at the end.
        if (round % 50 == 0) room_.Run(kFrameTime);
    }
    room_.Run(1);
    EXPECT_NE(HeroSeen(host(), guest()), nullptr);
}

TEST_F(InARoom, AFallenGuestIsSeenToFallAndRisesAtTheTombstone) {
    CallWave(host());
    room_.Run(0.5F);
    OwnHero(guest()).Hp = 0;
    room_.Await([&] { return HeroSeen(witness(), guest())->IsDie; });
    EXPECT_TRUE(witness().Sees(": P2"));
    host().Spawn("RIP_Obj", kFreeGround);
    room_.Await([&] { return !HeroSeen(witness(), guest())->IsDie; });
    room_.Run(3.5F);
    EXPECT_LT(glm::distance(HeroSeen(witness(), guest())->Position(), kFreeGround), 8);
    EXPECT_EQ(witness().Count<ItemScr>(), 0);
}

TEST_F(InARoom, AZombiePlayersHitCountsOnlyFromNearAndWithinReason) {
    guest().Get<Controller>().BeZombie();
    CallWave(host());
    host().First<ZombieRespawnSystemScr>().DisableSpawn = true;
    ZombiesScr& zombie = BuyWalker(room_, guest());
    zombie.Hp = 1e5F;
    // Puts the zombie at the given distance from its prey and runs 0.7 seconds so that the other
    // devices learn the new position, against which the hit is judged. Hp is read after that run
    // and again after a single step of the witness, so harm done in the meantime is not counted.
    auto damage_from = [&](float distance, float claimed) {
        HeroScr& prey = OwnHero(witness());
        zombie.Self().SetPosition(prey.Position() + kRight * distance);
        room_.Run(0.7F);
        const float before = prey.Hp;
        guest().Get<Outbox>().SendZombHeroAttack(IdOf(witness()), claimed);
        witness().Step();
        return before - prey.Hp;
    };
    // 50 units is too far for a claim of 10. From 20 units a claim of 100 is too much and one of
    // -10 would heal the prey, while a claim of 10 is taken in full.
    EXPECT_EQ(damage_from(50, 10), 0);
    EXPECT_EQ(damage_from(20, 100), 0);
    EXPECT_EQ(damage_from(20, -10), 0);
    EXPECT_EQ(damage_from(20, 10), 10);

    host().Get<Outbox>().SendMoney(IdOf(guest()), Money{{3, 9, 9, 9, 9, 2}});
    guest().Get<Outbox>().SendCreateCocon(kFreeGround);
    room_.Run(0.5F);
    EXPECT_EQ(guest().Get<Match>().Money, Money::Of(Resource::Coins, 3));
    EXPECT_TRUE(host().First<CoconScr>().ownerZombieScr == ZombieSeen(host(), guest()));
    EXPECT_EQ(witness().First<CoconScr>().Self().Parent()->Name(), "ZombieRespawnSystem");
}

TEST_F(InARoom, ANewHostCountsOnFromTheCocoonsButNotFromTheDecoys) {
    host().Spawn("Barricade1", kFreeGround).Require<NetObjectID>().ObjectID = 1234567;
    host().Spawn("Cocoon", -kFreeGround).Require<NetObjectID>().ObjectID = 700;
    room_.Run(1.1F);
    room_.Kill(host());
    room_.Run(0.1F);
    // The cocoon's 700 leads to 800, while the far larger 1234567 on the fence is passed over. The
    // new host can know both ids only from its copies, hence the 1.1 seconds before the old one is
    // killed.
    EXPECT_EQ(room_.Host().Get<Match>().ObjectsID, 800);
}

}  // namespace
}  // namespace holdout
