#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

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

/// Makes the button on its object call methods by name: at a click, or every frame while it is held.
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

    bool Execute(const ExecuteStruct& entry);
    void DeleteAncestor();
};

}  // namespace holdout
