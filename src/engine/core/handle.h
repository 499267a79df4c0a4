#pragma once

#include <cstdint>
#include <deque>
#include <type_traits>
#include <vector>

#include "engine/core/failure.h"

namespace holdout {

class Entity;

/// Where handles look an entity up. The generation moves on when the entity goes.
struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

/// Hands out slots and creation numbers. It must outlive every handle to its entities.
class SlotPool {
private:
    friend class Entity;
    std::deque<Slot> slots_;
    std::vector<Slot*> free_;
    uint64_t last_id_ = 0;
};

/// What objects and components share: a place in creation order, and handles can point at them.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Withdraw(); }

    /// Grows in creation order and is never used again in the same game.
    uint64_t Id() const { return id_; }

protected:
    void Enrol(SlotPool& pool);
    /// Empties every handle to this entity.
    void Withdraw();
    SlotPool& Pool() const { return *pool_; }

private:
    friend class HandleBase;
    SlotPool* pool_ = nullptr;
    Slot* slot_ = nullptr;
    uint64_t id_ = 0;
};

class HandleBase {
public:
    Entity* Target() const { return slot_ != nullptr && slot_->generation == generation_ ? slot_->entity : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

    /// An empty handle is never the same object as anything, not even as another empty one.
    friend bool operator==(const HandleBase& a, const HandleBase& b) { return a && a.Target() == b.Target(); }
    friend bool operator==(const HandleBase& a, const Entity& b) { return a.Target() == &b; }
    friend bool operator==(const HandleBase& a, const Entity* b) { return b != nullptr && a.Target() == b; }
    friend bool operator==(const HandleBase&, std::nullptr_t) = delete;  // Write `if (!handle)`.

protected:
    friend class CloneMap;
    void PointAt(const Entity* entity) {
        slot_ = entity != nullptr ? entity->slot_ : nullptr;
        generation_ = slot_ != nullptr ? slot_->generation : 0;
    }

private:
    const Slot* slot_ = nullptr;
    uint32_t generation_ = 0;
};

/// A reference to an object or a component that is safe to keep: it reads as empty from the end of the
/// frame in which its target was destroyed. Plain pointers and references are good until that moment.
/// `T` may be incomplete where the handle is declared, and may be an interface that components implement.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) { PointAt(Cast<Entity>(target)); }

    T* Get() const { return Cast<T>(Target()); }
    T* operator->() const { return &**this; }
    /// Fails when empty.
    T& operator*() const {
        if (!*this) FailEmptyHandle(typeid(T));
        return *Get();
    }

private:
    template <class To, class From>
    static To* Cast(From* from) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<To*>(from);
        } else {
            return dynamic_cast<To*>(from);
        }
    }
};

}  // namespace holdout
