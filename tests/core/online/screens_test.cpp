/*
 * Drives the parts of a match that players read and tap: the chat, the pause window and the shop
 * in which a zombie player chooses a body. Input goes into one game through keys and taps, and the
 * result is looked for on its own screen or, after the room has run, on the others. Tests of a
 * lone player use a TestGame without a room. The shop tests share a fixture whose Open has to come
 * before Offers, because it starts the match and waits for the window.
 */
#include "engine/device/input.h"
#include "engine/ui/button.h"
#include "game/core/online/room_messages.h"
#include "game/state/controller.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/ui/chat/hero_text_chat_scr.h"
#include "game/ui/chat/smile_scr.h"
#include "game/ui/hud/pause_window_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_room.h"

namespace holdout {
namespace {

// Type also sends the line and closes the field, so Y has to be pressed again for each new line.
void Say(TestGame& game, const std::string& line) {
    game.PressKey(Key::Y);
    game.Type(line);
}

TEST(Chatting, EachSideHearsOnlyItsOwn) {
    TestRoom room;
    room.Play(3);
    room[2].Get<Controller>().BeZombie();
    Say(room[0], "first");
    Say(room[0], "<u>привет</u>");
    room[0].PressKey(Key::Y);
    room[0].Tap("Smile22");
    room.Run(0.1F);
    for (TestGame* hero : {&room[0], &room[1]}) {
        // The brackets are taken out and the letters between them stay, so <u> arrives as a plain
        // u.
        EXPECT_TRUE(hero->Sees("P1: uпривет/u"));
        // Two lines by the same hero leave one HeroTextChatScr, as the later line takes the place
        // of the earlier one.
        EXPECT_EQ(hero->Count<HeroTextChatScr>(), 1);
        EXPECT_EQ(hero->Count<SmileScr>(), 1);
    }
    EXPECT_FALSE(room[2].Sees("first"));
    EXPECT_EQ(room[2].Count<SmileScr>(), 0);
}

TEST(Chatting, OnlyAnOpenChatHasTheDeviceTurnKeysIntoLetters) {
    TestRoom room;
    room.Play(2);
    const Input& input = room[0].GetGame().GetInput();
    // Elsewhere in a match an input method would swallow the keys that steer the hero.
    EXPECT_FALSE(input.WantsText());
    room[0].PressKey(Key::Y);
    EXPECT_TRUE(input.WantsText());
    room[0].Type("hi");
    EXPECT_FALSE(input.WantsText());

    // Tells whether text was wanted at any moment of the hold, not just at its end. The pilot
    // captures the local flag by reference, so it is removed before the function returns.
    const auto wanted_while_holding = [&](const char* button) {
        bool wanted = false;
        room[0].SetPilot([&] { wanted = wanted || input.WantsText(); });
        room[0].Hold(button, 0.1F);
        room[0].SetPilot({});
        return wanted;
    };
    EXPECT_FALSE(wanted_while_holding("WeaponBt")) << "the stick may be steering";
    EXPECT_TRUE(wanted_while_holding("MatchChat")) << "the player types at once after the tap that opens it";
    EXPECT_TRUE(input.WantsText());
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time) repeated += text;
    return repeated;
}

TEST(Chatting, TheFieldTakesNoMoreThanTheLineCanCarryInItsColour) {
    TestRoom room;
    room.Play(2);
    struct Case {
        Head head;
        std::string face;
        int fitting;
    };
    // A face takes four bytes in UTF-8, so 24 of them make 96 bytes and 19 make 76: the Alien head
    // costs the line five faces. The 39 that are typed are too many in both cases.
    for (const auto& [head, face, fitting] : {Case{Head::None, "😀", 24}, Case{Head::Alien, "😎", 19}}) {
        OwnHero(room[0]).HeadIndex = head;
        Say(room[0], Repeated(face, 39));
        room.Run(0.1F);
        EXPECT_TRUE(room[1].Sees("P1: " + Repeated(face, fitting))) << fitting;
        // The check above looks for a part of the text and would also pass for a longer line; this
        // one sets the upper limit.
        EXPECT_FALSE(room[1].Sees(Repeated(face, fitting + 1))) << fitting;
    }
}

TEST(Chatting, ANicknameHoldsNoMarkupAndALineOnlyColoursAndSprites) {
    TestRoom room;
    room.Create();
    room.Join(2).Get<Progress>().NickName = "<br><u>x";
    room.Run(1.1F);
    // The line goes straight to the Outbox and so passes by the chat field and its limits. The
    // receiver has to sort out the markup.
    room[1].Get<Outbox>().SendTextChat("<color=red>a</color><br><link=\"x\"><sprite=11>");
    Say(room[0], "in the lobby");
    room.Run(0.1F);
    // The nickname stays as it was written. In the line the colour tags do their work, the sprite
    // becomes a picture, and br and link are shown as text.
    EXPECT_TRUE(room[0].Sees("<br><u>x: a<br><link=\"x\">🧟"));
    EXPECT_TRUE(room[1].Sees("P1: in the lobby"));
}

TEST(Chatting, ANumberedNoticeMayBeAnyTextOfTheTable) {
    TestRoom room;
    room.Create();
    room.Join(2);
    Forge(room[1], SystemMessage{TextId{19}, "Bo"});
    // Whatever text a number like -7 leads to, the name after it must still be shown.
    Forge(room[1], SystemMessage{TextId{-7}, "Cy"});
    room.Run(0.1F);
    EXPECT_TRUE(room[0].Sees("Wave: Bo"));
    EXPECT_TRUE(room[0].Sees(": Cy"));
}

TEST(Chatting, TheHistoryKeepsEightLinesForTwentySeconds) {
    TestGame game;
    game.Load("Level100");
    for (int line = 1; line <= 9; ++line) game.Get<Controller>().WriteToChat(fmt::format("line {}", line));
    game.First<ZombieRespawnSystemScr>().DisableSpawn = true;
    game.StepSeconds(19.9F);
    EXPECT_TRUE(game.Sees("line 2") && !game.Sees("line 1"));
    game.StepSeconds(0.2F);
    // The lines were written at the same moment, so at 20.1 seconds even the newest has to be
    // gone.
    EXPECT_FALSE(game.Sees("line 9"));
}

TEST(PauseWindow, AloneItOffersARestartAndNothingOfARoom) {
    TestGame game;
    game.Load("Level100");
    game.Tap("PauseBt");
    game.StepSeconds(0.3F);
    EXPECT_TRUE(game.CanTap("RestartBt") && game.Sees("Wave 1") && game.Sees("0.5x"));
    EXPECT_FALSE(game.Has("PlayerList") || game.Has("PlayZombieBt") || game.Has("MatchChat"));
    game.Tap("GiveUpBt");
    game.Step();
    EXPECT_TRUE(game.Has("DefeatWindObj"));
}

TEST(PauseWindow, OnlyTheHostCanKickAndOnlyOtherHeroes) {
    TestRoom room;
    room.Play(3, {.IsKickEnabled = true});
    for (TestGame& game : room.games) game.Tap("PauseBt");
    room[2].Tap("PlayZombieBt");
    room.Run(1.5F);
    EXPECT_FALSE(room[1].Has("KickBt") || room[1].Has("RestartBt"));
    // Of the three players in the host's list, the host itself and the one who has turned zombie
    // get no button, which leaves one.
    EXPECT_EQ(room[0].GetWorld().Named("KickBt").Count(), 1);
    EXPECT_EQ(room[0].GetWorld().Named("NoHeroMark").Count(), 1);

    room[0].Tap("KickBt");
    room.Run(2.5F);
    EXPECT_TRUE(room[1].Get<Match>().IsKicked && room[1].Has("DefeatWindObj"));
    // The host and the zombie player remain in the list after the kick.
    EXPECT_EQ(room[0].Count<PlayerInListScr>(), 2);
}

class ZombieShop : public testing::Test {
protected:
    TestGame& Open(const RoomSettings& options = {}) {
        room_.is_harmless = true;
        room_.Play(2, options);
        room_[1].Get<Controller>().BeZombie();
        room_.Await([&] { return room_[1].Has("ZombieWindow"); });
        return room_[1];
    }

