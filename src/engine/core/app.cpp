/*
 * Holds a game's services and drives its frames. Systems register work for a phase through
 * `During`, and `Step` runs those phases interleaved with the components' hooks in a fixed order.
 * Services handed to `Adopt` belong to the app and are released when it is destroyed.
 */
#include "engine/core/app.h"

#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"

namespace holdout {

App::App(const Content& content, uint64_t seed, LogSink sink)
    : content_(content), log_(std::move(sink)), random_(seed), world_(std::make_unique<World>(*this)) {
    Provide<Log>(log_);
    Provide<Clock>(clock_);
    Provide<Random>(random_);
    Provide<World>(*world_);
    Emplace<Scheduler>(*this);
    Emplace<Scenes>(*this);
}

// Components go first, while the systems that they are entered in still exist.
App::~App() {
    Get<Scenes>().UnloadAll();
    Get<Scheduler>().Clear();
    // Releases in reverse order of adoption, so a service can still use those that came before it.
    // Each is unregistered first, so that nobody looks up one that is being destroyed.
    while (!owned_.empty()) {
        const Owned last = owned_.back();
        owned_.pop_back();
        Set(last.type, nullptr);
        last.release(last.service);
    }
}

// The order matters: animation follows `Update` and the routines, so it poses what they have
// moved, and `LateUpdate` sees the finished pose. Destruction and scene changes wait until
// presentation is over.
void App::Step() {
    ++clock_.frame_;
    RunPhase(Phase::Input);
    RunPhase(Phase::Interface);
    RunPhase(Phase::Network);
    Get<Scheduler>().RunDueCalls();
    world_->RunHook(Hook::FixedUpdate);
    RunPhase(Phase::Physics);
    world_->RunHook(Hook::FirstUpdate);
    world_->RunHook(Hook::Update);
    Get<Scheduler>().ResumeRoutines();
    RunPhase(Phase::Animation);
    world_->RunHook(Hook::LateUpdate);
    RunPhase(Phase::Presentation);
    world_->FinishDestruction();
    Get<Scenes>().ApplyChanges();
}

void App::Pause(bool paused) {
    for (Component& component : world_->All<Component>()) {
        if (component.IsRunning()) Dispatch([&] { component.OnApplicationPause(paused); }, &component);
    }
}

void App::NotifyQuit() {
    for (Component& component : world_->All<Component>()) {
        if (component.IsRunning()) Dispatch([&] { component.OnApplicationQuit(); }, &component);
    }
}

// Work within a phase runs in the order in which it was added.
void App::During(Phase phase, std::function<void()> work) {
    phases_[static_cast<size_t>(phase)].push_back(std::move(work));
}

void App::RunPhase(Phase phase) {
    const auto& works = phases_[static_cast<size_t>(phase)];
    // By index: a system may be made by another's work.
    for (size_t at = 0; at < works.size(); ++at) Dispatch(works[at]);  // NOLINT(modernize-loop-convert)
    // Components made during this phase are started before the next one begins.
    world_->StartPending();
}

// `release` must fit the type behind `service`, which is no longer known here.
void App::Adopt(TypeId type, void* service, void (*release)(void*)) {
    owned_.push_back({type, service, release});
    Set(type, service);
}

void App::FailMissingService(const std::type_info& type) { Fail("this game has no " + TypeName(type)); }

// Without a receiver only the message is logged; otherwise the component's type and path come
// first.
void App::Report(const std::exception& failure, const Component* receiver) const {
    if (receiver == nullptr) return log_.Error("{}", failure.what());
    log_.Error("{} of '{}': {}", receiver->Type().Name(), receiver->Self().Path(), failure.what());
}

}  // namespace holdout
