/*
 * Creates, copies, indexes, starts and destroys the objects of one game, which hang as trees under
 * scene objects. New trees are entered into the indexes by name, tag, component type and frame
 * hook before they are made active, and their start steps wait in a queue that is emptied before
 * further callbacks. Destruction has two stages: Destroy detaches the target and hands it to a
 * list, and FinishDestruction later runs the last steps, clears the index entries and frees the
 * memory.
 */
#include "engine/core/world.h"

#include <unordered_map>

#include "engine/core/component.h"

namespace holdout {
namespace {

// The value of each hook is also its position in `by_hook`, so it must stay below the size of this
// array.
constexpr std::array kFrameHooks{Hook::FixedUpdate, Hook::FirstUpdate, Hook::Update, Hook::LateUpdate};

// With the transparent hash and comparison, a lookup by string_view builds no string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using IndexByText = std::unordered_map<std::string, Index, TextHash, std::equal_to<>>;

// Adds an empty index for a text that is new. The reference stays valid when the map grows, and
// `to_sweep` relies on this because it keeps pointers to indexes.
Index& IndexFor(IndexByText& indexes, std::string_view text) {
    const auto known = indexes.find(text);
    return known != indexes.end() ? known->second : indexes[std::string(text)];
}

template <class Visit>
void ForTree(Object& object, const Visit& visit) {
    visit(object);
    for (Object* child : object.Children()) ForTree(*child, visit);
}

/// Whether the names above `object` end in `ancestors`, a path that ends in '/'. A leading '/' is the top.
bool StandsUnder(const Object& object, std::string_view ancestors) {
    if (ancestors.empty()) return true;
    // The path is matched from its end. For 'Room/Table/' the parent must be called Table, and the
    // parent itself is then tested against 'Room/'. An object without a parent fits only if
    // nothing but the leading '/' was left.
    ancestors.remove_suffix(1);
    const Object* parent = object.Parent();
    if (parent == nullptr) return ancestors.empty();
    // Without another '/', rfind gives npos, and adding 1 wraps it to 0, so the whole rest is one
    // name.
    const size_t start = ancestors.rfind('/') + 1;
    return parent->Name() == ancestors.substr(start) && StandsUnder(*parent, ancestors.substr(0, start));
}

}  // namespace

struct World::Tables {
    /// The components that one search by type finds. It exists from the first such search.
    struct TypeIndex {
        Object::Query query;
        Index index;
    };

    /// The type indexes that hold the components of this one's class.
    const std::vector<TypeIndex*>& IndexesWith(Component& component) {
        // The list for a class is worked out once, by trying every type index's cast on the first
        // component of that class. IndexOf clears these lists when it adds a type index. The
        // pointers stay good because map nodes do not move.
        const auto [place, is_new] = indexes_of_class.try_emplace(component.Type().id);
        if (is_new) {
            for (auto& [type, each] : by_type) {
                if (each.query.cast(&component) != nullptr) place->second.push_back(&each);
            }
        }
        return place->second;
    }

    // The entry is blanked now and the index is noted for the sweep in FinishDestruction. An index
    // that loses several entries is noted several times.
    void Blank(Index& index, uint64_t id) {
        index.Blank(id);
        to_sweep.push_back(&index);
    }

    // Declared first and so destroyed last: the objects held by the members below are constructed
    // with this pool.
    SlotPool slots;
    std::vector<std::unique_ptr<Object>> scenes;

    IndexByText by_name;
    IndexByText by_tag;
    std::unordered_map<TypeId, TypeIndex> by_type;
    std::unordered_map<TypeId, std::vector<TypeIndex*>> indexes_of_class;
    std::array<Index, kFrameHooks.size()> by_hook;
    std::vector<Index*> to_sweep;

