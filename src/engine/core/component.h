#pragma once

#include <functional>
#include <string_view>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/data/description.h"

namespace holdout {

class Collider;
struct Collision;

/// The callbacks that are made only for the classes that have them.
enum class Hook : uint8_t { FixedUpdate, FirstUpdate, Update, LateUpdate, Triggers, Collisions };

/// What the engine knows of a class of components.
struct ComponentType {
    TypeId id;
    const TypeInfo& description;
    Component* (*create)();
    unsigned hooks;

    const std::string& Name() const { return description.name; }
    bool Has(Hook hook) const { return (hooks >> static_cast<unsigned>(hook) & 1U) != 0; }
};

/// A piece of behaviour on an object. A class lists its fields and by-name methods in
/// `static void Describe(Description<Self>&)`, is added to the `Registry`, and overrides the steps it needs.
/// Mark a class `final` when nothing derives from it: searches for it are then quicker.
class Component : public Entity {
public:
    /// A class that sets this to true is updated before all others.
    static constexpr bool kUpdatesFirst = false;

    Object& Self() { return *object_; }
    const Object& Self() const { return *object_; }
    Vec3 Position() const { return object_->Position(); }
    const ComponentType& Type() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    bool IsRunning() const { return running_; }
    bool IsDestroyed() const { return destroyed_ || object_->IsDestroyed(); }

    /// The game this component is part of. Fails in a template.
    App& GetApp() const { return GetWorld().GetApp(); }
    World& GetWorld() const {
        if (object_->GetWorld() == nullptr) Fail("a template is not part of a game");
        return *object_->GetWorld();
    }
    /// The game's `T`: a record, a system or a service of the device.
    template <class T>
    T& Get() const {
        return GetApp().Get<T>();
    }

    // The other components of the same object.
    template <class T>
    T* GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    T& Require() const {
        return object_->Require<T>();
    }

    // Short ways to the `World`.
    Object* Find(std::string_view name_or_path) const { return GetWorld().Find(name_or_path); }
    Found<Object> WithTag(std::string_view tag) const { return GetWorld().WithTag(tag); }
    template <class T>
    Found<T> All(Hidden hidden = Hidden::Skip) const {
        return GetWorld().All<T>(hidden);
    }
    template <class... Placement>
    Object& Instantiate(Original original, Placement&&... placement) const {
        return GetWorld().Instantiate(original, placement...);
    }
    void Destroy(Object& object) const { GetWorld().Destroy(object); }
    void Destroy(Component& component) const { GetWorld().Destroy(component); }
    /// Does nothing for an empty handle.
    template <class T>
    void Destroy(const Handle<T>& target) const {
        if (target) Destroy(*target);
    }
    /// Destroys this component's object later.
    void DestroyAfter(float seconds);

    /// Calls once, later, unless this component is destroyed first. Being hidden or disabled does not stop it.
    TaskId After(float seconds, std::function<void()> action);
    /// The same, again and again.
    TaskId Every(float first_seconds, float period_seconds, std::function<void()> action);
    /// Runs a routine now, to its first wait. It goes on while disabled, and ends when the object is hidden.
    TaskId Run(Routine routine);
    bool IsPending(TaskId task) const;
    void Cancel(TaskId task);
    void CancelCalls();
    void StopRoutines();

    /// Calls a described method as a button would. False when there is none of that name.
    bool Call(std::string_view method, const Argument& argument = {});
    /// A described field; none when there is no such field.
    std::optional<DataNode> GetField(std::string_view field) const;
    /// Fails when there is no such field or the value does not fit it.
    void SetField(std::string_view field, const DataNode& value);

    // Contacts, from physics.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    /// Once, inside the call that creates the object or first shows it.
    virtual void Awake() {}
    /// Each time it begins to run.
    virtual void OnEnable() {}
    /// Once, after the creator has set its fields and before any other callback can see it.
    virtual void Start() {}
    /// Every frame, before the physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// Every frame, after animation.
    virtual void LateUpdate() {}
    /// Each time it stops running: disabled, hidden, destroyed or unloaded.
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it ever woke. Not when its scene unloads.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class App;
    friend class Object;
    friend class Scheduler;
    friend class TemplateBuilder;
    friend class World;
    template <class T>
    friend const ComponentType& ComponentTypeOf();

    /// A step that `T` inherits untouched still has the type of a member of `Component`.
    template <class T>
    static constexpr unsigned HooksOf() {
        using Step = void (Component::*)();
        using Touch = void (Component::*)(Collider&);
        using Bump = void (Component::*)(const Collision&);
        auto bit = [](Hook hook, bool inherited) { return inherited ? 0U : 1U << static_cast<unsigned>(hook); };
        // clang-format off
        return bit(Hook::FixedUpdate, requires { { &T::FixedUpdate } -> std::same_as<Step>; }) |
               bit(T::kUpdatesFirst ? Hook::FirstUpdate : Hook::Update,
                   requires { { &T::Update } -> std::same_as<Step>; }) |
               bit(Hook::LateUpdate, requires { { &T::LateUpdate } -> std::same_as<Step>; }) |
               bit(Hook::Triggers, requires { { &T::OnTriggerEnter } -> std::same_as<Touch>;
                                              { &T::OnTriggerStay } -> std::same_as<Touch>;
                                              { &T::OnTriggerExit } -> std::same_as<Touch>; }) |
               bit(Hook::Collisions, requires { { &T::OnCollisionEnter } -> std::same_as<Bump>;
                                                { &T::OnCollisionStay } -> std::same_as<Bump>;
                                                { &T::OnCollisionExit } -> std::same_as<Bump>; });
        // clang-format on
    }

    /// Makes the callbacks that a change of the object's or its own state calls for.
    void RefreshRunning();
    /// Runs the destruction step, once.
    void Retire();
    /// The address of the whole component, which its description measures from.
    void* Whole() const { return dynamic_cast<void*>(const_cast<Component*>(this)); }

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool running_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool retired_ = false;  ///< Its destruction step has run, or never will.
    bool has_routines_ = false;
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type{kTypeId<T>, DescriptionOf<T>(), []() -> Component* { return new T(); },
                                    Component::HooksOf<T>()};
    return type;
}

}  // namespace holdout
