/*
 * Checks path finding in a physics yard whose scenery comes from templates, and uses it to prove
 * that a game can be replayed. A Seeker takes a request and answers through a callback in a later
 * frame, so tests must run the yard before they read a path. Navigation answers nearest-point
 * questions at once. Siege puts both to work with bodies, bullets and random numbers, and two of
 * them must end exactly alike.
 */
#include "engine/navigation/seeker.h"
#include "tests/engine/physics/yard.h"

namespace holdout {
namespace {

constexpr const char* kScenery = R"(
House: {layer: Obstacles, BoxCollider: {Center: [0, 10, 0], Size: [30, 20, 30]}}
Fence: {layer: LowObstacles, BoxCollider: {Center: [0, 2, 0], Size: [400, 4, 1]}}
Branch: {layer: Obstacles, BoxCollider: {Center: [0, 15, 0], Size: [30, 2, 30]}}
)";

// Returns the answer to one request by a new Walker. It must not come during StartPath, and must
// come exactly once within three frames. The callback writes to a local list, so an answer after
// the return would be too late.
Path Ask(Yard& yard, Vec3 from, Vec3 to) {
    std::vector<Path> answers;
    yard.Put("Walker", from).Require<Seeker>().StartPath(from, to, [&](const Path& path) { answers.push_back(path); });
    EXPECT_TRUE(answers.empty());
    yard.Run(3);
    EXPECT_EQ(answers.size(), 1U);
    return answers.at(0);
}

float LengthOf(const Path& path) {
    float length = 0;
    for (size_t i = 1; i < path.waypoints.size(); ++i)
        length += glm::distance(path.waypoints[i - 1], path.waypoints[i]);
    return length;
}

TEST(Paths, GoRoundSceneryWithRoomToSpare) {
    Yard yard(kScenery);
    yard.Put("Ground");
    const Shape house = yard.Put("House", Vec3{0}, 20).Require<Collider>().WorldShape();
    const Path path = Ask(yard, {0, 0, -60}, {0, 0, 60});
    ASSERT_FALSE(path.error);
    EXPECT_THAT(path.waypoints.back(), IsNear(Vec3(0, 0, 60), 0.01F));
    // The straight line is 120 long, so the way round may add less than 15.
    EXPECT_LT(LengthOf(path), 135);
    for (const Vec3& waypoint : path.waypoints) {
        EXPECT_EQ(waypoint.y, 0);
        // A sphere of radius 0 is a bare point, so this is the waypoint's own distance from the
        // wall.
        EXPECT_GT(Distance(Shape::Sphere(waypoint, 0), house), 1.5F);
    }
}

TEST(Paths, GoStraightThroughItemsAndUnderBranches) {
    Yard yard(kScenery);
    for (const char* name : {"Ground", "Crate", "Branch"}) yard.Put(name);
    // Branch is on the same layer as House, but its underside is at 15 - 1 = 14, so its height
    // alone lets walkers pass.
    EXPECT_NEAR(LengthOf(Ask(yard, {0, 0, -60}, {0, 0, 60})), 120, 0.01F);
}

TEST(Paths, EndAsNearAsTheyCanToAGoalThatIsCutOff) {
    Yard yard(kScenery);
    yard.Put("Ground");
    yard.Put("Fence");
    // The fence is 400 long and leaves no gap at the ground's ends. That is no error: the path
    // stops on the near side.
    const Path path = Ask(yard, {30, 0, -60}, {30, 0, 60});
    ASSERT_FALSE(path.error);
    EXPECT_THAT(path.waypoints.back(), IsNear(Vec3(30, 0, -3), 15.0F));
    EXPECT_LT(path.waypoints.back().z, -2);
}

TEST(Paths, FailWithoutGroundAndAreNotGivenToTheDead) {
    Yard yard;
    Object& doomed = yard.Put("Walker");
    doomed.Require<Seeker>().StartPath({0, 0, 0}, {9, 0, 0}, [](const Path& /*path*/) { ADD_FAILURE(); });
    // The request is still waiting here. The frames run by Ask below give its answer time to
    // arrive, which would fail the test.
    yard.app.GetWorld().Destroy(doomed);
    const Path path = Ask(yard, {0, 0, 0}, {9, 0, 0});
    EXPECT_TRUE(path.error);
    EXPECT_NE(path.error_text, "");
}

TEST(NearestPoint, IsOnOpenGroundAndFollowsTheScenery) {
    Yard yard(kScenery);
    auto& navigation = yard.app.Get<Navigation>();
    // With no ground to stand on, the point comes back as it was.
    EXPECT_EQ(navigation.Nearest({5, 7, 1}), Vec3(5, 7, 1));
    yard.Put("Ground");
    EXPECT_EQ(navigation.Nearest({5, 7, 1}), Vec3(5, 0, 1));
    EXPECT_THAT(navigation.Nearest({900, 0, 1}), IsNear(Vec3(200, 0, 1), 1.0F));
    yard.Put("House");
    // The nearest wall of the house is at x 15, and the answer keeps some room from it.
    EXPECT_THAT(navigation.Nearest({5, 7, 1}), IsNear(Vec3(17.5F, 0, 1), 1.5F));
}

/// A crowd that follows paths to one place under fire.
class Siege {
public:
    Siege() {
        for (const char* name : {"Ground", "House"}) yard_.Put(name);
        for (Runner& runner : runners_) {
            // Braces evaluate from left to right, so the two draws come in a fixed order; as
            // function arguments they might not.
            runner.object = &yard_.Put("Walker", {Draw(40), 0, Draw(15) - 50});
            // The callback keeps a reference to an element of runners_, so a Siege must stay where
            // it was built.
            runner.object->Require<Seeker>().StartPath(runner.object->Position(), kGoal,
                                                       [&runner](const Path& path) { runner.way = path.waypoints; });
        }
    }

