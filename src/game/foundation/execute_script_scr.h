#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace holdout {

/// One call by name.
struct ExecuteStruct {
    /// "Self" for the button, "Parent" for its parent, or the name of an object of the scene.
    std::string object = "GeneralObj";
    std::string script = "GeneralScr";
    /// Empty calls nothing.
    std::string method;
    /// Empty passes the button's own object instead.
    std::string parameter;

    static void Describe(Description<ExecuteStruct>& d);
    void Check(Checker& checker) const;
};

/// Tells when the pointer goes down on its object and when it comes up again.
class PointerTrigger final : public Control {
public:
    Event<> Down;
    Event<> Up;

    void OnPointerDown(const Touch& /*touch*/) override { Down.Raise(); }
    void OnPointerUp(const Touch& /*touch*/) override { Up.Raise(); }
};

/// Makes its object call methods by name: at a click of its button, or every frame while it is held.
class ExecuteScriptScr final : public Component {
public:
    bool AutoAddButtonEvent = true;
    /// After the calls, destroys the object `LevelParent` levels above this one.
    bool isDeleteSelf = false;
    int LevelParent = 0;
    bool IsHold = false;
    std::vector<ExecuteStruct> exestruct{1};
    /// The object of the last entry.
    Handle<Object> Finded;
    bool IsPressed = false;

    static void Describe(Description<ExecuteScriptScr>& d);

    /// An entry that cannot be called is logged, and ends the sequence.
    void ExecuteScript();
    void OnPointerDown() { IsPressed = true; }
    void OnPointerUp() { IsPressed = false; }

private:
    void Start() override;
    void Update() override;

    void FollowPointer(Event<>& down, Event<>& up);
    bool Execute(const ExecuteStruct& entry);
    void DeleteAncestor();
};

}  // namespace holdout
