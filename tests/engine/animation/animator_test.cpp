/*
 * Drives an animated puppet frame by frame in a small physics world and compares its parts with
 * poses worked out by hand. The fixture loads one puppet with one controller, a test then changes
 * parameters or asks for a state, runs some frames, and reads part transforms or the events that
 * the puppet's Witness has seen. Sixty frames make one second, so most expected values follow from
 * frames, state length and speed. Two further tests need no puppet: one reads single track lines,
 * the other loads a faulty controller and checks the reported mistakes.
 */
#include "engine/animation/animator.h"

#include "engine/animation/two_bone_ik.h"
#include "tests/engine/physics/yard.h"

namespace holdout {
namespace {

using testing::HasSubstr;

// Chest and LegL rest away from zero and from scale 1, so a track that overwrote the rest pose
// instead of adding to it would show. The bones of the arm are 3 and 4 long, which gives round
// numbers for the bending test.
constexpr const char* kPuppet = R"(
Puppet:
  Animator: {Controller: Puppet}
  Witness:
  children:
    - {name: Chest, position: [0, 3, 0], scale: 2}
    - {name: LegL, rotation: [10, 0, 0], Rigidbody: {IsKinematic: true}}
    - {name: LegR}
    - {name: Grip}
    - name: Upper
      TwoBoneIk: {Upper: ., Lower: Lower, Hand: Hand, Bend: [0, -1, 0]}
      children: [{name: Lower, position: [3, 0, 0], children: [{name: Hand, position: [4, 0, 0]}]}]
)";

// Idle and Run lead to one another through IsRun alone. The other states have no condition, so
// they are entered by name or hash and are not left when a parameter changes.
constexpr const char* kPuppetAnimator = R"(
Puppet:
  parameters: {IsRun: false, Pace: 1}
  states:
    Idle: {length: 2, when: {IsRun: Run}}
    Run:
      speed: Pace
      unless: {IsRun: Idle}
      tracks: [Leg pitch swing 30 alternate, Tail yaw 5]
    Bite: {length: .5, speed: Pace, tracks: [Chest z 4], events: {Note: .5}}
    Hit: {length: .3, loop: false, tracks: [Chest size keys 0 .5], events: {Note: [0, 1]}}
    Leave: {events: {Vanish: .5, Note: .5}}
)";

class Animators : public testing::Test {
protected:
    size_t Notes() const { return puppet_.Require<Witness>().seen.size(); }
    Object& Part(std::string_view name) { return *puppet_.FindDescendant(name); }

    // The yard must stay first: members are initialised in the order of their declaration, and the
    // two references below point at objects that are made through it.
    Yard yard_{kPuppet, kPuppetAnimator};
    Object& puppet_ = yard_.Put("Puppet");
    Animator& animator_ = puppet_.Require<Animator>();
};

// 30 frames at speed 0.5 are a quarter of Run, where the swing is at its peak: LegR gets 0 + 30.
// The alternate side is half a round away, at -30, so LegL gets 10 - 30 = -20, read back as 340.
TEST_F(Animators, SwitchByParameterAndMovePartsFromTheirRestPose) {
    animator_.SetBool("IsRun", true);
    animator_.SetFloat("Pace", 0.5F);
    yard_.Run(30);
    EXPECT_TRUE(animator_.IsIn("Run"));
    EXPECT_NEAR(Part("LegR").LocalEulerAngles().x, 30, 0.01F);
    EXPECT_NEAR(Part("LegL").LocalEulerAngles().x, 340, 0.01F);

    animator_.SetBool("IsRun", false);
    yard_.Run(30);
    EXPECT_NEAR(Part("LegL").LocalEulerAngles().x, 10, 0.01F);
}

TEST_F(Animators, FadeIntoAStateThatIsCurrentAtOnceAndIsNotRestarted) {
    yard_.Run(10);
    animator_.CrossFade("Base Layer.Bite", 0.4F);
    EXPECT_TRUE(animator_.IsIn("Bite"));
    EXPECT_EQ(animator_.NormalizedTime(), 0);
    yard_.Run(6);
    EXPECT_THAT(Part("Chest").LocalPosition(), IsNear(Vec3(0, 3, 2), 0.01F));

    // Fading to the current state must leave its time alone: 12 frames are 0.2 s of 0.5 s, so 0.4.
    // A restart would give 0.2. Bite's event was due 3 frames later, during the fade to Idle.
    animator_.CrossFade("Bite", 0.4F);
    yard_.Run(6);
    EXPECT_FLOAT_EQ(animator_.NormalizedTime(), 0.4F);
    animator_.CrossFade("Idle", 1);
    yard_.Run(30);
    EXPECT_EQ(Notes(), 0U) << "a state that is fading out fires nothing";
}

// Bite's event lies at 0.25 s, which is frame 15. At speed 7 the next 30 frames add 7 rounds, from
// 0.5 to 7.5, and pass the event 7 more times. The time keeps counting rounds and does not go back
// to 0.
TEST_F(Animators, FireEventsOnEveryLoop) {
    animator_.Play(HashStateName("Bite"));
    yard_.Run(14);
    EXPECT_EQ(Notes(), 0U);
    yard_.Run(1);
    EXPECT_EQ(Notes(), 1U);
    animator_.SetFloat("Pace", 7);
    yard_.Run(30);
    EXPECT_EQ(Notes(), 8U);
    EXPECT_FLOAT_EQ(animator_.NormalizedTime(), 7.5F);
}

