/*
 * Puts objects from small templates into a Yard, steps the app and compares what the Witness
 * components wrote down. The contact lists are exact and ordered, so an extra, missing or repeated
 * report fails just as a wrong name does. Objects stay between phases of a test unless it removes
 * them, and a contact shows up in a log after a step has run.
 */
#include "tests/engine/physics/yard.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSensors = R"(
Ghost: {layer: Ghosts, BoxCollider: {Center: [0, 4, 0], Size: [4, 8, 4], IsTrigger: true}, Witness: {}}
Magnet:
  Witness:
  children: [{name: Field, layer: Magnets, SphereCollider: {Radius: 10, IsTrigger: true}}]
Carrier:
  Witness:
  Rigidbody: {IsKinematic: true}
  children: [{base: Ghost, Rigidbody: {IsKinematic: true}}]
)";

TEST(Triggers, ReportEnterStayAndExitOfLayersThatMeet) {
    Yard yard(kSensors);
    yard.Put("Ground");
    yard.Put("Crate");
    Object& ghost = yard.Put("Ghost", {4.5F, 0, 0});
    const auto& witness = ghost.Require<Witness>();
    yard.Run(2);
    EXPECT_THAT(witness.seen, IsEmpty());

    // Both boxes reach 2 from their middles, so at a distance of 4.5 they leave a gap of 0.5.
    // Turned by 45 degrees, the ghost's corner reaches 2 * 1.41 = 2.83, to x = 1.67, which is
    // inside the crate's edge at 2.
    ghost.SetRotation(Euler(0, 45, 0));
    yard.Run(3);
    yard.Put("Wall", {30, 0, 0});
    // Three steps give three stays, so the step that reports the enter counts a stay too.
    EXPECT_EQ(witness.stays, 3);
    ghost.SetPosition({30, 0, 0});
    yard.Run(1);
    EXPECT_THAT(witness.seen, ElementsAre("enter Crate", "exit Crate", "enter Wall"));
}

TEST(Triggers, ReportOneExitHoweverTheOtherSideGoes) {
    const std::vector<std::function<void(Object&)>> ways{
        [](Object& crate) { crate.GetWorld()->Destroy(crate); },
        [](Object& crate) { crate.SetActive(false); },
        [](Object& crate) { crate.Require<Collider>().SetEnabled(false); },
        [](Object& crate) { crate.SetLayer(0); },
        [](Object& crate) { crate.SetScale(Vec3{0.1F}); },
        [](Object& crate) {
            // The box now spans y 46 to 54, far above the ghost's 0 to 8. Reshape follows the
            // direct write to Center so that the physics takes up the new shape.
            crate.Require<Collider>().Center.y = 50;
            crate.Require<Collider>().Reshape();
        }};
    Yard yard(kSensors);
    auto& witness = yard.Put("Ghost", {3, 0, 0}).Require<Witness>();
    for (const auto& go : ways) {
        Object& crate = yard.Put("Crate");
        yard.Run(2);
        go(crate);
        yard.Run(2);
        // Taking the log out empties it for the next way. Crates of earlier ways may still stand
        // there, and must stay silent.
        EXPECT_THAT(std::exchange(witness.seen, {}), ElementsAre("enter Crate", "exit Crate"));
    }
}

// The Field has no Rigidbody, so its contact climbs to the Magnet. The ghost under the Carrier has
// one, and its contact ends there.
TEST(Triggers, ReachTheirParentsButNotBeyondTheirBody) {
    Yard yard(kSensors);
    Object& magnet = yard.Put("Magnet");
    Object& carrier = yard.Put("Carrier");
    yard.Put("Target");
    yard.Put("Crate");
    yard.Run(1);
    EXPECT_THAT(magnet.Require<Witness>().seen, ElementsAre("enter Target"));
    EXPECT_THAT(carrier.Child(0).Require<Witness>().seen, ElementsAre("enter Crate"));
    EXPECT_THAT(carrier.Require<Witness>().seen, IsEmpty());
}

TEST(Bullets, MeetWhatTheyPassWithinOneStepNearestFirst) {
    Yard yard;
    yard.Put("Target", {0, 0, 30}).SetName("Far");
    yard.Put("Wall", {0, 0, 20});
    // The bullet's radius of 0.2 and the target's of 1 make 1.2: an offset of 1.1 touches, 1.3
    // does not.
    yard.Put("Target", {1.1F, 0, 10}).SetName("Grazed");
    yard.Put("Target", {1.3F, 0, 5}).SetName("Missed");
    Object& flame = yard.Put("Bullet", {0, 5, 0});
    Object& bullet = yard.Put("Bullet", {0, 5, 0});
    // Going inactive at the first enter must also drop the wall and the far target found by the
    // same sweep.
    bullet.Require<Witness>().IsSpentOnEnter = true;
    for (Object* shot : {&flame, &bullet}) shot->Require<Rigidbody>().SetVelocity({0, 0, 2400});
    yard.Run(1);
    EXPECT_THAT(flame.Require<Witness>().seen, ElementsAre("enter Grazed", "enter Wall", "enter Far"));
    EXPECT_THAT(bullet.Require<Witness>().seen, ElementsAre("enter Grazed"));
}

TEST(Bullets, AreNotSweptWhenTheyArePutElsewhere) {
    Yard yard;
    yard.Put("Wall", {0, 0, 20});
    Object& bullet = yard.Put("Bullet", {0, 5, 0});
    bullet.Require<Rigidbody>().SetVelocity({0, 0, 60});
    yard.Run(1);
    // The wall at z = 20 lies between the old place and the new one. A sweep from the last
    // position would report it.
    bullet.SetPosition({0, 5, 40});
    yard.Run(1);
    EXPECT_THAT(bullet.Require<Witness>().seen, IsEmpty());
}

}  // namespace
}  // namespace holdout
