/*
 * Checks the life of objects in a world: creation, cloning, hiding, destruction, searches, scenes
 * and transforms. Most tests build a few probes, take the notes of the preparation out of the
 * diary, do one thing and compare the notes that follow. Many effects wait for the end of a frame,
 * so it matters whether a check stands before or after Step.
 */
#include "tests/engine/core/probe.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> NamesOf(Found<Object> objects) {
    std::vector<std::string> names;
    for (const Object& object : objects) names.push_back(object.Name());
    return names;
}

// Awake and enable run inside Spawn, but start waits until the callback that spawned the object
// has returned. That is why it already sees the 7 set after creation, and still comes before the
// watcher's update.
TEST(Creation, StartWaitsForTheCreatorAndComesBeforeTheNextCallback) {
    ProbeGame game("Shot: {Probe: {}}");
    Probe& gun = game.Make("gun");
    Probe& watcher = game.Make("watcher");
    game.Step();
    game.Notes();

    gun.on_update = [&] {
        game.Spawn("Shot").Require<Probe>().Number = 7;
        gun.Note("fired");
    };
    watcher.on_update = [&] { watcher.Note("looks"); };
    game.Step();
    EXPECT_THAT(game.Notes(), ElementsAre("Shot(Clone) awake", "Shot(Clone) enable", "gun fired", "Shot(Clone) start 7",
                                          "watcher looks"));
}

// An object that is hidden from the beginning is not even awakened until it is first shown. Awake
// and start then happen once, enable at both showings.
TEST(Creation, AHiddenObjectStartsOnceWhenShownAndIsEnabledEachTime) {
    ProbeGame game("Box: {children: [{name: lid, active: false, Probe: {}}]}");
    Object& lid = game.Spawn("Box").Child(0);
    game.Step();
    EXPECT_THAT(game.Notes(), IsEmpty());

    for (const bool shown : {true, false, true}) {
        lid.SetActive(shown);
        game.Step();
    }
    EXPECT_THAT(game.Notes(), ElementsAre("lid awake", "lid enable", "lid start 0", "lid disable", "lid enable"));
}

// The live box is copied, not its template, so the changed Number and Target go along. References
// to the box or its child are turned to the copy's own parts, while the outsider stays the same
// object.
TEST(Cloning, ALiveCopyPointsIntoItselfAndKeepsWhatPointsOutside) {
    ProbeGame game(R"(
Box:
  Probe: {Friends: [lid, .]}
  children: [{name: lid, active: false, Probe: {Target: ..}}])");
    Object& outsider = game.world.Create("outsider");
    Object& box = game.Spawn("Box");
    box.Require<Probe>().Target = outsider;
    box.Require<Probe>().Number = 5;

    // The copy is put under the very object it is made from. It must have one child, the lid, and
    // not contain itself.
    Object& copy = game.world.Instantiate(box, &box);
    const auto& probe = copy.Require<Probe>();
    EXPECT_EQ(copy.Path(), "Box(Clone)/Box(Clone)(Clone)");
    ASSERT_EQ(copy.ChildCount(), 1);
    EXPECT_FALSE(copy.Child(0).IsActiveSelf());
    EXPECT_EQ(probe.Number, 5);
    EXPECT_TRUE(probe.Target == outsider);
    EXPECT_TRUE(probe.Friends[0] == copy.Child(0).Require<Probe>());
    EXPECT_TRUE(probe.Friends[1] == probe);
    EXPECT_TRUE(copy.Child(0).Require<Probe>().Target == copy);
}

