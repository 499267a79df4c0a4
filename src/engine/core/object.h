#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/core/type_id.h"

namespace holdout {

class Component;
class World;
struct ComponentType;

template <class T>
const ComponentType& ComponentTypeOf();

inline constexpr std::string_view kUntagged = "Untagged";

/// Whether a search also looks at inactive objects.
enum class Hidden { Skip, Include };
/// Which pose stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the tree of a scene, and the components that give it behaviour.
/// A template is the same thing outside any game: a `const Object` that can be read and cloned.
class Object final : public Entity, public Transform {
public:
    /// Objects of a game come from `World`; this makes the root of a template.
    Object(SlotPool& pool, std::string name);
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    /// The names from the scene's root down to this object, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string_view tag);
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// Whether it takes part in the game: it and all its ancestors are switched on and not destroyed.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return active_self_; }
    void SetActive(bool active);
    /// True from the call that destroys it or an ancestor.
    bool IsDestroyed() const;

    /// Null at the top of a scene or a template.
    Object* Parent() { return parent_ != nullptr && !parent_->is_scene_ ? parent_ : nullptr; }
    const Object* Parent() const { return const_cast<Object*>(this)->Parent(); }
    Object& Root();
    const Object& Root() const { return const_cast<Object*>(this)->Root(); }
    /// Becomes the last child; null moves it to the top of its scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;

    /// Hidden children count. Do not add, move or destroy children while looping over this.
    std::span<Object* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Fails when there is no such child.
    Object& Child(int index);
    const Object& Child(int index) const { return const_cast<Object*>(this)->Child(index); }
    /// By a path of names such as "Panel/Text", hidden or not; null when there is none.
    Object* FindChild(std::string_view path);
    const Object* FindChild(std::string_view path) const { return const_cast<Object*>(this)->FindChild(path); }
    /// The least deep descendant of that name, hidden or not.
    Object* FindDescendant(std::string_view name);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void DestroyChildren();
    /// Hides all the other children; all of them when there is none at `index`.
    void ShowOnlyChild(int index);

    /// The first component that is a `T` (a class, a base class or an interface), or null.
    template <class T>
    T* GetComponent() {
        return static_cast<T*>(FindComponent(QueryFor<T>()));
    }
    template <class T>
    const T* GetComponent() const {
        return static_cast<const T*>(FindComponent(QueryFor<T>()));
    }
    /// Fails when there is none.
    template <class T>
    T& Require() {
        return *static_cast<T*>(RequireComponent(QueryFor<T>(), typeid(T)));
    }
    template <class T>
    const T& Require() const {
        return *static_cast<const T*>(RequireComponent(QueryFor<T>(), typeid(T)));
    }
    /// Looks at this object, then depth first at its descendants.
    template <class T>
    T* GetComponentInChildren(Hidden hidden = Hidden::Skip) const {
        return static_cast<T*>(FindInChildren(QueryFor<T>(), hidden));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<T*> found;
        for (void* each : CollectInChildren(QueryFor<T>(), hidden)) found.push_back(static_cast<T*>(each));
        return found;
    }
    /// Looks at this object, then at its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(FindInParents(QueryFor<T>()));
    }
    /// By the name of its class or of a described base class.
    Component* GetComponent(std::string_view type_name) const;
    /// In the order of their adding. A loop whose body may add one must go by index.
    const std::vector<Component*>& Components() const { return components_; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// Null for a template.
    World* GetWorld() const { return world_; }

    /// Tells the components of one class from all others.
    struct Query {
        TypeId type;
        bool exact_only;
        void* (*cast)(Component*);
    };
    template <class T>
    static Query QueryFor() {
        return {kTypeId<T>, std::is_final_v<T>, [](Component* component) -> void* { return Cast<T>(component); }};
    }

private:
    friend class Component;
    friend class Scenes;
    friend class TemplateBuilder;
    friend class World;

    template <class T, class From>
    static T* Cast(From* component) {
        return dynamic_cast<T*>(component);
    }

    void* FindComponent(const Query& query) const;
    void* RequireComponent(const Query& query, const std::type_info& type) const;
    void* FindInChildren(const Query& query, Hidden hidden) const;
    void* FindInParents(const Query& query) const;
    std::vector<void*> CollectInChildren(const Query& query, Hidden hidden) const;

    Object& NewChild(std::string name);
    Component& NewComponent(const ComponentType& type);
    void Attach(Object& parent);
    void Detach();
    Object& Top();
    /// Brings `active_` up to date here and below, then tells the components.
    void RefreshActive();
    void SpreadActive();
    void NotifyActive();

    World* world_ = nullptr;
    std::string name_;
    std::string tag_{kUntagged};
    std::vector<Component*> components_;
    int layer_ = 0;
    bool active_self_ = true;
    bool active_ = false;
    bool destroyed_ = false;
    bool is_scene_ = false;  ///< The unseen parent of a scene's top objects.
};

/// What `Instantiate` copies: a template or a live object. Fails when there is none.
class Original {
public:
    Original(const Object& object) : object_(object) {}
    Original(const Object* object);
    Original(const Handle<Object>& object) : object_(*object) {}
    const Object& operator*() const { return object_; }

private:
    const Object& object_;
};

}  // namespace holdout
