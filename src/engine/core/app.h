#pragma once

#include <array>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace holdout {

class Content;
class Scheduler;

/// The places in a frame where systems do their work. `App::Step` shows the whole order.
enum class Phase { Input, Interface, Network, Physics, Animation, Presentation, Count };

/// One running game. Whatever exists once per game lives here and is reached by its type: `Get<Match>()`.
/// Nothing is shared between two games but their content, which never changes.
class App {
public:
    App(const Content& content, uint64_t seed, LogSink sink);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Runs one frame of 1/60 s.
    void Step();
    /// Tells every running component that the game went to the background or came back.
    void Pause(bool paused);
    /// Tells every running component that the game is about to end.
    void NotifyQuit();

    /// The game's `T`. A class that can be made from an `App&`, or from nothing, is made on first use and
    /// lives until the game ends; any other must have been provided. `Log`, `Clock`, `Random`, `World` and
    /// `Scenes` are always there.
    template <class T>
    T& Get() {
        if (T* known = Find<T>()) return *known;
        if constexpr (std::constructible_from<T, App&> && !std::is_aggregate_v<T>) {
            return Emplace<T>(*this);
        } else if constexpr (std::default_initializable<T>) {
            return Emplace<T>();
        } else {
            FailMissingService(typeid(T));
        }
    }
    /// The game's `T` if it has one already.
    template <class T>
    T* Find() const {
        return static_cast<T*>(services_[PlaceOf(kTypeId<T>)].service);
    }
    /// Hands in something that outlives the game, or that its owner takes back with `Withdraw`.
    template <class T>
    void Provide(std::type_identity_t<T>& service) {
        Set(kTypeId<T>, &service);
    }
    template <class T>
    void Withdraw() {
        Set(kTypeId<T>, nullptr);
    }
    /// Makes the game's `T` from these arguments and keeps it.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        T* service = new T(std::forward<Args>(args)...);
        Adopt(kTypeId<T>, service, [](void* owned) { delete static_cast<T*>(owned); });
        return *service;
    }

    const Content& GetContent() const { return content_; }
    World& GetWorld() { return *world_; }
    int64_t Frame() const { return clock_.Frame(); }

    /// Adds work to every later frame, for as long as the game runs. Systems call it when they are made.
    void During(Phase phase, std::function<void()> work);

    /// Enters game code from a system, with a contact, a tap or a message: new objects are started first, and
    /// a failure is logged and ends only this callback.
    template <class Callback>
    void Dispatch(Callback&& callback, const Component* receiver = nullptr) {
        world_->StartPending();
        Contain(callback, receiver);
    }
    /// The same without starting anything, for callbacks made from within game code.
    template <class Callback>
    void Contain(Callback&& callback, const Component* receiver = nullptr) {
        try {
            callback();
        } catch (const std::exception& failure) {
            Report(failure, receiver);
        }
    }

private:
    struct Service {
        TypeId type = nullptr;
        void* service = nullptr;
    };
    struct Owned {
        TypeId type;
        void* service;
        void (*release)(void*);
    };
    static constexpr size_t kServicePlaces = 509;

    /// The place that holds this type, or the free one where it would go.
    size_t PlaceOf(TypeId type) const {
        size_t place = reinterpret_cast<uintptr_t>(type) * 31 % kServicePlaces;
        while (services_[place].type != type && services_[place].type != nullptr) place = (place + 1) % kServicePlaces;
        return place;
    }
    void Set(TypeId type, void* service) { services_[PlaceOf(type)] = {type, service}; }
    void Adopt(TypeId type, void* service, void (*release)(void*));
    [[noreturn]] static void FailMissingService(const std::type_info& type);

    void RunPhase(Phase phase);
    void Report(const std::exception& failure, const Component* receiver) const;

    const Content& content_;
    Log log_;
    Clock clock_;
    Random random_;
    std::array<Service, kServicePlaces> services_{};
    std::unique_ptr<World> world_;
    std::vector<Owned> owned_;
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Count)> phases_;
};

}  // namespace holdout