    std::vector<Handle<Component>> to_start;
    std::vector<std::unique_ptr<Object>> destroyed_objects;
    std::vector<std::unique_ptr<Component>> destroyed_components;
};

World::World(App& app) : app_(app), tables_(std::make_unique<Tables>()) {
    // Both scenes exist from the start, so an object created without a parent has a place before
    // anything is loaded.
    lasting_scene_ = &NewScene("");
    active_scene_ = &NewScene("");
}

// Defined here because unique_ptr needs the complete Tables to delete it.
World::~World() = default;

Object& World::Create(std::string name, Object* parent) {
    return Admit((parent != nullptr ? parent : active_scene_)->NewChild(std::move(name)));
}

Object& World::Instantiate(Original original, Object* parent) {
    Object& copy = CopyTree(*original, parent != nullptr ? *parent : *active_scene_);
    // Renamed before Admit, which files the copy under the name it has by then.
    copy.name_ += "(Clone)";
    return Admit(copy);
}

Object& World::Instantiate(Original original, Vec3 position) {
    return Instantiate(original, position, (*original).Rotation());
}

Object& World::Instantiate(Original original, Vec3 position, Quat rotation, Object* parent) {
    Object& copy = CopyTree(*original, parent != nullptr ? *parent : *active_scene_);
    copy.name_ += "(Clone)";
    // Placed while still outside the indexes and inactive, so whatever wakes in Admit sees the
    // final pose.
    copy.SetPose(position, rotation);
    return Admit(copy);
}

Object& World::CopyTree(const Object& original, Object& parent) {
    CloneMap map;
    // Attached last, because the parent may lie inside the original.
    Object& copy = CopyShape(original, nullptr, map);
    copy.Attach(parent);
    map.Seal();
    // Component data is copied in a second pass. By then the map pairs every object and component
    // of the tree with its copy, so a reference to a later sibling can be resolved as well as one
    // to an earlier object.
    for (const auto& [from, to] : map.Pairs()) {
        if (const auto* component = dynamic_cast<const Component*>(from)) {
            component->Type().description.Copy(static_cast<Component*>(to)->Whole(), component->Whole(), map);
        }
    }
    return copy;
}

// Copies the objects with their settings and adds new components of the same types, without the
// components' data. The result is in no index and not yet active; Admit or FillScene sees to both.
Object& World::CopyShape(const Object& original, Object* parent, CloneMap& map) {
    Object& copy = *new Object(tables_->slots, original.name_);
    copy.world_ = this;
    if (parent != nullptr) copy.Attach(*parent);
    copy.local_ = original.local_;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.active_self_ = original.active_self_;
    map.Add(original, copy);
    for (const Component* component : original.components_) {
        Component& twin = copy.NewComponent(component->Type());
        twin.enabled_ = component->enabled_;
        map.Add(*component, twin);
    }
    for (const Object* child : original.children_) CopyShape(*child, &copy, map);
    return copy;
}

Object& World::Admit(Object& copy) {
    // The whole tree is entered before any of it becomes active, so a callback that searches while
    // waking finds all the new objects.
    ForTree(copy, [this](Object& object) { Enter(object); });
    copy.RefreshActive();
    return copy;
}

void World::Destroy(Object& object) {
    if (object.world_ != this) Fail("'" + object.Name() + "' is not part of this game");
    // A second call must stop here, or two unique_ptrs would own the same object.
    if (object.destroyed_) return;
    object.destroyed_ = true;
    object.Detach();
    // The list owns the object from here on. The tree's index entries stay until FinishDestruction
    // takes them out.
    tables_->destroyed_objects.emplace_back(&object);
    object.RefreshActive();
}

void World::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    std::erase(component.Self().components_, &component);
    // A component leaves the indexes at once, unlike an object. It is no longer in its object's
    // component list, so the later walk of Leave over that list would miss it.
    Leave(component);
    tables_->destroyed_components.emplace_back(&component);
    component.RefreshRunning();
}

Object* World::Find(std::string_view name_or_path) const {
    // The part after the last '/' is the name, and the part before it keeps its '/' for
    // StandsUnder. 'Table/Cup' looks up Cup and then tests 'Table/'. The lookup avoids NameIndex,
    // which would add an index for each unknown name.
    const size_t start = name_or_path.rfind('/') + 1;
    const auto named = tables_->by_name.find(name_or_path.substr(start));
    if (named == tables_->by_name.end()) return nullptr;
    for (Object& object : Found<Object>(named->second)) {
        if (StandsUnder(object, name_or_path.substr(0, start))) return &object;
    }
    return nullptr;
}

