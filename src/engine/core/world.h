#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/index.h"
#include "engine/core/object.h"

namespace holdout {

class App;
class CloneMap;
enum class Hook : uint8_t;

/// All the objects of one game: creates them, finds them and destroys them.
/// New objects without a parent go to the top of the active scene.
class World {
public:
    explicit World(App& app);
    ~World();

    App& GetApp() const { return app_; }

    /// An empty object.
    Object& Create(std::string name, Object* parent = nullptr);
    /// A deep copy named "...(Clone)", with the original's local pose.
    Object& Instantiate(Original original, Object* parent = nullptr);
    /// The same at a place in the world, turned as the original is.
    Object& Instantiate(Original original, Vec3 position);
    Object& Instantiate(Original original, Vec3 position, Quat rotation, Object* parent = nullptr);

    /// Takes it out of searches, child lists and callbacks now, and out of memory at the end of the frame.
    void Destroy(Object& object);
    void Destroy(Component& component);

    /// The oldest active object with that name, or with a path that ends in "Parent/Child"; null if none.
    Object* Find(std::string_view name_or_path) const;
    /// Hidden or not. This one looks at every object, and is for tools.
    Object* FindById(uint64_t id) const;
    /// The oldest component of the class with that name, hidden or not. It too looks at every object.
    Component* FindComponent(std::string_view type_name) const;
    Found<Object> Named(std::string_view name) { return Found<Object>(NameIndex(name)); }
    Found<Object> WithTag(std::string_view tag);
    /// Every component that is a `T`, enabled or not.
    template <class T>
    Found<T> All(Hidden hidden = Hidden::Skip) {
        return Found<T>(IndexOf(Object::QueryFor<T>()), hidden);
    }

    /// Runs the start steps that are due. `App::Dispatch` does this before every callback.
    void StartPending() {
        if (has_pending_) RunStarts();
    }

private:
    friend class App;
    friend class Component;
    friend class Object;
    friend class Scenes;
    struct Tables;

    Object& NewScene(std::string name);
    void FillScene(Object& scene, const Object& original);
    void DropScene(Object& scene);
    Object& CopyTree(const Object& original, Object& parent);
    Object& CopyShape(const Object& original, Object* parent, CloneMap& map);
    Object& Admit(Object& copy);

    Index& IndexOf(const Object::Query& query);
    Index& NameIndex(std::string_view name);
    Index& TagIndex(std::string_view tag);
    void Enter(Object& object);
    void Enter(Component& component);
    void Leave(Object& object);
    void Leave(Component& component);

    void QueueStart(Component& component);
    void RunStarts();
    void RunHook(Hook hook);
    void RunDestructionSteps(Object& object);
    void FinishDestruction();

    App& app_;
    std::unique_ptr<Tables> tables_;
    Object* active_scene_ = nullptr;
    Object* lasting_scene_ = nullptr;
    bool has_pending_ = false;
    bool starting_ = false;
};

}  // namespace holdout
