/*
 * Tests the shops for weapons, heads, pets, cards and skills by tapping through the lobby as a
 * player would. Gems come from saved preferences or are set straight on the Progress; since a page
 * does not follow such a change at once, the tests pick an entry or slot again to redraw it. The
 * results are read from the page, from the Progress and, in the longest test, from the hero in a
 * match. Restarts by kill show that a purchase or choice was saved when it was made.
 */
#include "engine/graphics/mesh_renderer.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/ui/menus/weapon_displays.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "game/world/weapons/weapon_tables.h"
#include "tests/ui/menus/lobby.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRevolver = static_cast<int>(Weapon::Revolver);

void PickWeapon(Lobby& lobby, int weapon) {
    for (WeaponItemScr& row : lobby.GetWorld().All<WeaponItemScr>()) {
        // An entry's place in the list differs from its weapon's index, so the row is found by the
        // index and picked by its place.
        if (row.WeaponIndex == weapon) return lobby.Pick("WeaponList", row.Self().SiblingIndex());
    }
    // This ends the helper and marks the test as failed, but the caller runs on.
    FAIL() << "weapon " << weapon << " is not listed";
}

std::array<Spell, 3> SlotsOf(const Lobby& lobby, HeroKind hero) {
    return {lobby.Mine().SpellInSlot(hero, 0), lobby.Mine().SpellInSlot(hero, 1), lobby.Mine().SpellInSlot(hero, 2)};
}