Object* World::FindById(uint64_t id) const {
    Object* found = nullptr;
    for (const auto& scene : tables_->scenes) {
        // Scene objects have ids too, but are not accepted as a match.
        ForTree(*scene, [&](Object& object) { found = object.Id() == id && !object.is_scene_ ? &object : found; });
    }
    return found;
}

Component* World::FindComponent(std::string_view type_name) const {
    Component* oldest = nullptr;
    for (const auto& scene : tables_->scenes) {
        ForTree(*scene, [&](const Object& object) {
            Component* match = object.GetComponent(type_name);
            // The lowest id wins, whatever the order in which the trees are walked.
            if (match != nullptr && (oldest == nullptr || match->Id() < oldest->Id())) oldest = match;
        });
    }
    return oldest;
}

Found<Object> World::WithTag(std::string_view tag) { return Found<Object>(TagIndex(tag)); }

Index& World::NameIndex(std::string_view name) { return IndexFor(tables_->by_name, name); }

Index& World::TagIndex(std::string_view tag) { return IndexFor(tables_->by_tag, tag); }

Index& World::IndexOf(const Object::Query& query) {
    const auto [place, is_new] = tables_->by_type.try_emplace(query.type, Tables::TypeIndex{query, {}});
    Index& index = place->second.index;
    if (!is_new) return index;
    // The new type index may also hold components of classes whose lists are already cached, so
    // those lists are worked out afresh.
    tables_->indexes_of_class.clear();
    auto gather = [&](Object& object) {
        for (Component* component : object.components_) {
            // The entry keeps the pointer that the cast gave, which can differ from the
            // component's own address when a class has several bases.
            if (void* match = query.cast(component)) index.Insert({component->Id(), &object, match});
        }
    };
    for (const auto& scene : tables_->scenes) ForTree(*scene, gather);
    // Trees that await destruction are gathered too, since in the other indexes their entries also
    // last until FinishDestruction.
    for (const auto& object : tables_->destroyed_objects) ForTree(*object, gather);
    return index;
}

void World::Enter(Object& object) {
    const Index::Entry entry{object.Id(), &object, &object};
    NameIndex(object.name_).Insert(entry);
    if (object.tag_ != kUntagged) TagIndex(object.tag_).Insert(entry);
    for (Component* component : object.components_) Enter(*component);
}

void World::Enter(Component& component) {
    for (Tables::TypeIndex* each : tables_->IndexesWith(component)) {
        each->index.Insert({component.Id(), component.object_, each->query.cast(&component)});
    }
    for (const Hook hook : kFrameHooks) {
        if (!component.Type().Has(hook)) continue;
        tables_->by_hook[static_cast<size_t>(hook)].Insert({component.Id(), component.object_, &component});
    }
}

// Must mirror Enter: the entry is looked for under the object's present name and tag.
void World::Leave(Object& object) {
    tables_->Blank(NameIndex(object.name_), object.Id());
    if (object.tag_ != kUntagged) tables_->Blank(TagIndex(object.tag_), object.Id());
    for (Component* component : object.components_) Leave(*component);
}

void World::Leave(Component& component) {
    for (Tables::TypeIndex* each : tables_->IndexesWith(component)) tables_->Blank(each->index, component.Id());
    for (const Hook hook : kFrameHooks) {
        if (component.Type().Has(hook)) tables_->Blank(tables_->by_hook[static_cast<size_t>(hook)], component.Id());
    }
}

void World::QueueStart(Component& component) {
    tables_->to_start.emplace_back(component);
    has_pending_ = true;
}

