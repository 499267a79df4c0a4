/*
 * Gives the physics tests a small world to act in. YardContent joins shipped settings with simple
 * templates, Yard builds an App on that content, Put places objects in it and Run steps it.
 * Witness components on those objects collect the contacts that the steps bring about, and the
 * tests read them from its public fields.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/register.h"

namespace holdout {

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance bounds the length of the whole difference, not each coordinate by itself, and
    // a distance equal to it still matches.
    return glm::distance(arg, expected) <= tolerance;
}

/// Writes down its contacts as "enter Wall", "bump Wall" and so on, and counts the stays.
class Witness final : public Component {
public:
    // Switches the object off within its first trigger enter, as a spent bullet would be.
    bool IsSpentOnEnter = false;
    std::vector<std::string> seen;
    // Trigger stays and collision stays share this count.
    int stays = 0;

    static void Describe(Description<Witness>& d) {
        d.Field("IsSpentOnEnter", &Witness::IsSpentOnEnter);
        d.Method("Note", [](Witness& witness) { witness.seen.emplace_back("note"); });
        d.Method("Vanish", [](Witness& witness) { witness.Self().SetActive(false); });
    }

private:
    void OnTriggerEnter(Collider& other) override {
        // The contact is written before the object goes inactive, so the one that spends it is in
        // the log.
        Write("enter", other);
        if (IsSpentOnEnter) Self().SetActive(false);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Write("bump", collision.collider); }
    void OnCollisionStay(const Collision& /*collision*/) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Write("part", collision.collider); }

    // The name is copied at the time of the contact, so the entry outlives the other object and
    // keeps its old name after a renaming.
    void Write(const std::string& what, const Collider& other) { seen.push_back(what + " " + other.Self().Name()); }
};

// Ground has its top at y = 0. The wall, crate, walker and target are centred at half their
// height, so at y = 0 they stand on it; the bullet is centred on its own position.
inline constexpr const char* kYardTemplates = R"(
Ground: {layer: Ground, BoxCollider: {Center: [0, -5, 0], Size: [400, 10, 400]}}
Wall: {layer: Obstacles, BoxCollider: {Center: [0, 5, 0], Size: [10, 10, 1]}}
Crate: {layer: ItemsL, BoxCollider: {Center: [0, 4, 0], Size: [4, 8, 4]}}
Walker:
  layer: Zombies
  Rigidbody: {Upright: true}
  CapsuleCollider: {Center: [0, 4, 0], Radius: 2, Height: 8}
  Witness:
  Seeker:
Target: {layer: Zombies, CapsuleCollider: {Center: [0, 4, 0], Radius: 1, Height: 8, IsTrigger: true}}
Bullet:
  layer: HeroBullets
  Rigidbody: {UseGravity: false}
  SphereCollider: {Radius: .2, IsTrigger: true}
  Witness:
)";

/// The shipped layers, gravity and path settings, the templates above, and what a test adds.
inline Content YardContent(std::vector<SourceFile> files = {}) {
    Registry registry;
    RegisterEngine(registry);
    // Templates name Witness as a component, so it is registered before the content is built from
    // them.
    registry.Add<Witness>();
    for (SourceFile& file : ReadSourceFiles(ShippedDataFolder())) {
        const std::string_view folder = file.Folder();
        // Other shipped folders are left out, which keeps game templates and scenes from mixing
        // with the ones here.
        if (folder == "classes" || folder == "physics" || folder == "navigation") files.push_back(std::move(file));
    }
    files.push_back({"templates/yard.yaml", kYardTemplates});
    return {std::move(registry), std::move(files)};
}

/// A game without rules, in which any logged line fails the test.
class Yard {
public:
    explicit Yard(const std::string& templates = "{}", const std::string& animators = "{}")
        : content(YardContent({{"templates/test.yaml", templates}, {"animators/test.yaml", animators}})) {
        // A mistake in a test's own YAML shows up here, before the test acts on a half-read
        // template.
        EXPECT_THAT(content.Problems(), testing::IsEmpty());
    }

    Object& Put(const std::string& name, Vec3 position = Vec3{0}, float yaw = 0) {
        Object& object = app.GetWorld().Instantiate(content.FindTemplate(name), position, Euler(0, yaw, 0));
        // Contact logs use this name. Two objects put from one template share it until the test
        // renames them.
        object.SetName(name);
        return object;
    }
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) app.Step();
    }
    void Walk(Object& walker, Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Set again before each step, so that what gravity or a contact did to the velocity
            // does not carry over into the next one.
            walker.Require<Rigidbody>().SetVelocity(velocity);
            app.Step();
        }
    }

    // Declared before app, because members are built in this order and destroyed in reverse: the
    // app is made from content that is ready and goes before it.
    Content content;
    App app{content, 1, [](LogLevel /*level*/, std::string_view line) { ADD_FAILURE() << line; }};
};

}  // namespace holdout