TEST(Destroy, HidesAtOnceAndRunsItsStepAtTheEndOfTheFrameWithTheObjectWhole) {
    ProbeGame game;
    Object& home = game.world.Create("home");
    Probe& doomed = game.Make("doomed", &home);
    Object& keepsake = game.world.Create("keepsake", &doomed.Self());
    doomed.Self().SetTag("Red");
    const Handle<Object> handle = doomed.Self();
    doomed.on_update = [&] { doomed.Note("update"); };
    // The step runs while the object still has its handle and its children. Moving the child out
    // at this point saves it from being destroyed too.
    doomed.on_destroy = [&] {
        EXPECT_TRUE(handle == doomed.Self());
        doomed.Self().Child(0).SetParent(&home);
    };
    game.Step();
    game.Notes();

    // The object is gone for searches at once, together with its child, even when hidden objects
    // are asked for.
    game.world.Destroy(doomed.Self());
    EXPECT_EQ(home.ChildCount(), 0);
    EXPECT_EQ(game.world.Find("keepsake"), nullptr);
    EXPECT_TRUE(game.world.WithTag("Red").IsEmpty());
    EXPECT_TRUE(game.world.All<Probe>(Hidden::Include).IsEmpty());

    game.Step();
    // There is no update in the notes, although the hook would have written one.
    EXPECT_THAT(game.Notes(), ElementsAre("doomed disable", "doomed destroy"));
    EXPECT_EQ(game.world.Find("home/keepsake"), &keepsake);
    // A new object may take the place that was freed. The old handle must not point at it, nor
    // count as equal to an empty handle.
    game.Make("heir to the slot");
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle == Handle<Object>());
}

// Hiding the parent goes on to the child, and the parent's hook interferes before the child's
// turn. Whether the child is destroyed, hidden or moved to an inactive place, it must be disabled
// exactly once.
TEST(Hiding, StopsAChildWhateverItsParentDoesWithItOnTheWay) {
    const std::function<void(Object&)> deeds[] = {
        [](Object& child) { child.GetWorld()->Destroy(child); },
        [](Object& child) { child.SetActive(false); },
        [](Object& child) { child.SetParent(child.Root().FindChild("cellar")); },
    };
    for (const auto& deed : deeds) {
        ProbeGame game;
        Object& house = game.world.Create("house");
        game.world.Create("cellar", &house).SetActive(false);
        Probe& parent = game.Make("parent", &house);
        Probe& child = game.Make("child", &parent.Self());
        game.Notes();

        parent.on_disable = [&] { deed(child.Self()); };
        parent.Self().SetActive(false);
        EXPECT_THAT(game.Notes(), ElementsAre("parent disable", "child disable"));
    }
}

TEST(Searches, SeeActiveObjectsInCreationOrderWhileTheLoopChangesThem) {
    ProbeGame game;
    std::vector<Object*> made;
    for (const char* name : {"a", "b", "c", "d"}) made.push_back(&game.world.Create(name));
    // Tagged in the order d, a, c, b, to show that results follow the creation and not the
    // tagging.
    for (const int at : {3, 0, 2, 1}) made[at]->SetTag("Red");
    made[1]->SetActive(false);
    EXPECT_THAT(NamesOf(game.world.WithTag("Red")), ElementsAre("a", "c", "d"));

    std::vector<std::string> visited;
    // The search must bear changes during the loop: c is destroyed before its turn and is skipped,
    // and objects created meanwhile are not visited. At d the same object is destroyed a second
    // time, which must do no harm.
    for (const Object& object : game.world.WithTag("Red")) {
        visited.push_back(object.Name());
        game.world.Destroy(*made[2]);
        game.world.Create("new").SetTag("Red");
    }
    EXPECT_THAT(visited, ElementsAre("a", "d"));

    made[3]->SetName("renamed");
    EXPECT_EQ(game.world.Find("d"), nullptr);
    // A leading slash stands for the top of the world, where this object is; a path through
    // another object must not find it.
    EXPECT_EQ(game.world.Find("/renamed"), made[3]);
    EXPECT_EQ(game.world.Find("a/renamed"), nullptr);
}

TEST(Frame, AFailureEndsOnlyItsOwnCallback) {
    ProbeGame game;
    Probe& clumsy = game.Make("clumsy");
    Probe& steady = game.Make("steady");
    // Target is empty, so its use fails in the middle of the update. The other probe still has to
    // get its own, and the log names the component and the object.
    clumsy.on_update = [&] { clumsy.Target->SetActive(false); };
    steady.on_update = [&] { ++steady.Number; };
    game.Step();
    EXPECT_EQ(steady.Number, 1);
    EXPECT_THAT(game.log, ElementsAre(HasSubstr("Probe of 'clumsy': an empty handle")));
}