void World::RunStarts() {
    // A start step may lead back here. The inner call returns, and the outer loop reaches the new
    // entries because it reads the size anew each time.
    if (starting_) return;
    starting_ = true;
    // By index: a start step may create more.
    for (size_t at = 0; at < tables_->to_start.size(); ++at) {  // NOLINT(modernize-loop-convert)
        Component* component = tables_->to_start[at].Get();
        // A component that is not running is skipped and then cleared with the rest, so it has to
        // be queued again to start. One that was queued twice starts once, because the flag is set
        // before the step runs.
        if (component == nullptr || !component->running_ || component->started_) continue;
        component->started_ = true;
        app_.Contain([&] { component->Start(); }, component);
    }
    tables_->to_start.clear();
    has_pending_ = false;
    starting_ = false;
}

void World::RunHook(Hook hook) {
    // FirstUpdate and Update both call Component::Update; they differ only in which index is
    // walked.
    void (Component::*step)() = &Component::Update;
    if (hook == Hook::FixedUpdate) step = &Component::FixedUpdate;
    if (hook == Hook::LateUpdate) step = &Component::LateUpdate;
    StartPending();
    for (Component& component : Found<Component>(tables_->by_hook[static_cast<size_t>(hook)])) {
        // Checked just before the step, since an earlier one in this loop may have stopped the
        // component. Whatever a step creates is started before the next step runs.
        if (component.running_) app_.Contain([&] { (component.*step)(); }, &component);
        StartPending();
    }
}

void World::RunDestructionSteps(Object& object) {
    // Copies of both lists are walked, because a destruction step may change the originals. The
    // pointers stay valid, as nothing destroyed is freed before FinishDestruction clears its
    // lists.
    for (Component* component : std::vector(object.components_)) component->Retire();
    for (Object* child : std::vector(object.children_)) {
        // A destruction step may have saved a child by giving it another parent.
        if (child->parent_ == &object) RunDestructionSteps(*child);
    }
}

void World::FinishDestruction() {
    auto& objects = tables_->destroyed_objects;
    auto& components = tables_->destroyed_components;
    size_t objects_done = 0;
    size_t components_done = 0;
    // Destruction steps and start steps may destroy more, so the loop goes on until neither list
    // has anything new. Walking by position copes with lists that grow.
    while (objects_done < objects.size() || components_done < components.size()) {
        while (components_done < components.size()) components[components_done++]->Retire();
        while (objects_done < objects.size()) RunDestructionSteps(*objects[objects_done++]);
        StartPending();
    }
    // Leaving the indexes needs names, tags and components that can still be read, so it comes
    // before the lists are cleared.
    for (const auto& object : objects) ForTree(*object, [this](Object& each) { Leave(each); });
    components.clear();
    objects.clear();
    for (Index* index : tables_->to_sweep) index->Sweep();
    tables_->to_sweep.clear();
}

Object& World::NewScene(std::string name) {
    Object& scene = *tables_->scenes.emplace_back(std::make_unique<Object>(tables_->slots, std::move(name)));
    scene.world_ = this;
    // A scene is entered into no index, so searches by name or tag pass it over. It is made active
    // directly, without RefreshActive.
    scene.is_scene_ = true;
    scene.active_ = true;
    return scene;
}

// All of a scene is there, and can be found, before any of it wakes.
void World::FillScene(Object& scene, const Object& original) {
    // The copied root is only a shell. It is detached, its children move over to `scene`, and the
    // unique_ptr frees it, empty, at the end.
    const std::unique_ptr<Object> copy(&CopyTree(original, scene));
    copy->Detach();
    for (Object* top : std::exchange(copy->children_, {})) {
        top->Attach(scene);
        ForTree(*top, [this](Object& object) { Enter(object); });
        top->SpreadActive();
    }
    scene.NotifyActive();
}

void World::DropScene(Object& scene) {
    ForTree(scene, [](Object& object) {
        for (Component* component : object.components_) component->retired_ = true;
    });
    Destroy(scene);
    // `destroyed_objects` owns it now.
    const auto place = std::ranges::find(tables_->scenes, &scene, &std::unique_ptr<Object>::get);
    static_cast<void>(place->release());
    tables_->scenes.erase(place);
}

}  // namespace holdout
