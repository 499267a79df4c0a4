/*
 * Lets one guest play a zombie against the heroes of the host and the other guest, and checks that
 * each effect lands on the device that owns its target. The fixture calls a wave without spawns,
 * so the zombies in a test are those it makes itself. RiseAs buys a body and stands it next to the
 * prey, Press uses it, and the tests then compare the copies seen by the others. The last test
 * needs a zombie player as heir to the host and so sets up its own room.
 */
#include "game/state/controller.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

constexpr Vec3 kPreyPlace{30, 0, -20};
// Six units to the left of the prey, so a zombie that faces right looks straight at it.
constexpr Vec3 kBesidePrey{24, 0, -20};

/// The host and one guest are heroes, who stand apart and hold their fire. The other guest plays for the horde.
class Horde : public testing::Test {
protected:
    Horde() {
        room_.Play(3);
        room_.relay.SetDelay(2, 4);
        for (TestGame& game : room_.games) game.Get<Progress>().IsAutoShoot = false;
        OwnHero(host()).Self().SetPosition({-60, 0, -20});
        Prey().Self().SetPosition(kPreyPlace);
        horde().Get<Controller>().BeZombie();
        // Spawning is switched off before the wave is called, so the wave brings no zombies of its
        // own.
        host().First<ZombieRespawnSystemScr>().DisableSpawn = true;
        CallWave(host());
    }

    TestGame& host() { return room_[0]; }
    TestGame& guest() { return room_[1]; }
    TestGame& horde() { return room_[2]; }
    HeroScr& Prey() { return OwnHero(guest()); }
    // Returns a reference, so a test can set the coins as well as read them.
    static int& Coins(const TestGame& game) { return game.Get<Match>().Money[Resource::Coins]; }

    /// Gives up the present body, buys this one and stands it beside the prey, facing it.
    ZombiesScr& RiseAs(int tab, const std::string& kind) {
        Match& match = horde().Get<Match>();
        // The window for a new body comes only when the player has none, so the present one is put
        // to death first.
        if (match.HeroZombObj) match.HeroZombObj->Require<ZombiesScr>().Hp = 0;
        host().First<ZombieRespawnSystemScr>().CurrentWave = 10;
        // Refilled for every purchase, so that what an earlier body spent or earned doesn't
        // matter.
        match.Money = {{500, 0, 0, 0, 0, 10}};
        room_.Await([&] { return horde().Has("ZombieWindow"); });
        room_.Run(0.5F);
        horde().Tap(fmt::format("ZombieTab{}", tab));
        horde().Tap("Buy" + kind);
        horde().Step();
        horde().Tap("RiseBt");
        auto& zombie = match.HeroZombObj->Require<ZombiesScr>();
        zombie.Self().SetPosition(kBesidePrey);
        zombie.ZombieRoot->SetRotation(LookRotation(kRight));
        // Cleared after the purchase, so later checks count just what this body has earned.
        Coins(horde()) = 0;
        room_.Run(1);
        return zombie;
    }

    void Press(Key key) {
        horde().PressKey(key);
        room_.Run(2);
    }

    TestRoom room_;
};

TEST_F(Horde, ABiteCountsOnceAndTheKillPaysTheBiter) {
    const ZombiesScr& walker = RiseAs(0, "Walker");
    Press(Key::Space);
    EXPECT_EQ(Prey().Hp, Prey().MaxHp - walker.Dmg);
    // The prey's health is settled on its own device, and the host's copy must have followed.
    EXPECT_EQ(HeroSeen(host(), guest())->Hp, Prey().Hp);
    EXPECT_EQ(Coins(horde()), 2);

    Prey().Hp = 1;
    Press(Key::Space);
    EXPECT_TRUE(HeroSeen(horde(), guest())->IsDie);
    EXPECT_EQ(Coins(horde()), 2 + 2 + 20 + 1);  // Two bites, the kill, and what any hero's death pays.
}

TEST_F(Horde, AGuestShootsAPlayersZombieDownAndEveryDeviceLosesItOnce) {
    // Read now, because the body will be gone by the time the reward is checked.
    const int reward = RiseAs(0, "Walker").DieIamZombieReward;
    guest().Get<Progress>().IsAutoShoot = true;
    room_.Await([&] { return ZombieSeen(host(), horde())->HpFake < ZombieSeen(host(), horde())->MaxHpFake; });
    room_.Await([&] { return horde().Has("ZombieWindow"); });
    for (const TestGame& game : room_.games) {
        EXPECT_EQ(game.Count<ZombiesScr>(), 0);
        // Either of the two death sounds may play, but together just once per device.
        EXPECT_EQ(game.TimesPlayed("ZombieDeath") + game.TimesPlayed("ZombieDeath2"), 1);
    }
    EXPECT_EQ(Coins(horde()), reward);
}

