#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/core/component.h"
#include "engine/ui/inspection.h"

namespace holdout {

/// An object, or the name, path or "#id" of one.
class Target {
public:
    Target(Object& object) : object_(&object) {}
    Target(const Handle<Object>& object) : object_(&*object) {}
    Target(Component& component) : object_(&component.Self()) {}
    Target(const char* name) : name_(name) {}
    Target(std::string_view name) : name_(name) {}
    Target(std::string name) : name_(std::move(name)) {}

    /// Null when there is none. A name finds only active objects.
    Object* In(const World& world) const;
    const std::string& Name() const { return name_; }

private:
    Object* object_ = nullptr;
    std::string name_;
};

/// Plays a game without a window, through the input that a player has, and looks inside it.
/// Time stands still between calls. Whatever cannot be done throws a `Failure` that says why.
class Driver {
public:
    /// Every log line is passed on to `sink`.
    Driver(const Content& content, LogSink sink);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Begins a game and runs its first frame. A game before it is cut off, as by a crash.
    void Start(const Device& device, uint64_t seed, std::string_view scene, glm::ivec2 screen_size);

    Game& GetGame() const { return *game_; }
    App& GetApp() const { return game_->GetApp(); }
    World& GetWorld() const { return GetApp().GetWorld(); }
    template <class T>
    T& Get() const {
        return GetApp().Get<T>();
    }

    // Time.
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(FramesIn(seconds)); }
    /// Runs frames until the condition holds, for so many seconds of game time at most. Tells whether it does.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same at real speed, for talking to real servers.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Acts before every frame, as a scripted player does. It may use `Click` and `Axis`, which take no time.
    void SetPilot(std::function<void()> pilot) { pilot_ = std::move(pilot); }

    // Eyes.
    const std::string& Scene() const;
    std::vector<SeenObject> Screen() const { return ListVisible(GetApp()); }
    /// Whether some text on the screen contains this.
    bool Sees(std::string_view text) const;
    /// Whether it is shown and nothing covers it.
    bool CanTap(const Target& target) const;

    // Hands.
    /// Presses for one frame, through the real hit test, and runs the frame of the release.
    void Tap(const Target& target) { Hold(target, kFrameTime); }
    void Hold(const Target& target, float seconds);
    /// A press and its release, both of which the next frame will see.
    void Click(const Target& target);
    /// The same if it can be tapped. Tells whether it was.
    bool TryClick(const Target& target);
    /// Scrolls the list around it until it is in view.
    void ScrollTo(const Target& target);
    /// Types into the field that has the focus, then presses Enter. Fails if the field closes before that.
    void Type(std::string_view text);
    /// Holds a key for at least a frame, and runs the frame of the release.
    void PressKey(Key key, float seconds = kFrameTime);
    /// Holds a stick's axis until it is set to 0.
    void Axis(std::string_view name, float value) { game_->GetInput().HoldAxis(name, value); }

    // The inside of the game.
    bool Has(const Target& target) const { return target.In(GetWorld()) != nullptr; }
    Object& Find(const Target& target) const;
    /// The oldest active component of a class.
    template <class T>
    T& First() const {
        T* found = GetWorld().All<T>().First();
        if (found == nullptr) Fail("no active object has a " + TypeName(typeid(T)));
        return *found;
    }
    template <class T>
    int Count() const {
        return GetWorld().All<T>().Count();
    }
    /// A described field. The component "Transform" has position, rotation, scale and active.
    DataNode GetField(const Target& target, std::string_view component, std::string_view field) const;
    void SetField(const Target& target, std::string_view component, std::string_view field, const DataNode& value);
    /// Calls a described method as a button would.
    void Call(const Target& target, std::string_view component, std::string_view method, std::string_view text = {});
    /// An instance of a template, which starts with the next frame.
    Object& Spawn(std::string_view template_name, Vec3 position);

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

protected:
    void Stop() { game_.reset(); }

private:
    Component& ComponentOf(const Target& target, std::string_view name) const;
    Vec2 TapPoint(const Target& target) const;

    const Content& content_;
    LogSink sink_;
    std::vector<std::string> errors_;
    std::unique_ptr<Game> game_;
    std::function<void()> pilot_;
};

}  // namespace holdout