// Hit lasts 0.3 s, or 18 frames, and has events at its very start and end, so one playing gives
// two notes. The last key adds half of the rest scale: 2 * 1.5 = 3. In the second round Play has
// to restart a state that is already current.
TEST_F(Animators, PlayAOneShotOnceAndRestInItsLastPose) {
    for (size_t round = 1; round <= 2; ++round) {
        animator_.Play("Hit");
        yard_.Run(17);
        EXPECT_LT(animator_.NormalizedTime(), 1);
        yard_.Run(1);
        EXPECT_GE(animator_.NormalizedTime(), 1);
        yard_.Run(40);
        EXPECT_EQ(Notes(), 2 * round);
        EXPECT_EQ(Part("Chest").LocalScale(), Vec3(3));
    }
}

// Both events of Leave fall on the same moment. Vanish comes first and hides the puppet, so the
// Note behind it must be dropped.
TEST_F(Animators, FireNothingAfterAnEventHasHiddenThem) {
    animator_.Play("Leave");
    yard_.Run(40);
    EXPECT_FALSE(puppet_.IsActive());
    EXPECT_EQ(Notes(), 0U);
}

TEST_F(Animators, PassOverAnUnknownHashAndRefuseAnUnknownName) {
    animator_.Play(12345);
    EXPECT_EQ(animator_.StateHash(), HashStateName("Idle"));
    EXPECT_THROW(animator_.Play("Dance"), Failure);
}

// A disabled animator must not write to the leg, or the leg could not fall. Once enabled again it
// puts the leg back on its rest position, although Idle has no track for it.
TEST_F(Animators, LeaveLimbsToPhysicsWhileDisabledAndTakeThemBack) {
    yard_.Run(1);
    animator_.SetEnabled(false);
    Part("LegL").Require<Rigidbody>().IsKinematic = false;
    yard_.Run(60);
    EXPECT_LT(Part("LegL").Position().y, -10);
    Part("LegL").Require<Rigidbody>().IsKinematic = true;
    animator_.SetEnabled(true);
    yard_.Run(1);
    EXPECT_EQ(Part("LegL").LocalPosition(), Vec3(0));
}

// A target 5 away makes a 3-4-5 triangle. The elbow lies (9 + 25 - 16) / 10 = 1.8 along the way to
// the target and 2.4 off it, on the side that Bend names.
TEST_F(Animators, BendAnArmToItsTarget) {
    Part("Upper").Require<TwoBoneIk>().Target = Part("Grip");
    Part("Grip").SetPosition({0, 0, 5});
    yard_.Run(1);
    EXPECT_THAT(Part("Hand").Position(), IsNear(Vec3(0, 0, 5), 0.01F));
    EXPECT_THAT(Part("Lower").Position(), IsNear(Vec3(0, -2.4F, 1.8F), 0.01F));

    // Out of reach, the arm is stretched straight towards the target and ends at 3 + 4 = 7.
    Part("Grip").SetPosition({-50, 0, 0});
    yard_.Run(1);
    EXPECT_THAT(Part("Hand").Position(), IsNear(Vec3(-7, 0, 0), 0.01F));
}

TEST(Tracks, AddUpTheirValues) {
    struct Case {
        const char* line;
        float time;
        float value;  ///< Of the left side, where there are two.
    };
    // Times are parts of one round. The swing at 0.75 is at its lowest, 20 - 5 = 15; keys without
    // times are spread evenly; a round that has just ended gives the last key, not the first;
    // alternate shifts the left side by half a round.
    const std::vector<Case> cases{{"A y 20 swing 5", 0.75F, 15},         {"A y swing 5 times 2 phase .25", 0.5F, 5},
                                  {"A y bounce 2 times 2", 0.75F, 2},    {"A roll spin 360", 0.25F, 90},
                                  {"A y keys 0 -4 -4 8", 0.5F, -4},      {"A y keys .2:1 .4:3 times 2", 1, 3},
                                  {"A y keys .2:1 .4:3", 0.3F, 2},       {"A yaw 7 mirror", 0, -7},
                                  {"A pitch keys 0 9 0 alternate", 0, 9}};
    for (const Case& each : cases) {
        EXPECT_NEAR(ParseTracks(each.line).back().At(each.time), each.value, 0.001F) << each.line;
    }
}

TEST(Controllers, ReportEveryMistakeWithItsLine) {
    const Content content = YardContent({{"animators/bad.yaml", R"(Bad:
  states:
    Idle:
      length: 0
      speed: Pace
      tracks:
        - Leg tilt 3
        - Leg pitch swing
        - Leg pitch keys .5:1 .2:0
      events: {Sing: .5}
      looped: true
)"}});
    auto at = [](int line, const char* what) {
        return testing::AllOf(HasSubstr(fmt::format("bad.yaml:{}:", line)), HasSubstr(what));
    };
    EXPECT_THAT(content.Problems(),
                testing::UnorderedElementsAre(at(4, "length"), at(5, "Pace"), at(7, "tilt"), at(8, "too soon"),
                                              at(9, "rise"), at(10, "Sing"), at(11, "looped")));
}

}  // namespace
}  // namespace holdout
