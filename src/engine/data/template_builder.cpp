/*
 * Builds a tree of objects from a template's definition, in two passes. Apply and the methods it
 * calls make the objects and components, and queue the component fields in settings_. Build reads
 * the queued fields only when the whole tree stands, so that a field can name an object that was
 * made after its own. FindNearest looks up paths from an object outwards, and `change` entries use
 * the same search below one object.
 */
#include "engine/data/template_builder.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/layers.h"
#include "engine/data/content_loader.h"

namespace holdout {
namespace {

constexpr int kDeepestNesting = 40;
constexpr int64_t kMostRepeats = 1000;

// "arm/hand" gives "arm" and leaves "hand". The last step has no '/' after it to skip, so min
// keeps the cut within the path.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

/// From child to child by name or index, and up by "..".
Object* Walk(Object* object, std::string_view path) {
    while (object != nullptr && !path.empty()) {
        const std::string_view step = TakeStep(path);
        // A step that is no integer becomes -1, and a number beyond the children is tried as a
        // name.
        const int64_t index = DataNode::OfText(std::string(step)).AsInteger().value_or(-1);
        if (step == "..") {
            object = object->Parent();
        } else if (index >= 0 && index < object->ChildCount()) {
            object = &object->Child(static_cast<int>(index));
        } else if (step != ".") {
            object = object->FindChild(step);
        }
    }
    return object;
}

/// A path whose first step is a child, or else the name of any descendant.
Object* FindBelow(Object& scope, std::string_view path) {
    if (Object* direct = Walk(&scope, path)) return direct;
    Object* first = scope.FindDescendant(TakeStep(path));
    return Walk(first, path);
}

DataNode Without(const DataNode& map, std::string_view key) {
    std::vector<DataNode::Entry> entries(map.Entries().begin(), map.Entries().end());
    std::erase_if(entries, [key](const DataNode::Entry& entry) { return entry.key == key; });
    return DataNode::OfMap(std::move(entries)).At(map.GetPlace());
}

// Starts from the current value, so after a mistake in the data the object is set to what it
// already had.
template <class T>
T ReadOver(T value, const DataNode& node, Reader& reader) {
    reader.Read(node, value);
    return value;
}

}  // namespace

Object* FindNearest(Object& from, std::string_view path) {
    if (path.empty()) return nullptr;
    if (path.starts_with('/')) return Walk(&from.Root(), path.substr(1));
    if (path.starts_with('.')) return Walk(&from, path);
    // The nearest scope wins: first what is below the object itself, then below its parent, and so
    // on up to the root.
    for (Object* scope = &from; scope != nullptr; scope = scope->Parent()) {
        if (Object* found = FindBelow(*scope, path)) return found;
    }
    // A path may also start with the root's own name, which the searches below the root do not
    // look at.
    return TakeStep(path) == from.Root().Name() ? Walk(&from.Root(), path) : nullptr;
}

void TemplateBuilder::Build(Object& root, const DataNode& definition) {
    const std::string name = root.Name();
    Apply(root, definition);
    // A base's name is for where it is nested; a template of its own goes by its key.
    if (definition.Find("name") == nullptr) root.SetName(name);

    // Layers were queued base first, so a nearer one is read over a farther one, and each
    // component needs just one check, after its last setting. The pointers lead into settings_,
    // which must not grow until both loops are done.
    std::map<uint64_t, const Setting*> last_of_component;
    for (const Setting& setting : settings_) {
        // It was not null when it was queued, so an empty one has been removed since.
        if (!setting.component) continue;
        ReadFields(*setting.component, setting.fields);
        last_of_component[setting.component->Id()] = &setting;
    }
    for (const auto& [id, setting] : last_of_component) {
        loader_.CheckLater(setting->fields, setting->component->Type().description, setting->component->Whole());
    }
}

void TemplateBuilder::Apply(Object& object, const DataNode& definition) {
    if (!definition.IsMap()) return loader_.Problem(definition, "expected an object");
    // The layers are applied one after another and not flattened, so the children of a base stay
    // and a nearer layer adds to them.
    for (const DataNode& layer : loader_.ObjectDefinitions().Lineage(definition)) {
        for (const auto& [key, value] : layer.Entries()) {
            if (!Definitions::IsOwnKey(key)) ApplyKey(object, key, value);
        }
    }
}

void TemplateBuilder::ApplyKey(Object& object, const std::string& key, const DataNode& value) {
    if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) {
        return ApplyComponent(object, key, value);
    }
    if (key == "name") return object.SetName(ReadOver(object.Name(), value, loader_));
    if (key == "tag") return ApplyTag(object, value);
    if (key == "layer") return object.SetLayer(ReadLayer(value, loader_));
    if (key == "active") return object.SetActive(ReadOver(object.IsActiveSelf(), value, loader_));
    if (key == "position") return object.SetLocalPosition(ReadOver(object.LocalPosition(), value, loader_));
    if (key == "rotation") return object.SetLocalRotation(ReadOver(object.LocalRotation(), value, loader_));
    if (key == "scale") return object.SetLocalScale(ReadOver(object.LocalScale(), value, loader_));
    if (key == "index") return object.SetSiblingIndex(ReadOver(object.SiblingIndex(), value, loader_));
    if (key == "children") return AddChildren(object, value);
    if (key == "change") return ApplyChanges(object, value);
    if (loader_.GetRegistry().FindComponent(key) != nullptr) return ApplyComponent(object, key, value);
    loader_.Problem(value, fmt::format("an object has no '{}'", key));
}

