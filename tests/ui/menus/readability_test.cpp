/*
 * Walks through the menus in several languages and screen sizes and looks for text faults after
 * each tap. The fixture's Tap and PickEach wrap those of the lobby with such a reading, so the
 * test itself only lists the way.
 */
#include "game/state/index/weapon.h"
#include "tests/ui/menus/lobby.h"

namespace holdout {
namespace {

/// A language and the size of a screen.
using Player = std::tuple<const char*, glm::ivec2>;

/// Opens every screen of the menus, picks every entry on it, and reads what it says.
class Readability : public testing::TestWithParam<Player> {
protected:
    void Tap(const Target& target) {
        lobby.Tap(target);
        Read();
    }

    void Read() const { EXPECT_THAT(FindTextFaults(lobby.GetApp()), testing::IsEmpty()); }

    void PickEach(const char* list) {
        // The count is asked for anew each round, so a list that picking rebuilds is still
        // followed to its end.
        for (int entry = 0; entry < lobby.Find(list).Child(0).Child(0).ChildCount(); ++entry) {
            lobby.Pick(list, entry);
            Read();
        }
    }

    // The parameter is already set when the fixture is constructed, so a member initializer may
    // read it.
    Lobby lobby{{.language = std::get<0>(GetParam()), .screen = std::get<1>(GetParam())}};
};

TEST_P(Readability, NoTextIsCutOffOrCovered) {
    for (const char* shop : {"CardsBt", "HeadsBt", "PetsBt"}) {
        Tap(shop);
        PickEach("Gallery");
        Tap("BackBt");
    }
    Tap("WeaponsBt");
    for (int slot = 1; slot <= kWeaponSlotCount; ++slot) {
        Tap(fmt::format("Slot{}", slot));
        PickEach("WeaponList");
    }
    Tap("BackBt");
    // One step to the next hero per round, so after kHeroKindCount rounds each has had its skills
    // read.
    for (int hero = 0; hero < kHeroKindCount; ++hero) {
        for (const char* button : {"NextHeroBt", "NextLevelBt", "SkillsBt"}) Tap(button);
        for (Object& node : lobby.GetWorld().WithTag("SpellUpgrs")) Tap(node);
        Tap("BackBt");
    }
    // The last tap leads out to the title screen, whose own settings window is read after a frame.
    for (const char* button : {"SettingsBt", "CloseButton", "BackBt"}) Tap(button);
    lobby.Step();
    for (const char* button : {"SettingsBt", "CloseButton"}) Tap(button);
}

// Three languages by three sizes make nine runs.
INSTANTIATE_TEST_SUITE_P(Menus, Readability,
                         testing::Combine(testing::Values("en", "ru", "pt"),
                                          testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768),
                                                          glm::ivec2(2400, 1080))));

}  // namespace
}  // namespace holdout