TEST_F(Horde, ShotsAndBombsHurtTheHeroOnItsDeviceAndBuildingsOnTheHosts) {
    const float venom = RiseAs(0, "Spitter").Dmg;
    horde().PressKey(Key::Space);
    room_.Await([&] { return Prey().TimePoison > 0; });
    // Poison goes on hurting after the hit, so this waits for the first sign of it and allows a
    // difference of 1.
    EXPECT_NEAR(Prey().Hp, Prey().MaxHp - venom, 1);

    const auto& wall = host().Spawn("Barricade3", kBesidePrey + Vec3(0, 0, 9)).Require<ItemScr>();
    RiseAs(0, "Bomber");
    // The remaining poison is cleared, so that the loss below is the bomb's work.
    Prey().TimePoison = 0;
    const float health = Prey().Hp;
    Press(Key::Space);
    EXPECT_LT(Prey().Hp, health - 10);
    EXPECT_LT(wall.Hp, wall.MaxHp);
    EXPECT_EQ(ZombieSeen(guest(), horde()), nullptr);
}

TEST_F(Horde, EverySpecialAttackReachesTheDeviceThatOwnsItsTarget) {
    room_.is_harmless = true;
    auto& ally = host().Spawn("ZombieBrute", kBesidePrey + Vec3(0, 0, 20)).Require<ZombiesScr>();
    // The ally stands still, so it stays in reach of the attacks that act on other zombies.
    ally.Speed = 0;
    ally.SetHp = 50;
    Money& stock = guest().Get<Match>().Money;
    stock[Resource::Titan] = 10;
    const std::pair<std::string, std::function<bool()>> attacks[] = {
        {"Nester", [&] { return guest().Count<CoconScr>() == 1; }},
        {"Mender", [&] { return ally.Hp == 59; }},
        {"Commander", [&] { return ally.ZombieCommander && guest().First<ZombiesScr>().TimeCommander > 0; }},
        {"Leech", [&] { return stock[Resource::Titan] == 8; }},
        {"Hexer", [&] { return Prey().IsCursed(); }},
        {"Warden", [&] { return guest().Has("Sphere"); }},
        {"Rocketeer", [&] { return Prey().TimePoison > 0; }},
        {"Houndmaster", [&] { return guest().GetWorld().Named("ZombieDog(Clone)").Count() == 5; }},
    };
    for (const auto& [kind, has_struck] : attacks) {
        RiseAs(2, kind);
        // Shows that the effect isn't there yet, left by an earlier attack, so what follows is due
        // to this key.
        ASSERT_FALSE(has_struck()) << kind;
        Press(Key::E);
        EXPECT_TRUE(has_struck()) << kind;
    }
}

TEST_F(Horde, TheHostsZombieBitesAGuestWhoseSeaMineHurtsItOnTheHost) {
    Prey().HeadIndex = Head::SeaMine;
    room_.Run(1);
    auto& brute = host().Spawn("ZombieBrute", kPreyPlace + Vec3(-20, 0, 0)).Require<ZombiesScr>();
    brute.MaxHp = 10000;
    room_.Await([&] { return Prey().Hp < Prey().MaxHp; });
    room_.Run(0.5F);
    // Besides the bite a third of the full health is gone: with 300 health and a bite of 30, 170
    // would be left.
    EXPECT_NEAR(Prey().Hp, Prey().MaxHp * 2 / 3 - brute.Dmg, 0.01);
    EXPECT_LT(brute.Hp, brute.MaxHp);
    EXPECT_EQ(horde().First<ZombiesScr>().HpFake, brute.Hp);
}

TEST_F(Horde, APlayerOfTheHordeIsPaidForNoWavesWhenTheConnectionIsLost) {
    RiseAs(0, "Walker");
    // Read before the line is cut. RiseAs set wave 10, yet the profile may grow by these gems
    // alone.
    const int gems = horde().Get<Match>().Money[Resource::Gems];
    room_.relay.Cut(horde().Get<Transport>());
    room_.Await([&] { return horde().Has("Disscon1WindObj"); });
    EXPECT_EQ(horde().Get<Progress>().Almazes, Progress::kFirstAlmazes + gems);
}

TEST(HordeHost, CarriesTheWaveOnAndKeepsItsOwnZombie) {
    TestRoom room;
    room.is_harmless = true;
    room.Play(3);
    TestGame& heir = room[1];
    TestGame& hero = room[2];
    heir.Get<Controller>().BeZombie();
    CallWave(room[0]);
    // A handle and not a reference, so that the loss of this zombie during the change of host can
    // be noticed.
    const Handle<ZombiesScr> own = BuyWalker(room, heir);
    // With this much health the zombie outlives the wave, so its absence later would mean that the
    // handover dropped it.
    own->Hp = own->MaxHp = 1e5F;
    room.Run(1);
    room.Kill(room[0]);
    room.Await([&] { return heir.Get<Match>().IsHost(); });

    room.Await([&] { return hero.First<ZombieRespawnSystemScr>().CurrentWave == 2; }, 90);
    room.Run(1);
    EXPECT_TRUE(own && ZombieSeen(hero, heir) != nullptr);
    // The zombies of the wave are gone, and the one left is the heir's own.
    EXPECT_EQ(hero.Count<ZombiesScr>(), 1);
    EXPECT_EQ(heir.Get<Match>().Money[Resource::Gems], 1);
}

}  // namespace
}  // namespace holdout