    // Choosing the entry is a lasting side effect: a later tap on RiseBt buys whatever was asked
    // about last. Has comes before Find, so an entry without the button counts as not offered.
    bool Offers(const char* entry) {
        room_[1].Tap(entry);
        room_.Run(0.05F);
        return room_[1].Has("RiseBt") && room_[1].Find("RiseBt").Require<Button>().Interactable;
    }

    TestRoom room_;
};

TEST_F(ZombieShop, SellsOnlyTheScoutInABreakAndTheRestForTheirPriceAndWave) {
    TestGame& game = Open();
    EXPECT_TRUE(Offers("BuySeeker"));
    EXPECT_FALSE(Offers("BuyWalker"));

    // This reference follows the guest's balance as it changes, whereas before, further down, is a
    // copy taken ahead of the purchase.
    Money& money = game.Get<Match>().Money;
    money = {{100, 0, 0, 0, 0, 5}};
    CallWave(room_[0]);
    game.Tap("ZombieTab2");
    room_.Run(1);
    // 100 coins and 5 gems would cover the price of 40 and 1, so it is the wave that holds the
    // sale back here. Once the host is at wave 3, the same entry is offered.
    EXPECT_FALSE(Offers("BuyNester"));
    room_[0].First<ZombieRespawnSystemScr>().CurrentWave = 3;
    room_.Run(1);
    const Money before = money;
    ASSERT_TRUE(Offers("BuyNester"));
    // The places in the window and the spawn points are numbered one apart: child 2 here leads to
    // child 1 of ZombieRespawnSystem.
    game.Tap(game.Find("SpawnPlace").Child(2));
    game.Tap("RiseBt");

    EXPECT_EQ(before[Resource::Coins] - money[Resource::Coins], 40);
    EXPECT_EQ(before[Resource::Gems] - money[Resource::Gems], 1);
    EXPECT_LT(
        glm::distance(game.Get<Match>().HeroZombObj->Position(), game.Find("ZombieRespawnSystem").Child(1).Position()),
        8);
    room_.Run(0.5F);
    EXPECT_EQ(ZombieSeen(room_[0], game)->Self().Name(), "ZombieNester(Clone)");

    game.Get<Match>().HeroZombObj->Require<ZombiesScr>().Hp = 0;
    room_.Run(2);
    EXPECT_EQ(ZombieSeen(room_[0], game), nullptr);
    EXPECT_TRUE(game.Has("ZombieWindow"));
}

TEST_F(ZombieShop, AHardRoomHasListsOfItsOwn) {
    TestGame& game = Open({.IsHard = true});
    CallWave(room_[0]);
    room_.Run(1);
    // The ordinary entry has to be missing from the list altogether, not merely locked, so Has is
    // asked and not Offers.
    EXPECT_FALSE(game.Has("BuyWalker"));
    ASSERT_TRUE(Offers("BuyHardWalker"));
    game.Tap("RiseBt");
    EXPECT_EQ(game.Get<Match>().HeroZombObj->Name(), "ZombieHardWalker(Clone)");
}

}  // namespace
}  // namespace holdout
