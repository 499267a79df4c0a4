/*
 * Parses lines of data into calls and runs them on behalf of a control. Reading splits a line into
 * object, class, method and argument, and leaves the check of the names to a later step. Running
 * looks for the receiver afresh each time, so it follows the tree as it stands at that moment.
 */
#include "engine/ui/calls.h"

#include "engine/data/content.h"
#include "engine/data/registry.h"

namespace holdout {
namespace {

struct Verb {
    std::string_view name;
    void (*apply)(Object&);
};

// Reading and running both find a verb through this table; the message for a malformed line in
// Call::Read lists the names by hand.
constexpr std::array<Verb, 4> kVerbs{{
    {"Show", [](Object& object) { object.SetActive(true); }},
    {"Hide", [](Object& object) { object.SetActive(false); }},
    {"Toggle", [](Object& object) { object.SetActive(!object.IsActiveSelf()); }},
    {"Destroy", [](Object& object) { object.GetWorld()->Destroy(object); }},
}};

const Verb* FindVerb(std::string_view name) {
    const auto* const verb = std::ranges::find(kVerbs, name, &Verb::name);
    return verb != kVerbs.end() ? verb : nullptr;
}

/// The component of that name, or the first that has it as a base class.
const ComponentType* FindClass(const Registry& registry, const std::string& name) {
    // An exact name wins over a base class. The fallback lets data name a base that is not
    // registered as a component itself.
    if (const ComponentType* exact = registry.FindComponent(name)) return exact;
    for (const auto& [own_name, type] : registry.ComponentTypes()) {
        if (std::ranges::count(type->description.base_names, name) > 0) return type;
    }
    return nullptr;
}

// Without an object, only the class and its method are checked.
void CheckMethod(const std::string& type_name, const std::string& method, const Object* object, Checker& checker) {
    const ComponentType* type = FindClass(checker.GetContent().GetRegistry(), type_name);
    if (type == nullptr) return checker.Problem("there is no component " + type_name);
    if (type->description.FindMethod(method) == nullptr) checker.Problem(type_name + " has no method " + method);
    if (object != nullptr && object->GetComponent(type_name) == nullptr)
        checker.Problem(object->Name() + " has no " + type_name);
}

}  // namespace

void Calls::Describe(Description<Calls>& d) { d.Field("Calls", &Calls::calls_); }

void Calls::Read(const DataNode& node, Reader& reader) {
    // Reading again replaces the old calls, and a null node leaves none.
    calls_.clear();
    if (node.IsList())
        reader.Read(node, calls_);
    else if (!node.IsNull())
        reader.Read(node, calls_.emplace_back());
}

void Calls::Make(Component& sender) const {
    for (const Call& call : calls_) sender.GetApp().Contain([&] { call.Make(sender); }, &sender);
}

void Calls::Call::Describe(Description<Call>& d) {
    d.Field("Type", &Call::type);
    d.Field("Method", &Call::method);
    d.Field("Argument", &Call::argument);
    d.Field("Object", &Call::object);
}

void Calls::Call::Read(const DataNode& node, Reader& reader) {
    const auto name_object = [&](const std::string& path) {
        names_object = true;
        object = reader.ResolveObject(DataNode::OfText(path).At(node.GetPlace()));
    };
    const std::string& line = node.Text();
    method = line.substr(0, line.find(' '));
    // Without a space, `method` is the whole line, and the minimum keeps the start within it, so
    // the argument is empty instead of substr throwing.
    argument = line.substr(std::min(method.size() + 1, line.size()));
    // `type` stays empty here, which is how Make tells a verb from a method. The argument is the
    // whole rest of the line, so a path after a verb may contain spaces.
    if (FindVerb(method) != nullptr) return name_object(argument);

    // The last slash splits, so `Window/Shop/ShopScr.OpenTab` names `Window/Shop`. A slash at the
    // very start is kept as the path `/`.
    if (const size_t slash = method.rfind('/'); slash != std::string::npos) {
        name_object(method.substr(0, std::max<size_t>(slash, 1)));
        method.erase(0, slash + 1);
    }
    const size_t dot = method.find('.');
    if (dot == std::string::npos)
        return reader.Problem(node, "expected Class.Method, or Show, Hide, Toggle or Destroy and an object");
    type = method.substr(0, dot);
    method.erase(0, dot + 1);
    // The check holds a copy, since this call may have moved by then as the list grows.
    reader.Later(node,
                 [call = *this](Checker& checker) { CheckMethod(call.type, call.method, call.object.Get(), checker); });
}

void Calls::Call::Make(Component& sender) const {
    if (const Verb* verb = type.empty() ? FindVerb(method) : nullptr) {
        // A verb whose object is gone does nothing, while a method without a receiver fails below.
        if (object) verb->apply(*object);
        return;
    }
    Component* receiver = FindReceiver(sender);
    if (receiver == nullptr || !receiver->Call(method, {argument, &sender.Self()}))
        Fail("nothing answers to " + type + "." + method);
}

Component* Calls::Call::FindReceiver(Component& sender) const {
    // A named object is the only candidate; there is no search beyond it.
    if (names_object) return object ? object->GetComponent(type) : nullptr;
    // The search starts at the sender's own object, so a component beside the control comes first.
    for (const Object* holder = &sender.Self(); holder != nullptr; holder = holder->Parent()) {
        if (Component* receiver = holder->GetComponent(type)) return receiver;
    }
    return sender.GetWorld().FindComponent(type);
}

}  // namespace holdout