void TemplateBuilder::ApplyTag(Object& object, const DataNode& tag) {
    if (loader_.Table<ObjectClasses>().HasTag(tag.Text())) return object.SetTag(tag.Text());
    loader_.Problem(tag, fmt::format("there is no tag '{}'", tag.Text()));
}

void TemplateBuilder::ApplyComponent(Object& object, const std::string& key, const DataNode& fields) {
    const ComponentType* type = loader_.GetRegistry().FindComponent(std::string_view(key).substr(0, key.find('#')));
    if (type == nullptr) return loader_.Problem(fields, fmt::format("there is no component '{}'", key));
    // The part before '#' picks the type, and the whole key picks the component: "Door" in two
    // layers is one component, and "Door#2" on the same object is a second.
    Component*& component = by_key_[{object.Id(), key}];
    if (fields.Text() == "remove") {
        if (component == nullptr) return loader_.Problem(fields, fmt::format("there is no {} to remove", key));
        std::erase(object.components_, component);
        // Null stays in by_key_, so a later layer with this key makes a new component.
        delete std::exchange(component, nullptr);
        return;
    }
    if (component == nullptr) component = &object.NewComponent(*type);
    settings_.push_back({component, fields});
}

void TemplateBuilder::ApplyChanges(Object& object, const DataNode& changes) {
    if (!changes.IsMap()) return loader_.Problem(changes, "expected a map from names to changes");
    for (const auto& [path, change] : changes.Entries()) {
        Object* target = FindBelow(object, path);
        // A target that holds the object, such as one reached by "..", is turned down, so "remove"
        // does not delete the object whose keys are still being applied.
        if (target == nullptr || object.IsWithin(*target)) {
            loader_.Problem(change, fmt::format("there is no '{}' to change", path));
        } else if (change.Text() == "remove") {
            target->Detach();
            delete target;
        } else {
            Apply(*target, change);
        }
    }
}

void TemplateBuilder::AddChildren(Object& parent, const DataNode& children) {
    if (children.IsNull()) return;
    if (!children.IsList()) return loader_.Problem(children, "expected a list of children");
    for (const DataNode& child : children.Items()) {
        // A nested list is spread out: [a, [b, c]] adds a, b and c to the same parent.
        if (child.IsList() || child.IsNull()) {
            AddChildren(parent, child);
        } else if (const DataNode* each = child.Find("each")) {
            AddRepeated(parent, Without(child, "each"), *each);
        } else {
            AddChild(parent, child);
        }
    }
}

void TemplateBuilder::AddRepeated(Object& parent, const DataNode& definition, const DataNode& each) {
    const int64_t count = each.IsList() ? std::ssize(each.Items()) : each.AsInteger().value_or(-1);
    if (count < 0 || count > kMostRepeats) return loader_.Problem(each, "each: expected a count or a list of rows");
    for (int64_t at = 0; at < count; ++at) {
        Variables row;
        if (each.IsList()) {
            row = VariablesOf(&each.Items()[at]);
            row.emplace("it", each.Items()[at]);
        }
        // emplace keeps what is there, so a row's own `it` or `i` wins. With a count of 3, `i`
        // runs through 0, 1 and 2.
        row.emplace("i", DataNode::OfInteger(at).At(each.GetPlace()));
        AddChild(parent, Substitute(definition, row));
    }
}

void TemplateBuilder::AddChild(Object& parent, const DataNode& definition) {
    // This is reported once. has_loop_ then stays set, so no more children are made while the
    // calls return; otherwise a template that holds itself twice would double its objects at each
    // level.
    if (depth_ > kDeepestNesting && !std::exchange(has_loop_, true)) loader_.Problem(definition, "it contains itself");
    if (has_loop_) return;
    const DataNode* base = definition.Find("base");
    ++depth_;
    Apply(parent.NewChild(base != nullptr ? base->Text() : ""), definition);
    --depth_;
}

void TemplateBuilder::ReadFields(Component& component, const DataNode& fields) {
    if (!fields.IsMap() && !fields.IsNull()) return loader_.Problem(fields, "expected the fields of a component");
    loader_.ReadFrom(&component.Self());
    for (const DataNode::Entry& entry : fields.Entries()) {
        // `enabled` is kept by the component itself, so it is read here and not through the type's
        // description.
        if (entry.key == "enabled") {
            loader_.Read(entry.value, component.enabled_);
        } else {
            loader_.ReadField(entry, component.Type().description, component.Whole());
        }
    }
    loader_.ReadFrom(nullptr);
}

}  // namespace holdout