TEST(Shops, WhatANewPlayerBuysAndPicksIsThereInTheMatchAfterACrash) {
    Lobby lobby({.preferences = {{"Almazes", 50'000}}});
    // Changes hero, level and one option before any shopping, so that all three are on hand to be
    // checked after the crash.
    for (const char* button :
         {"NextHeroBt", "NextLevelBt", "SettingsBt", "IsFastZombiesCheckBox", "CloseButton", "WeaponsBt"}) {
        lobby.Tap(button);
    }
    PickWeapon(lobby, kRevolver);
    // Buys the second branch's first level and then its second, which is why Sprint is expected at
    // level 2 further down.
    for (const char* button : {"BuyWeaponBt", "DamageTrack/UpgradeBt", "BackBt", "SkillsBt", "Branch2/SpellUpgr1",
                               "BuySpellBt", "Branch2/SpellUpgr2", "BuySpellBt", "BackBt", "CardsBt"}) {
        lobby.Tap(button);
    }
    lobby.Pick("Gallery", 2);
    for (const char* button : {"BuyBt", "BackBt", "HeadsBt"}) lobby.Tap(button);
    // The gallery's first entry stands for no head, which shifts the real ones by one. The pets
    // below are shifted likewise, but the cards above are not.
    lobby.Pick("Gallery", static_cast<int>(Head::Cactus) + 1);
    for (const char* button : {"BuyBt", "SelectBt", "BackBt", "PetsBt"}) lobby.Tap(button);
    lobby.Pick("Gallery", static_cast<int>(Pet::Turtle) + 1);
    for (const char* button : {"BuyBt", "SelectBt"}) lobby.Tap(button);
    EXPECT_EQ(lobby.Find("PetStand").ChildCount(), 1);
    // Read after the last purchase; the same sum must be there once the match has begun.
    const int gems = lobby.Mine().Almazes;

    lobby.KillAndRestart();
    lobby.Enter();
    lobby.Tap("PlayBt");
    // The options are kept, but the picker starts again from its first level.
    ASSERT_TRUE(lobby.StepUntil([&] { return lobby.Scene() == "Level1"; }));
    lobby.StepSeconds(1);
    const auto& hero = lobby.First<HeroScr>();
    EXPECT_THAT(hero.Self().Name(), HasSubstr("Hero2Obj"));
    EXPECT_TRUE(hero.Wears(Head::Cactus));
    EXPECT_TRUE(hero.Has(Pet::Turtle));
    EXPECT_EQ(hero.WeaponIndex, kRevolver);
    // One damage upgrade adds an eighth: a weapon of 8 would deal 9.
    EXPECT_FLOAT_EQ(lobby.First<WeaponScr>().Dmg, lobby.Get<WeaponTables>().Prototype(kRevolver).Dmg * 1.125F);
    EXPECT_THAT(SlotsOf(lobby, HeroKind::Medic), ElementsAre(Spell::FirstAid, Spell::Sprint, Spell::None));
    EXPECT_EQ(lobby.Mine().SpellLevel(Spell::Sprint), 2);
    EXPECT_EQ(lobby.Mine().IsCardBuyed[2], 1);
    EXPECT_TRUE(lobby.Get<GameData>().GameRoomSettings.IsFastZombies);
    EXPECT_EQ(lobby.Mine().Almazes, gems);
}

TEST(Shops, APurchaseIsTestedAgainWhenItIsMade) {
    // Each entry changes the progress while the shop is already open, as a late sync would, so the
    // page still shows the old state: too few gems, a weapon bought meanwhile, and clip upgrades
    // that have moved on or reached their limit.
    const std::vector<std::pair<const char*, void (*)(Progress&)>> syncs{
        {"BuyWeaponBt", [](Progress& progress) { progress.Almazes = 1; }},
        {"BuyWeaponBt", [](Progress& progress) { progress.IsWeapBuyed[kRevolver] = 1; }},
        {"ClipTrack/UpgradeBt", [](Progress& progress) { progress.WeapUpgrClip[kRevolver] = 2; }},
        {"ClipTrack/UpgradeBt",
         [](Progress& progress) { progress.WeapUpgrClip[kRevolver] = Progress::kMaxWeaponUpgrade; }},
    };
    for (const auto& [button, sync] : syncs) {
        // A new game for each case, so that no case inherits the change of the one before.
        Lobby lobby;
        lobby.Tap("WeaponsBt");
        PickWeapon(lobby, kRevolver);
        sync(lobby.Mine());
        // Copied after the change, so the comparison sees nothing but what the tap does.
        const Progress before = lobby.Mine();
        lobby.Tap(button);
        EXPECT_EQ(lobby.Mine().Almazes, before.Almazes);
        EXPECT_EQ(lobby.Mine().WeapUpgrClip, before.WeapUpgrClip);
        EXPECT_EQ(lobby.Mine().IsWeapBuyed, before.IsWeapBuyed);
    }
}

TEST(WeaponShop, UpgradesCostMoreEachTimeAndEndAtTheFifthLevel) {
    Lobby lobby;
    const int base = lobby.Get<WeaponTables>().Prototype(0).Upgr1AlmzCost;
    // The upgrades cost 1, 2, 3 and 4 times the base, and this is one gem short of all four. With
    // a base of 10 that is 99: three upgrades take 60, and the 39 left do not meet the fourth
    // price of 40.
    lobby.Mine().Almazes = base * (1 + 2 + 3 + 4) - 1;
    lobby.Tap("WeaponsBt");
    // The fourth tap must have no effect, which the price still on show, in red, confirms.
    for (int tap = 0; tap < 4; ++tap) lobby.Tap("DamageTrack/UpgradeBt");
    EXPECT_EQ(lobby.TextOf("DamageTrack/Price"), fmt::format("<color=red>{}</color><sprite=5>", base * 4));
    EXPECT_FALSE(lobby.IsEnabled("DamageTrack/UpgradeBt"));

    lobby.Mine().Almazes += 1;
    // Tapping the slot redraws the page, which then sees the added gem.
    lobby.Tap("Slot1");
    lobby.Tap("DamageTrack/UpgradeBt");
    // The last upgrade takes exactly what is left, and at the fifth level the button goes away.
    EXPECT_EQ(lobby.TextOf("AlmazesBt"), "0");
    EXPECT_EQ(lobby.TextOf("DamageTrack/Value"), "<color=red>6</color> <sprite=10>");
    EXPECT_EQ(lobby.TextOf("DamageTrack/Numeral"), "V");
    EXPECT_FALSE(lobby.Has("DamageTrack/UpgradeBt"));
    // Upgrades stay silent here, unlike the purchase of a head, which plays this sound.
    EXPECT_EQ(lobby.TimesPlayed("Reward"), 0);
}

TEST(WeaponShop, AnUpgradeMakesTheModelGlowForAMoment) {
    Lobby lobby;
    lobby.Tap("WeaponsBt");
    const Material& material = lobby.Find("ShownPistol").Require<MeshRenderer>().OwnMaterial();
    lobby.Tap("ClipTrack/UpgradeBt");
    // A red above 1 is brighter than plain full colour, and 0.4 seconds later the glow must have
    // ended on the same material.
    EXPECT_TRUE(material.Emits && material.Emission.r > 1);
    lobby.StepSeconds(0.4F);
    EXPECT_FALSE(material.Emits);
}

TEST(WeaponShop, ListsASlotWeakestFirstAndEquipsOnlyWhatIsOwned) {
    Lobby lobby;
    lobby.Tap("WeaponsBt");
    std::vector<float> strengths;
    for (const Object* row : lobby.Find("Entries").Children()) {
        // The order is judged by the damage table, not by the weapon's index or price.
        strengths.push_back(lobby.Get<WeaponTables>().WeaponsSimpleDps[row->Require<WeaponItemScr>().WeaponIndex]);
    }
    EXPECT_EQ(strengths.size(), 4);
    EXPECT_TRUE(std::ranges::is_sorted(strengths));
    PickWeapon(lobby, kRevolver);
    EXPECT_TRUE(lobby.Has("ShownRevolver"));
    // Looking at a weapon that is not owned shows its model but leaves the pistol in the slot;
    // buying it then equips it at once.
    EXPECT_EQ(lobby.Mine().WeaponSlots[0], 0);
    lobby.Tap("BuyWeaponBt");
    EXPECT_EQ(lobby.Mine().WeaponSlots[0], kRevolver);
    // The pistol is owned, so picking it is enough to equip it, and the kill shows that this too
    // was saved.
    PickWeapon(lobby, 0);
    lobby.KillAndRestart();
    EXPECT_EQ(lobby.Mine().WeaponSlots[0], 0);
}

TEST(HeadShop, SellsEquipsAndTakesOff) {
    Lobby lobby;
    const int price = lobby.Get<Catalogue>().Heads[Head::Demon].Cost;
    lobby.Mine().Almazes = price - 1;
    lobby.Tap("HeadsBt");
    // The shop opens with no head chosen, so there is nothing to buy or put on.
    EXPECT_FALSE(lobby.Has("BuyBt") || lobby.Has("SelectBt"));
    lobby.Pick("Gallery", static_cast<int>(Head::Demon) + 1);
    EXPECT_THAT(lobby.TextOf("Description"), testing::EndsWith("<br><color=blue>45 </color><sprite=8>"));
    EXPECT_FALSE(lobby.IsEnabled("BuyBt") || lobby.Has("SelectBt"));

    lobby.Mine().Almazes = price;
    // Picked once more so that the button is judged by the new sum.
    lobby.Pick("Gallery", static_cast<int>(Head::Demon) + 1);
    lobby.Tap("BuyBt");
    EXPECT_EQ(lobby.TimesPlayed("Reward"), 1);
    // Buying a head does not put it on, unlike buying a weapon; that takes a tap on the select
    // button.
    EXPECT_EQ(lobby.Mine().HeadIndex, Head::None);
    lobby.Tap("SelectBt");
    EXPECT_TRUE(lobby.Find("HeadSkins").Child(static_cast<int>(Head::Demon)).IsActive());
    // The first entry stands for no head, and selecting it takes the skin off.
    lobby.Pick("Gallery", 0);
    lobby.Tap("SelectBt");
    EXPECT_FALSE(lobby.Find("HeadSkins").Child(static_cast<int>(Head::Demon)).IsActive());
    // The figure's own head must be at its full size again once the skin is off.
    EXPECT_EQ(lobby.Find("Neck/Head").LocalScale(), Vec3(1));
}

TEST(CardShop, ShowsWhatACardWillCostInAMatch) {
    Lobby lobby;
    lobby.Tap("CardsBt");
    EXPECT_FALSE(lobby.Has("BuyBt") || lobby.Has("Price0"));
    // Entries follow the catalogue's order from the first one, with no empty entry before them.
    for (int card = 0; const Object* original : lobby.Get<Catalogue>().CardsObjs) {
        lobby.Pick("Gallery", card++);
        Money shown;
        for (const Object* tag : lobby.Find("MatchPrice").Children()) {
            // A tag's place among its siblings is the index of its resource. Hidden tags are
            // skipped, so a price shown for a resource the card does not cost would make the sums
            // differ.
            if (tag->IsActive()) shown[tag->SiblingIndex()] = std::stoi(tag->Child(0).Require<Text>().Value);
        }
        EXPECT_EQ(shown, original->Require<ItemBuyScr>().CostArray) << original->Name();
    }
}

TEST(Skills, LevelsAreBoughtInOrderAndSpellsTakeTheFirstUsableSlot) {
    // Gems enough for the purchases below, and a third slot that starts locked.
    Lobby lobby({.preferences = {{"Almazes", 30'000}, {"IsSpell3Unlocked", 0}}});
    lobby.Tap("SkillsBt");
    // The soldier owns this level from the start, so it is not offered for sale.
    lobby.Tap("Branch1/SpellUpgr1");
    EXPECT_FALSE(lobby.Has("BuySpellBt"));
    lobby.Tap("Branch1/SpellUpgr3");
    // The third level cannot be bought while the second is missing, however many gems there are.
    EXPECT_FALSE(lobby.IsEnabled("BuySpellBt"));
    for (const char* button : {"Branch3/SpellUpgr1", "BuySpellBt", "Branch2/SpellUpgr1", "BuySpellBt"})
        lobby.Tap(button);
    // Grenade took the second slot. Resupply was bought as well but found no place, since the
    // third slot is locked.
    EXPECT_THAT(SlotsOf(lobby, HeroKind::Soldier), ElementsAre(Spell::Shockwave, Spell::Grenade, Spell::None));
    // Tapping the first slot empties it. Grenade is already in the second and is not put in twice,
    // so Resupply gets the free place.
    for (const char* button : {"CurrSpell1", "Branch3/SpellUpgr1", "Branch2/SpellUpgr1"}) lobby.Tap(button);
    EXPECT_THAT(SlotsOf(lobby, HeroKind::Soldier), ElementsAre(Spell::Resupply, Spell::Grenade, Spell::None));
    // The first two taps unlock the third slot, and Shockwave, which had lost its place, goes
    // there.
    for (const char* button : {"BuySpellTx", "Buy1Bt", "Branch1/SpellUpgr1"}) lobby.Tap(button);
    EXPECT_THAT(SlotsOf(lobby, HeroKind::Soldier), ElementsAre(Spell::Resupply, Spell::Grenade, Spell::Shockwave));
}

TEST(Skills, AnOfferDoesNotOutliveItsHero) {
    Lobby lobby;
    // Leaves a spell of the soldier on offer and comes back to the skills with the witch.
    for (const char* button : {"SkillsBt", "Branch2/SpellUpgr1", "BackBt", "PrevHeroBt", "SkillsBt"}) lobby.Tap(button);
    EXPECT_FALSE(lobby.Has("BuySpellBt"));
    // Called by name because the button is gone; even so, no gems may be spent and no spell added.
    lobby.Call("SpellTrees", "SpellTreesScr", "BuySpell");
    EXPECT_EQ(lobby.Mine().Almazes, Progress::kFirstAlmazes);
    EXPECT_THAT(SlotsOf(lobby, HeroKind::Witch), ElementsAre(Spell::BarkBrew, Spell::None, Spell::None));
}

TEST(Skills, AHeroWithoutSpellsIsNotAskedToPickOne) {
    Lobby lobby({.preferences = {{"SelectedHeroIdx", static_cast<int>(HeroKind::Drifter)}}});
    lobby.Tap("SkillsBt");
    EXPECT_TRUE(lobby.Sees("needs no spells"));
    EXPECT_FALSE(lobby.Sees("Pick a spell"));
    // On to a hero with spells, so the two messages must trade places.
    for (const char* button : {"BackBt", "NextHeroBt", "SkillsBt"}) lobby.Tap(button);
    EXPECT_FALSE(lobby.Sees("needs no spells"));
    EXPECT_TRUE(lobby.Sees("Pick a spell"));
}

TEST(Skills, TheCameraGlidesAsideAndBackWithTheHeroUpright) {
    Lobby lobby;
    const Object& camera = lobby.Find("Main Camera");
    const Vec3 home = camera.Position();
    lobby.Tap("SkillsBt");
    // By the end of the tap the glide has just begun and has covered one unit, so the camera does
    // not jump.
    EXPECT_NEAR(glm::distance(camera.Position(), home), 1, 1e-4F);
    lobby.StepSeconds(1);
    EXPECT_LT(glm::distance(camera.Position(), Vec3(-5.53F, 38.52F, -22.96F)), 1e-4F);
    // The figures may turn during the glide but must not tilt.
    EXPECT_LT(AngleBetween(lobby.Find("Figures").Up(), kUp), 0.5F);
    lobby.Tap("BackBt");
    lobby.StepSeconds(1);
    EXPECT_LT(glm::distance(camera.Position(), home), 1e-4F);

    // Going on into the heads at once, before the glide home has ended, the hero is still brought back to be seen.
    const Object& heroes = lobby.Find("Heroes");
    // Noted before the skills are opened, as the facing that the heroes must return to.
    const Quat facing = heroes.Rotation();
    lobby.Tap("SkillsBt");
    lobby.StepSeconds(1);
    // No time passes between these taps beyond what they take themselves, so the second one
    // interrupts the glide home.
    for (const char* button : {"BackBt", "HeadsBt"}) lobby.Tap(button);
    lobby.StepSeconds(2);
    EXPECT_LT(glm::distance(camera.Position(), home), 1e-4F);
    EXPECT_LT(AngleBetween(heroes.Rotation(), facing), 0.5F);
}

}  // namespace
}  // namespace holdout