TEST(Scenes, LoadAtTheEndOfTheFrameWithTheHookBeforeTheStartsAndNoDestructionSteps) {
    ProbeGame game("", R"(
First: {children: [{name: old, Probe: {}}, {name: lasting}]}
Second: {children: [{name: new, Probe: {Target: other}}, {name: other}]}
Extra: {children: [{name: extra}]})");
    auto& scenes = game.app.Get<Scenes>();
    EXPECT_EQ(scenes.Load("Nowhere"), nullptr);
    scenes.Load("First");
    scenes.Load("Extra", LoadMode::Additive);
    game.Step();
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("First", "Extra"));
    // Keeps this object when the next load replaces both scenes, while extra disappears with its
    // scene.
    scenes.KeepAcrossLoads(*game.world.Find("lasting"));
    // The hook comes after awake and enable but before start, so the 9 shows up in the start note.
    scenes.OnLoaded.Subscribe(
        [&](const std::string&, LoadMode) { game.world.Find("new")->Require<Probe>().Number = 9; });
    game.Notes();

    const auto load = scenes.Load("Second");
    // Loading is put off to the end of the frame, and until then the old scene remains.
    EXPECT_FALSE(load->done);
    game.Step();
    EXPECT_TRUE(load->done);
    // The old probe is disabled but writes no destroy note: a replaced scene skips that step.
    EXPECT_THAT(game.Notes(), ElementsAre("old disable", "new awake", "new enable", "new start 9"));
    EXPECT_THAT(scenes.LoadedNames(), ElementsAre("Second"));
    EXPECT_NE(game.world.Find("lasting"), nullptr);
    EXPECT_EQ(game.world.Find("extra"), nullptr);
    EXPECT_TRUE(game.world.Find("new")->Require<Probe>().Target == game.world.Find("other"));
}

// The hand is 1 in front of the arm. Doubled by the scale and turned by 90 degrees, that becomes 2
// along x, and with the arm at 1 the hand is at 3.
TEST(Transform, ChildrenFollowAndKeepTheirPoseUnderANewParent) {
    ProbeGame game;
    Object& arm = game.world.Create("arm");
    Object& hand = game.world.Create("hand", &arm);
    hand.SetLocalPosition({0, 0, 1});
    const uint32_t version = hand.PoseVersion();
    arm.SetPose({1, 0, 0}, Euler(0, 90, 0));
    arm.SetLocalScale(Vec3(2));
    // The hand itself was not touched, yet its version must change, or whoever compares versions
    // would miss the move.
    EXPECT_NE(hand.PoseVersion(), version);
    EXPECT_LT(LengthSquared(hand.Position() - Vec3(3, 0, 0)), 1e-8);

    // Without a parent the local values must take over what the world showed before, the scale of
    // 2 included.
    hand.SetParent(nullptr);
    EXPECT_LT(LengthSquared(hand.LocalPosition() - Vec3(3, 0, 0)), 1e-8);
    EXPECT_EQ(hand.LocalScale(), Vec3(2));
    EXPECT_THROW(arm.SetParent(&arm), Failure);
}

TEST(Math, EulerAnglesComeBackAlsoWhenLookingStraightUp) {
    // At 90 and 270 degrees of pitch, yaw and roll turn about the same line and cannot be told
    // apart. The cases there have no roll, so the whole turn is expected back as yaw. Angles
    // return between 0 and 360: 350 and not -10.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(270, 120, 0), Vec3(90, 10, 0)}) {
        EXPECT_LT(LengthSquared(EulerAngles(Euler(angles)) - angles), 0.01F) << angles.x;
    }
    // A pitch of 90 looks straight down, so the sum with up is zero.
    EXPECT_LT(LengthSquared(Euler(90, 0, 0) * kForward + kUp), 1e-8);
    EXPECT_LT(AngleBetween(LookRotation({1, 0, 0}), Euler(0, 90, 0)), 0.01F);
}

}  // namespace
}  // namespace holdout
