/*
 * Gives the core tests a small world whose behaviour can be read as text. A Probe writes its life
 * steps into the Diary, which its app holds for all probes together, so the order across objects
 * can be compared as one list. ProbeContent registers the types and adds the tags and layers;
 * ProbeGame loads such content into an app and collects its log.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/data/content.h"
#include "engine/data/registry.h"

namespace holdout {

/// What happened, in order.
struct Diary {
    std::vector<std::string> lines;

    // Empties the diary as it hands it over, so a test can drop the notes of its preparation by
    // calling this and ignoring the result.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// The asset type of the tests, read from the folder paints. Primer refers to another asset of the
// same type and does not own it, which lets a test write a cycle.
struct Varnish {
    Color Hue;
    std::vector<int> Coats;
    const Varnish* Primer = nullptr;

    static void Describe(Description<Varnish>& d) {
        d.Field("Hue", &Varnish::Hue);
        d.Field("Coats", &Varnish::Coats);
        d.Field("Primer", &Varnish::Primer);
    }
};

/// Writes each of its steps into the diary, and does what a test hangs on them.
class Probe : public Component {
public:
    int Number = 0;
    Handle<Object> Target;
    std::vector<Handle<Probe>> Friends;
    const Object* Spawns = nullptr;
    const Varnish* Coat = nullptr;
    // Hooks may stay empty. They run inside the engine's callbacks, so a failure in one is met by
    // the engine, not by the test.
    std::function<void()> on_update;
    std::function<void()> on_disable;
    std::function<void()> on_destroy;

    void Note(const std::string& what) { Get<Diary>().lines.push_back(Self().Name() + ' ' + what); }
    void Add(int amount) { Number += amount; }

    static void Describe(Description<Probe>& d) {
        d.Field("Number", &Probe::Number);
        d.Field("Target", &Probe::Target);
        d.Field("Friends", &Probe::Friends);
        d.Field("Spawns", &Probe::Spawns);
        d.Field("Coat", &Probe::Coat);
        d.Method("Add", &Probe::Add);
        // Gives content tests a mistake that depends on a value and not on its form.
        d.Check([](const Probe& probe, Checker& checker) {
            if (probe.Number < 0) checker.Problem("Number is negative");
        });
    }

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    // The number shows what was set between awake and start.
    void Start() override { Note("start " + std::to_string(Number)); }
    void OnDisable() override {
        // The note comes before the hook, so whatever the hook causes is written after it.
        Note("disable");
        if (on_disable) on_disable();
    }
    void Update() override {
        if (on_update) on_update();
    }
    void OnDestroy() override {
        Note("destroy");
        if (on_destroy) on_destroy();
    }
};

// Tests rely on the tags Red and Blue and on the layer Low with index 3 from this file.
inline Content ProbeContent(std::vector<SourceFile> files) {
    Registry registry;
    registry.Add<Probe>();
    registry.AddAssets<Varnish>("paints");
    files.push_back({"classes/classes.yaml", "{Tags: [Red, Blue], Layers: {Low: {Index: 3}}}"});
    return {std::move(registry), std::move(files)};
}

/// A game of probes, made from the given templates and scenes.
struct ProbeGame {
    explicit ProbeGame(std::string templates = "", std::string scenes = "")
        : content(ProbeContent({{"templates/t.yaml", std::move(templates)}, {"scenes/s.yaml", std::move(scenes)}})) {
        EXPECT_THAT(content.Problems(), testing::IsEmpty());
    }

    Probe& Make(const std::string& name, Object* parent = nullptr) {
        return world.Create(name, parent).AddComponent<Probe>();
    }
    Object& Spawn(std::string_view name) { return world.Instantiate(content.FindTemplate(name)); }
    void Step(int frames = 1) {
        while (frames-- > 0) app.Step();
    }
    std::vector<std::string> Notes() { return app.Get<Diary>().Take(); }

    // The order matters: the app is built from the content and its logger writes into log, so both
    // must exist before it and outlive it. The world belongs to the app.
    Content content;
    std::vector<std::string> log;
    App app{content, 1, [this](LogLevel, std::string_view line) { log.emplace_back(line); }};
    World& world = app.GetWorld();
};

}  // namespace holdout
