/*
 * Finds a component by object and script name at start, then copies one of its fields into the
 * text beside it, at start and at intervals.
 */
#include "game/foundation/set_text_value_scr.h"

#include "engine/ui/text.h"

namespace holdout {

void SetTextValueScr::Describe(Description<SetTextValueScr>& d) {
    d.Field("__Object", &SetTextValueScr::object);
    d.Field("___Script", &SetTextValueScr::script);
    d.Field("_____Value", &SetTextValueScr::value);
    d.Field("TimeIntervalSet", &SetTextValueScr::TimeIntervalSet);
}

void SetTextValueScr::Start() {
    if (const Object* holder = Find(object)) source_ = holder->GetComponent(script);
    Refresh();
}

void SetTextValueScr::Update() {
    // With an interval of 3 the fourth Update refreshes, then every third, because the counter
    // goes on from 1 after a reset.
    if (timer_ >= TimeIntervalSet) {
        Refresh();
        timer_ = 0;
    }
    ++timer_;
}

void SetTextValueScr::Refresh() {
    const std::optional<DataNode> field = source_ ? source_->GetField(value) : std::nullopt;
    if (!field || !field->IsScalar()) {
        return Get<Log>().Error("{} cannot show {}.{} of {}", Self().Path(), script, value, object);
    }
    Require<Text>().Value = field->Text();
}

}  // namespace holdout