    void Step() {
        for (Runner& runner : runners_) runner.Steer();
        Object& bullet = yard_.Put("Bullet", {60, 5, Draw(60)});
        // In 0.7 seconds the bullet covers 140, from x 60 to -80, and so crosses the whole width
        // of the crowd.
        bullet.Require<Rigidbody>().SetVelocity({-200, 0, 0});
        bullet.Require<Witness>().DestroyAfter(0.7F);
        yard_.Run(1);
    }

    std::vector<std::pair<Vec3, std::vector<std::string>>> State() const {
        std::vector<std::pair<Vec3, std::vector<std::string>>> state;
        for (const Runner& each : runners_)
            state.emplace_back(each.object->Position(), each.object->Require<Witness>().seen);
        return state;
    }

    static constexpr Vec3 kGoal{0, 0, 40};

private:
    struct Runner {
        Object* object = nullptr;
        std::vector<Vec3> way;

        void Steer() {
            if (way.empty()) return;
            // The last waypoint is never dropped, so a runner that has arrived keeps pressing
            // toward the goal.
            if (way.size() > 1 && glm::distance(way.front(), object->Position()) < 6) way.erase(way.begin());
            object->Require<Rigidbody>().SetVelocity(Normalized(Flat(way.front() - object->Position())) * 20.0F);
        }
    };

    // Draws from the game's own Random, so the numbers depend on nothing outside this yard.
    float Draw(float most) { return yard_.app.Get<Random>().Range(-most, most); }

    Yard yard_{kScenery};
    std::array<Runner, 30> runners_;
};

TEST(Replays, TwoGamesWithOneSeedStayTheSame) {
    // Stepped in turn, so that their objects lie in memory in different orders.
    Siege one;
    Siege other;
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        one.Step();
        other.Step();
    }
    // Compares without tolerance: a difference in the last bit of one position fails.
    EXPECT_EQ(one.State(), other.State());
    for (const auto& [position, seen] : one.State()) {
        EXPECT_THAT(position, IsNear(Siege::kGoal, 20.0F));
        EXPECT_NEAR(position.y, 0, 0.1F);
    }
}

}  // namespace
}  // namespace holdout
