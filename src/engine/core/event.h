#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace holdout {

/// Tells its listeners in the order in which they subscribed. They may subscribe and leave while it does.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until `owner` unsubscribes or is destroyed. A failure is logged and ends only this listener.
    void Subscribe(Component& owner, Listener listener) { Add(&owner, std::move(listener)); }
    /// For a listener that outlives the event.
    void Subscribe(Listener listener) { Add(nullptr, std::move(listener)); }
    void Unsubscribe(const Component& owner) {
        for (const auto& entry : entries_) entry->left = entry->left || entry->owner == owner;
    }

    void Raise(Args... args) {
        std::erase_if(entries_, [](const auto& entry) { return entry->IsOver(); });
        for (const auto& entry : std::vector(entries_)) {
            if (entry->IsOver()) continue;
            if (Component* owner = entry->owner.Get()) {
                owner->GetApp().Contain([&] { entry->listener(args...); }, owner);
            } else {
                entry->listener(args...);
            }
        }
    }

private:
    struct Entry {
        Handle<Component> owner;
        Listener listener;
        bool owned = false;
        bool left = false;

        bool IsOver() const { return left || (owned && (!owner || owner->IsDestroyed())); }
    };

    void Add(Component* owner, Listener listener) {
        entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener), owner != nullptr}));
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace holdout
