/*
 * Checks the bar of spell buttons: when a slot is ready, how long it reloads, what bars it, and
 * what is kept for a player who rejoins. Caster writes the chosen spells and levels into the
 * progress and loads the scene, and the tests then work on the bar's Timers, which count frames
 * down to zero and on to kReady. Key presses and taps respect that state, while UseSpell goes past
 * the button and casts even during a reload. The first three timers belong to the chosen spells
 * and the fourth to the head's spell.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/abilities/spells/spell_casts.h"
#include "game/abilities/spells/spell_object_scr.h"
#include "game/abilities/spells/spells_scr.h"
#include "game/state/catalogue.h"
#include "game/state/hero_save.h"
#include "game/state/text_ranges.h"
#include "game/state/texts.h"
#include "tests/support/training_ground.h"

namespace holdout {
namespace {

using testing::ElementsAre;

/// A match with these spells in the bar.
class Caster : public TrainingGround {
public:
    explicit Caster(std::array<Spell, 3> spells, int level = 1, const Outfit& outfit = {}) : TrainingGround(outfit) {
        auto& progress = Get<Progress>();
        std::ranges::transform(spells, progress.SelectedSpells.begin(),
                               [](Spell spell) { return static_cast<int>(spell); });
        std::ranges::fill(progress.SpellsUpgr, level);
        // The base class has already entered the scene with the old progress, so it is loaded
        // again for the bar to pick up the spells and levels written above.
        Load(SceneName::kTrainingGround);
        // The new scene brings a new spawner, which has to be switched off again after each load.
        First<ZombieRespawnSystemScr>().SetEnabled(false);
        Step(2);
    }

    SpellsScr& Bar() const { return First<SpellsScr>(); }
    void MakeReady() {
        Bar().Timers.fill(0);
        // Zero is not yet ready: the step lets the bar count each shown slot on to kReady.
        Step();
    }
    /// The shown buttons, as "o" where one can be pressed and "x" where it cannot.
    std::string Buttons() const {
        std::string states;
        // An empty slot shows no button and leaves no letter, so a spell, None and a spell give
        // two letters, not three.
        for (const Button* button : Bar().Self().GetComponentsInChildren<Button>())
            states += button->Interactable ? 'o' : 'x';
        return states;
    }
};

TEST(SpellBar, OpensWithAThirdOfTheReloadAndCastsByKeyOrTapOnlyWhenReady) {
    Caster game({Spell::Shockwave, Spell::None, Spell::Grenade});
    EXPECT_EQ(game.Buttons(), "xx");
    EXPECT_EQ(game.Bar().Spell1->GetComponentInChildren<Text>()->Value, "9");
    // A third of this 1800 frame reload is 600 frames, or 10 seconds. At 9.8 seconds the key must
    // still do nothing; the 0.2 seconds below complete the wait.
    game.StepSeconds(9.8F);
    game.PressKey(Key::Digit1);
    EXPECT_EQ(game.Count<SpellObjectScr>(), 0);

    game.StepSeconds(0.2F);
    EXPECT_EQ(game.Buttons(), "oo");
    game.PressKey(Key::Digit1);
    game.Tap("Spell3");
    EXPECT_TRUE(game.Has("Spell00(Clone)") && game.Has("Spell02(Clone)"));
    EXPECT_EQ(game.Buttons(), "xx");
    // The slack covers the few frames that the key press, the tap and the steps have used up since
    // the cast.
    EXPECT_NEAR(game.Bar().Timers[0], 1800, 6);
}

TEST(SpellBar, LevelsHeadsAndPetsShortenTheReload) {
    struct Case {
        Spell spell;
        int level;
        Outfit outfit;
        float frames;
    };
    for (const Case& each : std::initializer_list<Case>{
             {Spell::Stakes, 5, {}, 1451},
             {Spell::BetterMines, 4, {}, 2400},
             {Spell::BetterMines, 5, {}, 1200},
             {Spell::Repair, 2, {.head = Head::AlarmClock}, 405},
             {Spell::Repair, 2, {.head = Head::Handyman}, 148.5F},
             {Spell::Sprint, 1, {.head = Head::Handyman}, 2700},
             {Spell::Revive, 2, {.pet = Pet::Unicorn}, 4608},
         }) {
        Caster game({each.spell, Spell::None, Spell::None}, each.level, each.outfit);
        game.Bar().UseSpell("1");
        // No step lies between the cast and this line, so the timer still holds the full reload.
        // The two BetterMines rows show the last level cutting 2400 frames to 1200.
        EXPECT_FLOAT_EQ(game.Bar().Timers[0], each.frames) << static_cast<int>(each.spell);
    }
}

TEST(SpellBar, TheDiceReloadAboutOneCastInSevenWithinASecond) {
    Caster game({Spell::Vest, Spell::None, Spell::None}, 1, {.head = Head::Dice});
    int lucky = 0;
    for (int cast = 0; cast < 400; ++cast) {
        game.Bar().UseSpell("1");
        // A lucky cast leaves exactly 60 frames, one second. One in seven of 400 casts is about
        // 57, and the check accepts 40 to 80.
        lucky += game.Bar().Timers[0] == 60 ? 1 : 0;
    }
    EXPECT_NEAR(lucky, 60, 20);
}

TEST(SpellBar, ACurseLeavesTheWardAndTheBrewWhichNeedsWood) {
    Caster game({Spell::Ward, Spell::BarkBrew, Spell::Grenade});
    game.MakeReady();
    // The brew in the middle is barred for lack of wood, not by a reload, since all timers have
    // just been made ready.
    EXPECT_EQ(game.Buttons(), "oxo");
    game.Get<Match>().Money[Resource::Wood] = 100;
    game.Hero().TimeProklyt = 600;
    game.Step();
    // The wood opens the brew, and the curse now bars the grenade. The ward and the brew stay
    // open.
    EXPECT_EQ(game.Buttons(), "oox");
    EXPECT_TRUE(game.Has("Spell3/Curse"));

    game.Tap("Spell1");
    game.Step(2);
    // The ward lifts the curse, so the grenade opens again while the ward itself reloads.
    EXPECT_EQ(game.Buttons(), "xoo");
    EXPECT_FALSE(game.Has("Curse"));
}

TEST(SpellBar, TotemsSpeedTheReloadUpToTwice) {
    Caster game({Spell::Revive, Spell::None, Spell::None});
    // In 100 steps two totems take off 140 frames, 1.4 a step. At that rate seven would take 240,
    // but the speed stops at double, so 200 go.
    for (const auto& [totems, frames] : {std::pair(2, 140.0F), std::pair(7, 200.0F)}) {
        game.Hero().totemsInRangeList.assign(totems, game.Hero().Self());
        game.Step();
        const float before = game.Bar().Timers[0];
        game.Step(100);
        EXPECT_NEAR(before - game.Bar().Timers[0], frames, 0.1F);
    }
}

TEST(SpellBar, ADeadHeroCastsNothingAndTheGorillaHasNoSlots) {
    Caster dead({Spell::Grenade, Spell::None, Spell::None});
    dead.MakeReady();
    // The timer is ready here, so only the hero's death can stop the cast.
    dead.Hero().IsDie = true;
    dead.Bar().UseSpell("1");
    EXPECT_EQ(dead.Bar().Timers[0], SpellsScr::kReady);
    EXPECT_EQ(dead.Count<SpellObjectScr>(), 0);

    EXPECT_EQ(Caster({Spell::Grenade, Spell::Vest, Spell::Ward}, 1, {.pet = Pet::Gorilla}).Buttons(), "");
}

TEST(SpellBar, RefreshAndTheGenieSpareTheRefreshAndEndTheEmptySlotsOpeningCounter) {
    Caster game({Spell::Refresh, Spell::None, Spell::Vest}, 1, {.head = Head::Genie});
    // Slot 1 is Refresh and slot 4 the genie. The genie goes five times, because it picks its slot
    // by chance and one good pick would prove little.
    for (const char* slot : {"1", "4", "4", "4", "4", "4"}) {
        game.Bar().UseSpell("3");
        game.Bar().UseSpell(slot);
        game.Step(2);
        // Refresh never ends its own wait, whether it is cast itself or the genie picks a slot.
        EXPECT_GT(game.Bar().Timers[0], 0);
        EXPECT_EQ(game.Bar().Timers[1], 0) << "hidden, so it is never counted on to ready";
        EXPECT_EQ(game.Bar().Timers[2], SpellsScr::kReady);
    }
}

TEST(SpellBar, TheGenieMaySpendItselfOnAnEmptySlotThatStillHasItsOpeningCounter) {
    Caster game({Spell::Vest, Spell::None, Spell::None}, 1, {.head = Head::Genie});
    const float opening = game.Bar().Timers[1];
    ASSERT_GT(opening, 0);
    int refreshed = 0;
    for (int cast = 0; cast < 60; ++cast) {
        // Both empty slots get their opening counter back for each cast, since an earlier pick may
        // have ended one. The genie then has three running slots to pick from.
        game.Bar().Timers[1] = game.Bar().Timers[2] = opening;
        game.Bar().UseSpell("1");
        game.Bar().UseSpell("4");
        game.Step(2);
        refreshed += game.Bar().Timers[0] == SpellsScr::kReady ? 1 : 0;
    }
    // One in three of 60 casts is 20. The wide limits, 9 to 34, keep chance from failing the test.
    EXPECT_GT(refreshed, 8) << "about one cast in three";
    EXPECT_LT(refreshed, 35);
}

TEST(SpellBar, PicksPointsAllRoundTheEdgeOfACircle) {
    Caster game({Spell::Vest, Spell::None, Spell::None});
    std::array<int, 4> quarters{};
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 point = game.Bar().RandomPointOnCircleEdge(7);
        ASSERT_EQ(point.y, 0);
        ASSERT_NEAR(glm::length(point), 7, 1e-4F);
        // The two signs make an index from 0 to 3: a point with negative x and positive z counts
        // in quarter 2. Of 200 draws about 50 fall in each, and more than 25 are asked for.
        ++quarters.at((point.x > 0 ? 1 : 0) + (point.z > 0 ? 2 : 0));
    }
    EXPECT_THAT(quarters, testing::Each(testing::Gt(25)));
}

TEST(SpellBar, TheFirstTwoReloadsSurviveRejoining) {
    Caster game({Spell::Grenade, Spell::Vest, Spell::Ward});
    game.Bar().Timers = {SpellsScr::kReady, 700, 900, 0};
    HeroSaveClass save;
    game.Bar().SaveTo(save);
    // Wipes the live timers, so whatever is still running afterwards can only come from the save.
    game.MakeReady();
    game.Bar().RestoreFrom(save);
    game.Step();
    // The second slot resumes at 700 and loses one frame in the step. The third stays ready,
    // because its 900 are not kept. The fourth may hold anything.
    EXPECT_THAT(game.Bar().Timers, ElementsAre(-1, 699, -1, testing::_));
    EXPECT_EQ(game.Buttons(), "oxo");
}

TEST(SpellTexts, QuoteTheTrueReloadWheneverItChanges) {
    const TestGame game;
    for (int index = 0; index < kSpellCount; ++index) {
        const auto spell = static_cast<Spell>(index);
        // Starting from zero makes the first level count as a change, so its text must quote the
        // reload.
        float before = 0;
        for (int level = 1; level <= kMaxSpellLevel; ++level) {
            const float frames =
                ReloadAtLevel(static_cast<float>(game.Get<Catalogue>().SpellTimeReload[spell]), spell, level);
            const std::string text = game.Get<Texts>().GetText(DescriptionText(spell, level));
            constexpr std::string_view kLead = "Reloads in ";
            const size_t lead = text.find(kLead);
            ASSERT_EQ(lead != std::string::npos, frames != before) << text;
            if (frames != before) {
                // The number is read up to the first character that cannot belong to it, and half
                // a second is allowed for rounding in the text.
                EXPECT_NEAR(std::stof(text.substr(lead + kLead.size())), frames / kFramesPerSecond, 0.5F) << text;
            }
            before = frames;
        }
    }
}

}  // namespace
}  // namespace holdout
