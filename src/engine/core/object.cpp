/*
 * Keeps the object tree: names, tags, parents, components and whether each object is active. An
 * object owns its components and children and deletes them with itself. Changes of name and tag
 * are mirrored in the world's indexes, which a template, having no world, skips. Switching, moving
 * and similar changes end in RefreshActive, which first settles the flags of the subtree and only
 * then runs callbacks, since those may change the tree again.
 */
#include "engine/core/object.h"

#include <fmt/core.h>

#include "engine/core/component.h"

namespace holdout {
namespace {

// A final class has no subclasses, so comparing type ids settles it without a cast.
void* Match(Component* component, const Object::Query& query) {
    if (query.exact_only && component->Type().id != query.type) return nullptr;
    return query.cast(component);
}

}  // namespace

// A reference member cannot be null, so the check has to happen while it is being bound.
Original::Original(const Object* object)
    : object_(object != nullptr ? *object : throw Failure("there is no template to instantiate")) {}

Object::Object(SlotPool& pool, std::string name) : name_(std::move(name)) { Enrol(pool); }

// All components are withdrawn before the first is deleted. A dying child does not remove itself
// from `children_`, which keeps the last loop valid.
Object::~Object() {
    Withdraw();
    for (Component* component : components_) component->Withdraw();
    for (Component* component : components_) delete component;
    for (Object* child : children_) delete child;
}

void Object::SetName(std::string name) {
    if (world_ != nullptr) {
        // The old name is the key of the old entry, so the indexes are changed before `name_` is
        // overwritten.
        world_->NameIndex(name_).Blank(Id());
        world_->NameIndex(name).Insert({Id(), this, this});
    }
    name_ = std::move(name);
}

std::string Object::Path() const { return Parent() != nullptr ? Parent()->Path() + '/' + name_ : name_; }

void Object::SetTag(std::string_view tag) {
    if (tag == tag_) return;
    if (world_ != nullptr) {
        // Untagged objects are never entered in a tag index, so there is nothing to blank or
        // insert for kUntagged.
        if (tag_ != kUntagged) world_->TagIndex(tag_).Blank(Id());
        if (tag != kUntagged) world_->TagIndex(tag).Insert({Id(), this, this});
    }
    tag_ = tag;
}

void Object::SetLayer(int layer) { layer_ = layer; }

void Object::SetActive(bool active) {
    if (active == active_self_) return;
    active_self_ = active;
    RefreshActive();
}

// An active object is answered at once. Otherwise the parents are climbed, because a destroyed
// ancestor counts too.
bool Object::IsDestroyed() const { return !active_ && (destroyed_ || (parent_ != nullptr && parent_->IsDestroyed())); }

Object& Object::Root() { return Parent() != nullptr ? Parent()->Root() : *this; }

// Follows `parent_` itself, so unlike Root it goes on to the unseen scene object, which is where
// SetParent puts an object given no parent.
Object& Object::Top() { return parent_ != nullptr ? parent_->Top() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
    if (destroyed_) return;
    if (parent == nullptr) parent = &Top();
    // A loop in the tree would make the recursive climbs through `parent_` endless, so this is
    // tested before anything changes.
    if (parent->IsWithin(*this)) Fail(fmt::format("'{}' cannot be put inside itself", Path()));
    // Must be read before the move, as the new parent changes what the local pose means in the
    // world.
    const Pose before = InWorld();
    Detach();
    Attach(*parent);
    if (keep == Keep::WorldPose) {
        SetPose(before.position, before.rotation);
        SetScale(before.scale);
    }
    // Comes last, so the callbacks find the object in its final place and pose.
    RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) {
    if (index < 0 || index >= ChildCount()) Fail(fmt::format("'{}' has no child {}", Path(), index));
    return *children_[index];
}

// Takes the path one name at a time. If the first "Panel" has no "Text", a later sibling also
// called "Panel" is still tried.
Object* Object::FindChild(std::string_view path) {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        Object* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
        if (found != nullptr) return found;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view name) {
    std::vector<Object*> queue = children_;
    // Searches level by level, so a shallower match wins. The loop goes by index because inserting
    // may move the vector's storage.
    for (size_t at = 0; at < queue.size(); ++at) {
        Object* next = queue[at];
        if (next->name_ == name) return next;
        queue.insert(queue.end(), next->children_.begin(), next->children_.end());
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
    if (parent_ == nullptr || destroyed_) return;
    // Once the object is out, `index` counts among the others, and a too large one clamps to the
    // end. A destroyed object is turned away above, or it would be put back in the list.
    Detach();
    std::vector<Object*>& siblings = parent_->children_;
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

void Object::DestroyChildren() {
    // Walks a copy, so the loop holds even if destroying a child alters `children_`.
    for (Object* child : std::vector(children_)) world_->Destroy(*child);
}

void Object::ShowOnlyChild(int index) {
    for (int each = 0; each < ChildCount(); ++each) Child(each).SetActive(each == index);
}

Component* Object::GetComponent(std::string_view type_name) const {
    for (Component* component : components_) {
        const TypeInfo& type = component->Type().description;
        if (type.name == type_name || std::ranges::count(type.base_names, type_name) > 0) return component;
    }
    return nullptr;
}

Component& Object::AddComponent(const ComponentType& type) {
    Component& component = NewComponent(type);
    if (world_ != nullptr) {
        // NewComponent has already linked the component to this object, so its callbacks can use
        // it. In a template it is neither entered nor started.
        world_->Enter(component);
        component.RefreshRunning();
    }
    return component;
}

// Looks for the exact class first, so an exact match wins over a derived component that was added
// earlier.
void* Object::FindComponent(const Query& query) const {
    for (Component* component : components_) {
        if (component->Type().id == query.type) return component->Whole();
    }
    if (query.exact_only) return nullptr;
    for (Component* component : components_) {
        if (void* found = query.cast(component)) return found;
    }
    return nullptr;
}

void* Object::RequireComponent(const Query& query, const std::type_info& type) const {
    void* found = FindComponent(query);
    if (found == nullptr) Fail(fmt::format("'{}' has no {}", Path(), TypeName(type)));
    return found;
}

void* Object::FindInChildren(const Query& query, Hidden hidden) const {
    if (void* own = FindComponent(query)) return own;
    for (const Object* child : children_) {
        // Tests the child's own switch, not `active_`, so the search also works inside a hidden
        // object. The starting object is searched even when it is switched off.
        if (!child->active_self_ && hidden == Hidden::Skip) continue;
        if (void* found = child->FindInChildren(query, hidden)) return found;
    }
    return nullptr;
}

void* Object::FindInParents(const Query& query) const {
    void* own = FindComponent(query);
    return own != nullptr || parent_ == nullptr ? own : parent_->FindInParents(query);
}

std::vector<void*> Object::CollectInChildren(const Query& query, Hidden hidden) const {
    std::vector<void*> found;
    // A lambda cannot name itself, so it is handed to itself as `recurse`. Matches come in list
    // order, parents before children.
    auto collect = [&](const auto& recurse, const Object& object) -> void {
        for (Component* component : object.components_) {
            if (void* match = Match(component, query)) found.push_back(match);
        }
        for (const Object* child : object.children_) {
            if (child->active_self_ || hidden == Hidden::Include) recurse(recurse, *child);
        }
    };
    collect(collect, *this);
    return found;
}

// The child begins with `active_` false and is not refreshed here, so its components stay untold
// until a later RefreshActive.
Object& Object::NewChild(std::string name) {
    auto* child = new Object(Pool(), std::move(name));
    child->world_ = world_;
    child->Attach(*this);
    return *child;
}

Component& Object::NewComponent(const ComponentType& type) {
    Component* component = components_.emplace_back(type.create());
    component->object_ = this;
    component->type_ = &type;
    component->Enrol(Pool());
    return *component;
}

// An object already in a tree must be detached first; listed under two parents, it would be
// deleted twice.
void Object::Attach(Object& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    MarkStale();
}

// The object still knows its parent, so a destroyed one keeps its pose and path to the end.
void Object::Detach() {
    if (parent_ != nullptr) std::erase(parent_->children_, this);
}

// The components are told even when nothing changes here. A callback of an ancestor that is being shown or hidden
// may destroy, hide or move this object before its turn, and then that walk never reaches it.
void Object::RefreshActive() {
    if (world_ == nullptr) return;
    SpreadActive();
    NotifyActive();
}

void Object::SpreadActive() {
    // Only a scene object may lack a parent here. When the flag is unchanged the walk stops, as
    // descendants depend on it alone.
    const bool active = active_self_ && !destroyed_ && (is_scene_ || parent_->active_);
    if (active == active_) return;
    active_ = active;
    for (Object* child : children_) child->SpreadActive();
}

// The callbacks may rearrange both lists, so each is walked as a copy.
void Object::NotifyActive() {
    for (Component* component : std::vector(components_)) component->RefreshRunning();
    for (Object* child : std::vector(children_)) {
        // A child switched off itself was inactive before and remains so, whatever its ancestors
        // do.
        if (child->active_self_) child->NotifyActive();
    }
}

}  // namespace holdout
