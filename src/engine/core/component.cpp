/*
 * Carries out a component's timed calls, its access by name and its changes of state. Timers and
 * routines go to the game's Scheduler, with seconds turned into whole frames. Methods and fields
 * are looked up in the type's description and used on the address of the whole object.
 * RefreshRunning compares the state flags with what should hold now and makes the callbacks that
 * follow.
 */
#include "engine/core/component.h"

#include "engine/core/scheduler.h"
#include "engine/data/live_reader.h"

namespace holdout {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // In a template only the flag is kept, since RefreshRunning needs a game.
    if (object_->GetWorld() == nullptr) return;
    RefreshRunning();
}

void Component::DestroyAfter(float seconds) {
    After(seconds, [this] { Destroy(Self()); });
}

TaskId Component::After(float seconds, std::function<void()> action) {
    return Get<Scheduler>().Arm(*this, FramesIn(seconds), 0, std::move(action));
}

TaskId Component::Every(float first_seconds, float period_seconds, std::function<void()> action) {
    // FramesIn(0) is 0, the period After passes for a single call, so a repeating one gets at
    // least 1.
    const int period = std::max(FramesIn(period_seconds), 1);
    return Get<Scheduler>().Arm(*this, FramesIn(first_seconds), period, std::move(action));
}

TaskId Component::Run(Routine routine) { return Get<Scheduler>().Run(*this, std::move(routine)); }

bool Component::IsPending(TaskId task) const { return Get<Scheduler>().IsPending(task); }

void Component::Cancel(TaskId task) { Get<Scheduler>().Cancel(task); }

void Component::CancelCalls() { Get<Scheduler>().CancelCalls(*this); }

void Component::StopRoutines() {
    if (std::exchange(has_routines_, false)) Get<Scheduler>().StopRoutines(*this);
}

bool Component::Call(std::string_view method, const Argument& argument) {
    const MethodInfo* info = type_->description.FindMethod(method);
    if (info != nullptr) info->call(Whole(), argument);
    return info != nullptr;
}

std::optional<DataNode> Component::GetField(std::string_view field) const {
    if (const FieldInfo* info = type_->description.FindField(field)) {
        return TypeInfo::Write(*info, Whole(), GetApp().GetContent());
    }
    return field == "enabled" ? std::optional(DataNode::OfBool(enabled_)) : std::nullopt;
}

void Component::SetField(std::string_view field, const DataNode& value) {
    // A value that does not read as a bool goes on to the described fields.
    if (field == "enabled" && value.AsBool()) return SetEnabled(*value.AsBool());
    const FieldInfo* info = type_->description.FindField(field);
    if (info == nullptr) Fail(fmt::format("{} has no field '{}'", type_->Name(), field));
    LiveReader reader(GetWorld());
    reader.ReadInto(*info, value, Whole());
}

void Component::RefreshRunning() {
    App& app = GetApp();
    // Asked anew each time, because Awake may hide or destroy the object. The flags change before
    // their callbacks, so a nested refresh does not repeat them.
    auto is_present = [this] { return object_->IsActive() && !destroyed_; };
    if (is_present() && !std::exchange(awake_, true)) app.Contain([this] { Awake(); }, this);
    if (!is_present()) StopRoutines();

    const bool running = is_present() && enabled_;
    if (running == running_) return;
    running_ = running;
    if (running && !started_) GetWorld().QueueStart(*this);
    app.Contain([this, running] { running ? OnEnable() : OnDisable(); }, this);
}

void Component::Retire() {
    // Marked even if it never woke, but OnDestroy runs only after Awake.
    if (!std::exchange(retired_, true) && awake_) GetApp().Contain([this] { OnDestroy(); }, this);
}

}  // namespace holdout
