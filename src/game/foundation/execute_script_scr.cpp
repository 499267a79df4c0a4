/*
 * Runs a list of calls that are given as text, so that buttons can be wired up in data. Start
 * connects the object's click, or its press and release, to ExecuteScript; in hold mode Update
 * repeats the calls each frame. Each entry is resolved at the moment of the call, from object to
 * component to method, and the first failure ends the run.
 */
#include "game/foundation/execute_script_scr.h"

#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/ui/button.h"

namespace holdout {

void ExecuteStruct::Describe(Description<ExecuteStruct>& d) {
    d.Field("_Object", &ExecuteStruct::object);
    d.Field("__Script", &ExecuteStruct::script);
    d.Field("___Method", &ExecuteStruct::method);
    d.Field("____Parametr", &ExecuteStruct::parameter);
}

// Finds a misspelt script or method when the data is checked, before anyone presses the button.
// The object's name is not checked.
void ExecuteStruct::Check(Checker& checker) const {
    if (method.empty()) return;
    const ComponentType* type = checker.GetContent().GetRegistry().FindComponent(script);
    if (type == nullptr || type->description.FindMethod(method) == nullptr) {
        checker.Problem(fmt::format("there is no method {}.{}", script, method));
    }
}

void ExecuteScriptScr::Describe(Description<ExecuteScriptScr>& d) {
    d.Field("AutoAddButtonEvent", &ExecuteScriptScr::AutoAddButtonEvent);
    d.Field("isDeleteSelf", &ExecuteScriptScr::isDeleteSelf);
    d.Field("LevelParent", &ExecuteScriptScr::LevelParent);
    d.Field("IsHold", &ExecuteScriptScr::IsHold);
    d.Field("exestruct", &ExecuteScriptScr::exestruct);
    d.Method("ExecuteScript", &ExecuteScriptScr::ExecuteScript);
    d.Method("OnPointerDown", &ExecuteScriptScr::OnPointerDown);
    d.Method("OnPointerUp", &ExecuteScriptScr::OnPointerUp);
    d.Check([](const ExecuteScriptScr& self, Checker& checker) {
        for (const ExecuteStruct& entry : self.exestruct) entry.Check(checker);
    });
}

// Without AutoAddButtonEvent nothing is connected, and ExecuteScript or the pointer methods must
// be called from elsewhere. The click mode requires a Button, while the hold mode can do without
// one.
void ExecuteScriptScr::Start() {
    if (!AutoAddButtonEvent) return;
    if (!IsHold) return Require<Button>().Clicked.Subscribe(*this, [this] { ExecuteScript(); });
    // A button tells of the pointer itself; any other object is given something that does.
    if (auto* button = GetComponent<Button>()) return FollowPointer(button->Pressed, button->Released);
    auto& trigger = Self().AddComponent<PointerTrigger>();
    FollowPointer(trigger.Down, trigger.Up);
}

void ExecuteScriptScr::FollowPointer(Event<>& down, Event<>& up) {
    down.Subscribe(*this, [this] { OnPointerDown(); });
    up.Subscribe(*this, [this] { OnPointerUp(); });
}

void ExecuteScriptScr::Update() {
    if (IsHold && IsPressed) ExecuteScript();
}

void ExecuteScriptScr::ExecuteScript() {
    // Entries run in order, and those already called are not undone when a later one fails. The
    // early return also skips the deletion.
    for (const ExecuteStruct& entry : exestruct) {
        if (!Execute(entry)) {
            return Get<Log>().Error("{} cannot call {}.{} on {}", Self().Path(), entry.script, entry.method,
                                    entry.object);
        }
    }
    if (isDeleteSelf) DeleteAncestor();
}

// Finded is set before the method is looked at, so an entry without a method still changes it and
// counts as a success, even if no object was found.
bool ExecuteScriptScr::Execute(const ExecuteStruct& entry) {
    if (entry.object == "Self") {
        Finded = Self();
    } else {
        Finded = entry.object == "Parent" ? Self().Parent() : Find(entry.object);
    }
    if (entry.method.empty()) return true;
    Component* script = Finded ? Finded->GetComponent(entry.script) : nullptr;
    return script != nullptr && script->Call(entry.method, {entry.parameter, &Self()});
}

void ExecuteScriptScr::DeleteAncestor() {
    Object* ancestor = &Self();
    // With LevelParent 0 the object itself is destroyed, with 1 its parent. Running out of parents
    // is a failure, not a reason to stop at the topmost object.
    for (int level = 0; level < LevelParent && ancestor != nullptr; ++level) ancestor = ancestor->Parent();
    if (ancestor == nullptr) Fail(fmt::format("{} has no ancestor {} levels up", Self().Path(), LevelParent));
    Destroy(*ancestor);
}

}  // namespace holdout
